// libFuzzer target for what a live unit sends the editor's connection objects: option card
// reports, user profiles and the two configurations. Built only in the fuzzing configuration
// (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since refused messages print error traces on
// standard output.

#include "fuzz/QRVEditor/RemoteConnection/RemoteConnectionFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("RemoteConnectionFuzzer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A refused message that changed something, or an accepted one read back differently, is a
    // fault: libFuzzer keeps the input.
    if (!RunRemoteConnectionFuzzInput(data, size).mConsistent)
        std::abort();
    return 0;
}
