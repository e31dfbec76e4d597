// libFuzzer target for the surface's messages: identity requests, rack discovery answers and
// configurations, patch tables of the channel-mapper mirror, preamp options and the switch, LED,
// rotary-free board elements, and the network interfaces file. Built only in the fuzzing
// configuration (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since refused messages print
// error traces on standard output.

#include "fuzz/Surface/Messages/SurfaceMessageFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("SurfaceMessageFuzzer", true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!RunSurfaceMessageFuzzInput(data, size).mNetworkTextsBounded)
        std::abort();
    return 0;
}
