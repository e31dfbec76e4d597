#pragma once

// The show member that carries the surface's AES sample rate: the status record of "Surface AES
// Sample Rate" (version 2 and the rate) in one file of its directory of the show, taken and
// given back through the store protocol. Until the show file manager holds its members, it only
// names them.
class cSurfaceAESSampleRateArchiverRestorer
{
public:
    static constexpr const char* kObjectName = "Surface AES Sample Rate Archiver Restorer";
    static constexpr const char* kTargetName = "Surface AES Sample Rate";
    static constexpr const char* kDirectory = "SurfaceAESSampleRate";
    static constexpr const char* kFile = "SurfaceAESSampleRate.dat";

    cSurfaceAESSampleRateArchiverRestorer();
    ~cSurfaceAESSampleRateArchiverRestorer();

    cSurfaceAESSampleRateArchiverRestorer(const cSurfaceAESSampleRateArchiverRestorer&) = delete;
    cSurfaceAESSampleRateArchiverRestorer& operator=(const cSurfaceAESSampleRateArchiverRestorer&) = delete;
};
