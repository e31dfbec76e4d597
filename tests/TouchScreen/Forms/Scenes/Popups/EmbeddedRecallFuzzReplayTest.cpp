#include "fuzz/FuzzInputFolder.h"
#include "fuzz/TouchScreen/EmbeddedRecall/EmbeddedRecallFuzzEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every input kept beside the embedded recall fuzzer goes through its own entry.
TEST(EmbeddedRecallFuzzReplayTest, EveryKeptSceneAndNamingAnswerIsReadWithinItsBounds)
{
    std::vector<std::string> inputs = FuzzInputPathsIn(EMBEDDED_RECALL_FUZZ_CORPUS_DIR);
    ASSERT_GE(inputs.size(), 7u);
    for (const std::string& path : FuzzInputPathsIn(EMBEDDED_RECALL_FUZZ_REGRESSIONS_DIR))
        inputs.push_back(path);
    for (const std::string& path : inputs) {
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        EXPECT_TRUE(RunEmbeddedRecallFuzzInput(input.data(), input.size())) << path;
    }
}

} // namespace
