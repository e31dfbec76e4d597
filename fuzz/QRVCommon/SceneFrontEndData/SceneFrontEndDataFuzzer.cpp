// libFuzzer target for the scene front end's data objects: the answers and informs their scene
// managers send, scene and recall filter fetches above all, among the requests that start them.
// Built only in the fuzzing configuration (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since
// refused answers print error traces on standard output.

#include "fuzz/QRVCommon/SceneFrontEndData/SceneFrontEndDataFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("SceneFrontEndDataFuzzer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An object left waiting for good is a fault: libFuzzer keeps the input.
    if (!RunSceneFrontEndDataFuzzInput(data, size).mSettled)
        std::abort();
    return 0;
}
