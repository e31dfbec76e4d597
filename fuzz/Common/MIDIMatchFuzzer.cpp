// libFuzzer target for the MIDI pattern matcher: patterns of any nibbles registered and removed,
// and a received MIDI stream of any bytes repaired by the running status fixer and matched.
// Built only in the fuzzing configuration (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since
// refused patterns print error traces on standard output.

#include "fuzz/Common/MIDIMatchFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const sMIDIMatchFuzzOutcome outcome = RunMIDIMatchFuzzInput(data, size);
    // A match that does not fit its pattern, or a repair that depends on how the stream was cut,
    // is a fault: libFuzzer keeps the input.
    if (!outcome.mMatchesFitTheirPatterns || !outcome.mSameWhenSplit)
        std::abort();
    return 0;
}
