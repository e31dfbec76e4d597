// libFuzzer target for what other units and clients send the system busy status manager and the
// show recall manager: builder reports, holds, relayed statuses, requests, acknowledgements, the
// editor relay's answers, lost connections and ticks. Built only in the fuzzing configuration
// (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since refused messages print error traces on
// standard output.

#include "fuzz/StageBox/ShowRecall/ShowRecallFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"
#include "tests/support/KVNetTestSystem.h"

#include <cstdint>

namespace {

cKVNetTestSystem* gShowRecallFuzzSystem = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartFuzzApplication("ShowRecallFuzzer");
    // Without a system builder: the editor relay's links would look for the live system for good.
    static cKVNetTestSystem system(false);
    gShowRecallFuzzSystem = &system;
    // The test system records every trace; a long run keeps none.
    InstallQuietEventLogger();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const sShowRecallFuzzOutcome outcome = RunShowRecallFuzzInput(*gShowRecallFuzzSystem, data, size);
    // A handler that never stops posting, or a recall pending without being active, is a fault.
    if (!outcome.mQueueDrained || !outcome.mConsistent)
        __builtin_trap();
    return 0;
}
