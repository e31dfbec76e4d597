#include "fuzz/StageBox/ShowRecall/ShowRecallFuzzEntry.h"

#include "fuzz/FuzzInputFolder.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ShowRecallFuzzReplayTest, EverySeedAndEveryInputThatOnceFailedLeavesTheHandshakeSound)
{
    cKVNetTestSystem system(false);
    std::vector<std::string> paths = FuzzInputPathsIn(SHOW_RECALL_FUZZ_CORPUS_DIR);
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : FuzzInputPathsIn(SHOW_RECALL_FUZZ_REGRESSIONS_DIR))
        paths.push_back(path);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        const sShowRecallFuzzOutcome outcome = RunShowRecallFuzzInput(system, input.data(), input.size());
        EXPECT_TRUE(outcome.mQueueDrained);
        EXPECT_TRUE(outcome.mConsistent);
    }
}

} // namespace
