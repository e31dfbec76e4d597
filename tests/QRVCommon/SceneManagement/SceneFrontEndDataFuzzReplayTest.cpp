#include "fuzz/FuzzInputFolder.h"
#include "fuzz/QRVCommon/SceneFrontEndData/SceneFrontEndDataFuzzEntry.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every input kept beside the scene front-end fuzzer goes through the fuzzer's own entry, so a
// series of answers that once left a data object waiting is sent again in every build.

namespace {

class SceneFrontEndDataFuzzReplayTest : public ::testing::Test
{
protected:
    cKVNetTestSystem mSystem{false};
};

TEST_F(SceneFrontEndDataFuzzReplayTest, EverySeedLeavesBothObjectsSettled)
{
    const std::vector<std::string> seeds = FuzzInputPathsIn(SCENE_FRONT_END_FUZZ_CORPUS_DIR);
    ASSERT_FALSE(seeds.empty());
    int fetches = 0;
    for (const std::string& path : seeds) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        const sSceneFrontEndDataFuzzOutcome outcome = RunSceneFrontEndDataFuzzInput(input.data(), input.size());
        EXPECT_GT(outcome.mRecords, 0);
        EXPECT_TRUE(outcome.mSettled);
        fetches += outcome.mFetchesCompleted;
    }
    // The five fetch seeds are whole fetches; a change of the answers' forms shows here first.
    EXPECT_EQ(fetches, 5);
    EXPECT_EQ(mSystem.Log().CountErrors("abandoned"), 0);
}

TEST_F(SceneFrontEndDataFuzzReplayTest, EveryInputThatOnceFailedLeavesBothObjectsSettled)
{
    for (const std::string& path : FuzzInputPathsIn(SCENE_FRONT_END_FUZZ_REGRESSIONS_DIR)) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        EXPECT_TRUE(RunSceneFrontEndDataFuzzInput(input.data(), input.size()).mSettled);
    }
}

} // namespace
