// libFuzzer target for the messages a remote unit or a show file sends the rack's scene safe
// managers, its role manager and its embedded scene recall object. Built only in the fuzzing
// configuration (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since every refused message
// prints an error trace on standard output.

#include "fuzz/StageBox/RackSceneSafesFuzzCases.h"
#include "tests/support/KVNetTestSystem.h"

#include <QCoreApplication>

#include <cstdint>

namespace {

// Qt keeps the references: they must outlive the application object, which lives until exit.
int gSceneSafesFuzzArgc = 1;
char gSceneSafesFuzzProgramName[] = "RackSceneSafesFuzzer";
char* gSceneSafesFuzzArgv[] = {gSceneSafesFuzzProgramName, nullptr};

cRackSceneSafesFuzzCases* gSceneSafesFuzzCases = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static QCoreApplication application(gSceneSafesFuzzArgc, gSceneSafesFuzzArgv);
    static cKVNetTestSystem system;
    static cRackSceneSafesFuzzCases cases(system);
    gSceneSafesFuzzCases = &cases;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const sRackSceneSafesFuzzOutcome outcome = RunRackSceneSafesFuzzInput(*gSceneSafesFuzzCases, data, size);
    // A handler that never stops posting, or a role 0 that lost scenes, is a fault.
    if (!outcome.mQueueDrained || !outcome.mRole0Unrestricted)
        __builtin_trap();
    return 0;
}
