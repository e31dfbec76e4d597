#pragma once

#include "Surface/Core/ShowManagement/RecordArchiverRestorer.h"

// The surface's AES sample rate in a show: the record of "Surface AES Sample Rate" (version 2
// and the rate) in "SurfaceAESSampleRate/SurfaceAESSampleRate.dat". The surface's own setting,
// so a partial recall restores it too.
class cSurfaceAESSampleRateArchiverRestorer final : public cRecordArchiverRestorer
{
public:
    static constexpr const char* kObjectName = "Surface AES Sample Rate Archiver Restorer";
    static constexpr const char* kTargetName = "Surface AES Sample Rate";
    static constexpr const char* kDirectory = "SurfaceAESSampleRate";
    static constexpr const char* kFile = "SurfaceAESSampleRate.dat";

    cSurfaceAESSampleRateArchiverRestorer();
    ~cSurfaceAESSampleRateArchiverRestorer() override;
};
