// libFuzzer target for what the scene safe managers of a live rack and surface send the touch
// screen's mirror of the global safes. Built only in the fuzzing configuration (VANTOR_FUZZ,
// clang); run with -close_fd_mask=1, since refused input prints error traces on standard output.

#include "fuzz/TouchScreen/SceneSafeNetObject/SceneSafeNetObjectFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("SceneSafeNetObjectFuzzer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!RunSceneSafeNetObjectFuzzInput(data, size))
        std::abort();
    return 0;
}
