#include "fuzz/FuzzInputFolder.h"
#include "fuzz/TouchScreen/FollowPanSettings/FollowPanSettingsFuzzEntry.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every input kept beside the follow-pan mirror's fuzzer goes through its own entry.
TEST(FollowPanSettingsFuzzReplayTest, EveryKeptMessageSequenceLeavesTheLastWholeListGiven)
{
    std::vector<std::string> inputs = FuzzInputPathsIn(FOLLOW_PAN_SETTINGS_FUZZ_CORPUS_DIR);
    ASSERT_GE(inputs.size(), 5u);
    for (const std::string& path : FuzzInputPathsIn(FOLLOW_PAN_SETTINGS_FUZZ_REGRESSIONS_DIR))
        inputs.push_back(path);
    for (const std::string& path : inputs) {
        // No system builder, as in the fuzzer: the mirror's link is not made.
        cKVNetTestSystem system(false);
        cFollowPanSettingsFuzzUnit unit;
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        EXPECT_TRUE(RunFollowPanSettingsFuzzInput(unit, input.data(), input.size())) << path;
    }
}

} // namespace
