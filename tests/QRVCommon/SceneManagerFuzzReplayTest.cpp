#include "fuzz/FuzzInputFolder.h"
#include "fuzz/QRVCommon/SceneManager/SceneManagerFuzzEntry.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every input kept beside the scene manager fuzzer goes through the fuzzer's own entry, so a
// series of requests that once left a manager busy is sent again in every build.

namespace {

class SceneManagerFuzzReplayTest : public ::testing::Test
{
protected:
    cKVNetTestSystem mSystem{false};
};

TEST_F(SceneManagerFuzzReplayTest, EverySeedLeavesTheManagerSettled)
{
    const std::vector<std::string> seeds = FuzzInputPathsIn(SCENE_MANAGER_FUZZ_CORPUS_DIR);
    ASSERT_FALSE(seeds.empty());
    for (const std::string& path : seeds) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        const sSceneManagerFuzzOutcome outcome = RunSceneManagerFuzzInput(input.data(), input.size());
        EXPECT_GT(outcome.mMessages, 0);
        EXPECT_TRUE(outcome.mSettled);
    }
    EXPECT_EQ(mSystem.Log().CountErrors("abandoned"), 0) << "the seeds are whole uploads";
}

TEST_F(SceneManagerFuzzReplayTest, EveryInputThatOnceFailedLeavesTheManagerSettled)
{
    for (const std::string& path : FuzzInputPathsIn(SCENE_MANAGER_FUZZ_REGRESSIONS_DIR)) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        EXPECT_TRUE(RunSceneManagerFuzzInput(input.data(), input.size()).mSettled);
    }
}

} // namespace
