// libFuzzer target for the scene archives inside a show: the input is the compressed form of the
// first scene of both sides of a show, which is packed and recalled with the rack played by the
// target. Built only in the fuzzing configuration
// (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since refused files print error traces on
// standard output.

#include "fuzz/Surface/Shows/ShowFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("SceneArchiveFuzzer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A recall that does not end, a file written outside the show folders, or more written than
    // one scene a side, is a fault.
    const sShowFuzzOutcome outcome = RunSceneArchiveFuzzInput(data, size);
    if (!outcome.mRecallsEnded || !outcome.mContained || !outcome.mWithinBudget)
        std::abort();
    return 0;
}
