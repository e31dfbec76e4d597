// libFuzzer target for the scene file reader: a header alone, and whole rack and surface scene
// files with their recall filters. Built only in the fuzzing configuration (VANTOR_FUZZ, clang);
// run with -close_fd_mask=1, since refused files print error traces on standard output.

#include "fuzz/QRVCommon/SceneFile/SceneFileFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzApplication("SceneFileFuzzer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A scene read back differently, or a refused file that left something behind, is a fault:
    // libFuzzer keeps the input.
    if (!RunSceneFileFuzzInput(data, size).mConsistent)
        std::abort();
    return 0;
}
