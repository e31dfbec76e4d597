// libFuzzer target for the MIDI that reaches the rack from outside: the byte streams of MIDI
// over TCP clients and off-node MIDI messages, parsed and applied by the rack's MIDI Manager.
// Built only in the fuzzing configuration (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since
// every refused message prints an error trace.

#include "fuzz/StageBox/MIDI/MIDIStreamFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>

namespace {

cMIDIStreamFuzzRack* gMIDIStreamFuzzRack = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("MIDIStreamFuzzer", false);
    static cMIDIStreamFuzzRack rack;
    gMIDIStreamFuzzRack = &rack;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A change asked of something the rack does not have is a fault even where nothing crashes.
    if (!RunMIDIStreamFuzzInput(*gMIDIStreamFuzzRack, data, size))
        __builtin_trap();
    return 0;
}
