#include "fuzz/FuzzInputFolder.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzEntry.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every input kept beside the UI model fuzzer goes through the fuzzer's own entry in every build.

namespace {

TEST(UIModelFuzzReplayTest, EveryKeptInputLeavesThePatchPointsConsistent)
{
    std::vector<std::string> inputs = FuzzInputPathsIn(UI_MODEL_FUZZ_CORPUS_DIR);
    ASSERT_GE(inputs.size(), 5u);
    for (const std::string& path : FuzzInputPathsIn(UI_MODEL_FUZZ_REGRESSIONS_DIR))
        inputs.push_back(path);
    for (const std::string& path : inputs) {
        cKVNetTestSystem system(false);
        cUIModelFuzzUnit unit;
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        EXPECT_TRUE(RunUIModelFuzzInput(unit, input.data(), input.size())) << path;
    }
}

} // namespace
