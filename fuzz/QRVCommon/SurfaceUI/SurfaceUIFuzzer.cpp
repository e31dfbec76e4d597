// libFuzzer target for the messages the surface and the rack send the touch screen's models: the
// surface discovery's identity answers and reports, the I/O port cards' status, the side-chain
// source, the connection count and the notification text codes. Built only in the fuzzing
// configuration (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since refused messages print
// error traces on standard output.

#include "fuzz/QRVCommon/SurfaceUI/SurfaceUIFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

namespace {
cSurfaceUIFuzzUnit* gUnit = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("SurfaceUIFuzzer");
    gUnit = new cSurfaceUIFuzzUnit;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!RunSurfaceUIFuzzInput(*gUnit, data, size))
        std::abort();
    return 0;
}
