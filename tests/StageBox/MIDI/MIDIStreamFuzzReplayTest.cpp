#include "fuzz/FuzzInputFolder.h"
#include "fuzz/StageBox/MIDI/MIDIStreamFuzzEntry.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every input kept beside the MIDI stream fuzzer goes through the fuzzer's own entry, one rack
// for all of them as in a fuzzing run, and asks the rack for nothing it does not have.
TEST(MIDIStreamFuzzReplay, SeedsAndRegressionsAskOnlyForWhatTheRackHas)
{
    cKVNetTestSystem system(false);
    cMIDIStreamFuzzRack rack;
    std::vector<std::string> inputs = FuzzInputPathsIn(MIDI_FUZZ_CORPUS_DIR);
    EXPECT_GE(inputs.size(), 10u);
    for (const std::string& path : FuzzInputPathsIn(MIDI_FUZZ_REGRESSIONS_DIR))
        inputs.push_back(path);
    for (const std::string& path : inputs) {
        const std::vector<UBYTE> bytes = ReadFuzzInput(path);
        EXPECT_TRUE(RunMIDIStreamFuzzInput(rack, bytes.data(), bytes.size())) << path;
    }
}
