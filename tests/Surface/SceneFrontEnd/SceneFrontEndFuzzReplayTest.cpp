#include "fuzz/FuzzInputFolder.h"
#include "fuzz/Surface/SceneFrontEnd/SceneFrontEndFuzzEntry.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every input kept beside the scene front end fuzzer goes through the fuzzer's own entry, so a
// cue list file or a series of commands that once wrote outside the scenes folder is sent again
// in every build.

namespace {

class SceneFrontEndFuzzReplayTest : public ::testing::Test
{
protected:
    static void Replay(const char* folder, bool expectInputs)
    {
        const std::vector<std::string> inputs = FuzzInputPathsIn(folder);
        if (expectInputs) {
            ASSERT_FALSE(inputs.empty());
        }
        for (const std::string& path : inputs) {
            SCOPED_TRACE(path);
            const std::vector<UBYTE> input = ReadFuzzInput(path);
            const sSceneFrontEndFuzzOutcome outcome = RunSceneFrontEndFuzzInput(input.data(), input.size());
            EXPECT_TRUE(outcome.mContained);
            EXPECT_TRUE(outcome.mCueListValid);
            if (expectInputs) {
                EXPECT_GT(outcome.mMessages, 0);
            }
        }
    }

    cKVNetTestSystem mSystem{false};
};

TEST_F(SceneFrontEndFuzzReplayTest, EverySeedKeepsFilesInTheScenesFolder)
{
    Replay(SCENE_FRONT_END_FUZZ_CORPUS_DIR, true);
    EXPECT_GE(mSystem.Log().CountErrors("Cue list name"), 2) << "the seeds try names that escape";
}

TEST_F(SceneFrontEndFuzzReplayTest, EveryInputThatOnceFailedKeepsFilesInTheScenesFolder)
{
    Replay(SCENE_FRONT_END_FUZZ_REGRESSIONS_DIR, false);
}

} // namespace
