// libFuzzer target for recalling shows from outside: a show tree whose version file, mixer and
// input configuration, scene safes, scene files and cue list files come from the input, packed
// and recalled with the rack played by the target. Built only in the fuzzing configuration
// (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since refused files print error traces on
// standard output.

#include "fuzz/Surface/Shows/ShowFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("ShowArchiveFuzzer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A recall that does not end, a file written outside the show folders, or a show past a
    // show's bounds that is recalled, is a fault.
    const sShowFuzzOutcome outcome = RunShowArchiveFuzzInput(data, size);
    if (!outcome.mRecallsEnded || !outcome.mContained || !outcome.mInflatingRefused)
        std::abort();
    return 0;
}
