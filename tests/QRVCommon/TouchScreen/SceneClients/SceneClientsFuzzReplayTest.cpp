#include "fuzz/FuzzInputFolder.h"
#include "fuzz/QRVCommon/SceneClients/SceneClientsFuzzEntry.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every input kept beside the scene clients' fuzzer goes through the fuzzer's own entry.

namespace {

class SceneClientsFuzzReplayTest : public ::testing::Test
{
protected:
    cKVNetTestSystem mSystem{false};
};

TEST_F(SceneClientsFuzzReplayTest, EverySeedKeepsTheShowListsSound)
{
    const std::vector<std::string> seeds = FuzzInputPathsIn(SCENE_CLIENTS_FUZZ_CORPUS_DIR);
    ASSERT_FALSE(seeds.empty());
    int shows = 0;
    for (const std::string& path : seeds) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        const sSceneClientsFuzzOutcome outcome = RunSceneClientsFuzzInput(input.data(), input.size());
        EXPECT_GT(outcome.mRecords, 0);
        EXPECT_TRUE(outcome.mListsSound);
        shows += outcome.mShows;
    }
    // The list seed leaves alpha, beta and one USB show; a change of the key's form shows here.
    EXPECT_EQ(shows, 3);
}

TEST_F(SceneClientsFuzzReplayTest, EveryInputThatOnceFailedKeepsTheShowListsSound)
{
    for (const std::string& path : FuzzInputPathsIn(SCENE_CLIENTS_FUZZ_REGRESSIONS_DIR)) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        EXPECT_TRUE(RunSceneClientsFuzzInput(input.data(), input.size()).mListsSound);
    }
}

} // namespace
