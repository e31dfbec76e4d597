// libFuzzer target for the surface's show commands: what clients send the "Show File Manager"
// (show keys to sync, store, recall, delete, rename and copy, the rack's handshake answers and
// last show names) and the "Scene Import Manager" (loads and imports). Built only in the fuzzing
// configuration (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since refused messages print
// error traces on standard output.

#include "fuzz/Surface/Shows/ShowFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("ShowCommandFuzzer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const sShowFuzzOutcome outcome = RunShowCommandFuzzInput(data, size);
    if (!outcome.mRecallsEnded || !outcome.mContained)
        std::abort();
    return 0;
}
