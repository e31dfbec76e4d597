// libFuzzer target for everything a KVNet connection does with the bytes it receives. Built only
// in the fuzzing configuration (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since every
// rejected frame prints an error trace on standard output.

#include "fuzz/KVNet/ReceiveStateMachineFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("ReceiveStateMachineFuzzer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const sReceiveFuzzOutcome outcome = RunReceiveStateMachineFuzzInput(data, size);
    // Frames that depend on how the stream was cut are a fault: libFuzzer keeps the input.
    if (!outcome.mSameFramesWhenSplit)
        std::abort();
    return 0;
}
