// libFuzzer target for the scene front end: the working cue list file it reads at start-up, and
// series of scene client commands, switch and preference messages and side reports, cue list
// names above all. Built only in the fuzzing configuration (VANTOR_FUZZ, clang); run with
// -close_fd_mask=1, since refused messages print error traces on standard output.

#include "fuzz/Surface/SceneFrontEnd/SceneFrontEndFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("SceneFrontEndFuzzer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A file outside the scenes folder, or a scene number that is none, is a fault.
    const sSceneFrontEndFuzzOutcome outcome = RunSceneFrontEndFuzzInput(data, size);
    if (!outcome.mContained || !outcome.mCueListValid)
        std::abort();
    return 0;
}
