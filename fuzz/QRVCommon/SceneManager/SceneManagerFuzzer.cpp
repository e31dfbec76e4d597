// libFuzzer target for a scene manager's requests: stores, recalls, header changes and, above
// all, scene uploads with their header, filter, data length and chunks. Built only in the
// fuzzing configuration (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since refused requests
// print error traces on standard output.

#include "fuzz/QRVCommon/SceneManager/SceneManagerFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("SceneManagerFuzzer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A manager left busy for good is a fault: libFuzzer keeps the input.
    if (!RunSceneManagerFuzzInput(data, size).mSettled)
        std::abort();
    return 0;
}
