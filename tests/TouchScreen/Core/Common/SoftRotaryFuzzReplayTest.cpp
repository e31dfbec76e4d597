#include "fuzz/FuzzInputFolder.h"
#include "fuzz/TouchScreen/SoftRotaries/SoftRotaryFuzzEntry.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every input kept beside the soft rotary fuzzer goes through its own entry.
TEST(SoftRotaryFuzzReplayTest, EveryKeptMessageSequenceLeavesTheLastPageAndColours)
{
    std::vector<std::string> inputs = FuzzInputPathsIn(SOFT_ROTARY_FUZZ_CORPUS_DIR);
    ASSERT_GE(inputs.size(), 5u);
    for (const std::string& path : FuzzInputPathsIn(SOFT_ROTARY_FUZZ_REGRESSIONS_DIR))
        inputs.push_back(path);
    for (const std::string& path : inputs) {
        // No system builder, as in the fuzzer: the manager's links are not made.
        cKVNetTestSystem system(false);
        cSoftRotaryFuzzUnit unit;
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        EXPECT_TRUE(RunSoftRotaryFuzzInput(unit, input.data(), input.size())) << path;
    }
}

} // namespace
