#pragma once

#include "Surface/Core/ShowManagement/RecordArchiverRestorer.h"

// The rack's audio clock source in a show: the record of the rack's "Audio Clock Source" (version
// 1 and the clock source) in "AudioClockSource/AudioClockSource.dat".
class cAudioClockSourceArchiverRestorer final : public cRecordArchiverRestorer
{
public:
    static constexpr const char* kObjectName = "Audio Clock Source Archiver Restorer";
    static constexpr const char* kTargetName = "Audio Clock Source";

    explicit cAudioClockSourceArchiverRestorer(const char* rackPrefix);
};
