// libFuzzer target for the scene safes that scene files, show archives and the other console
// side send: the rack's and the surface's file forms of every version, the rack's eight area
// messages and the surface's message. Built only in the fuzzing configuration (VANTOR_FUZZ,
// clang); run with -close_fd_mask=1, since refused input prints error traces on standard output.

#include "fuzz/QRVCommon/SceneSafesFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Safes that read back differently, or a refusal that changed them, is a fault: libFuzzer
    // keeps the input.
    if (!RunSceneSafesFuzzInput(data, size).mConsistent)
        std::abort();
    return 0;
}
