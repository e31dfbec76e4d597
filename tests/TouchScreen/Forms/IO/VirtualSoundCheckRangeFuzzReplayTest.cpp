#include "fuzz/FuzzInputFolder.h"
#include "fuzz/TouchScreen/VirtualSoundCheckRange/VirtualSoundCheckRangeFuzzEntry.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every input kept beside the range object's fuzzer goes through its own entry.
TEST(VirtualSoundCheckRangeFuzzReplayTest, EveryKeptMessageSequenceLeavesTheLastRangeGiven)
{
    std::vector<std::string> inputs = FuzzInputPathsIn(VIRTUAL_SOUND_CHECK_RANGE_FUZZ_CORPUS_DIR);
    ASSERT_GE(inputs.size(), 5u);
    for (const std::string& path : FuzzInputPathsIn(VIRTUAL_SOUND_CHECK_RANGE_FUZZ_REGRESSIONS_DIR))
        inputs.push_back(path);
    for (const std::string& path : inputs) {
        // No system builder, as in the fuzzer: the object's links are not made.
        cKVNetTestSystem system(false);
        cVirtualSoundCheckRangeFuzzUnit unit;
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        EXPECT_TRUE(RunVirtualSoundCheckRangeFuzzInput(unit, input.data(), input.size())) << path;
    }
}

} // namespace
