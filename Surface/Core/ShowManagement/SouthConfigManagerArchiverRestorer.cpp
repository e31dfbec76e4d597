#include "Surface/Core/ShowManagement/SouthConfigManagerArchiverRestorer.h"

cSouthConfigManagerArchiverRestorer::cSouthConfigManagerArchiverRestorer(const char* name, eSouthScreen screen)
    : cRecordArchiverRestorer(
          name, screen == SOUTH_PROCESSING_SCREEN ? kProcessingTarget : kSettingsTarget,
          {"cSouthConfigManagerArchiverRestorer", kDirectory,
           screen == SOUTH_PROCESSING_SCREEN ? kProcessingFile : kSettingsFile, kMaximumRecordLength, true})
    , mScreen(screen)
{
}
