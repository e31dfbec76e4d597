#include "Surface/Core/ShowManagement/SouthConfigManagerArchiverRestorer.h"

cSouthConfigManagerArchiverRestorer::cSouthConfigManagerArchiverRestorer(const char* name, eSouthScreen screen)
    : cStoredRecordArchiverRestorer(
          name, screen == SOUTH_PROCESSING_SCREEN ? kProcessingTarget : kSettingsTarget,
          {"cSouthConfigManagerArchiverRestorer", kDirectory,
           screen == SOUTH_PROCESSING_SCREEN ? kProcessingFile : kSettingsFile, kMaximumRecordLength})
    , mScreen(screen)
{
}
