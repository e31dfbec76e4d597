// libFuzzer target for the touch screen's busy status, show recall activation and show manager
// clients: what their managers send them, busy reports, handshake announcements, show keys and
// results among ticks. Built only in the fuzzing configuration (VANTOR_FUZZ, clang); run with
// -close_fd_mask=1, since refused messages print error traces on standard output.

#include "fuzz/QRVCommon/SceneClients/SceneClientsFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("SceneClientsFuzzer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A show list out of order or holding a show twice is a fault: libFuzzer keeps the input.
    if (!RunSceneClientsFuzzInput(data, size).mListsSound)
        std::abort();
    return 0;
}
