#include "Surface/Core/ShowManagement/AudioClockSourceArchiverRestorer.h"

cAudioClockSourceArchiverRestorer::cAudioClockSourceArchiverRestorer(const char* rackPrefix)
    : cRecordArchiverRestorer(kObjectName, std::string(rackPrefix) + kTargetName,
                              {"cAudioClockSourceArchiverRestorer", QStringLiteral("AudioClockSource"),
                               QStringLiteral("AudioClockSource.dat"), 2, false})
{
}
