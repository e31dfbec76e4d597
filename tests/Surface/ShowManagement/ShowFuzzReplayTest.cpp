#include "fuzz/FuzzInputFolder.h"
#include "fuzz/Surface/Shows/ShowFuzzEntry.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every input kept beside the show fuzzers goes through their own entries, so a show tree or a
// series of commands that once left a recall hanging or wrote outside the show folders is tried
// again in every build.

namespace {

using tRun = sShowFuzzOutcome (*)(const UBYTE*, size_t);

class ShowFuzzReplayTest : public ::testing::Test
{
protected:
    static void Replay(const char* folder, tRun run, bool expectInputs)
    {
        const std::vector<std::string> inputs = FuzzInputPathsIn(folder);
        if (expectInputs) {
            ASSERT_FALSE(inputs.empty());
        }
        for (const std::string& path : inputs) {
            SCOPED_TRACE(path);
            const std::vector<UBYTE> input = ReadFuzzInput(path);
            const sShowFuzzOutcome outcome = run(input.data(), input.size());
            EXPECT_TRUE(outcome.mRecallsEnded);
            EXPECT_TRUE(outcome.mContained);
            EXPECT_TRUE(outcome.mWithinBudget);
            EXPECT_TRUE(outcome.mInflatingRefused);
            if (expectInputs) {
                EXPECT_GT(outcome.mMessages, 0);
            }
        }
    }

    cKVNetTestSystem mSystem{false};
};

TEST_F(ShowFuzzReplayTest, EverySeedShowEndsItsRecallInsideTheShowFolders)
{
    Replay(SHOW_ARCHIVE_FUZZ_CORPUS_DIR, RunShowArchiveFuzzInput, true);
    EXPECT_GE(mSystem.Log().CountErrors("Invalid StageBox Global Scene Safes Version: 2"), 1);
}

TEST_F(ShowFuzzReplayTest, EveryShowThatOnceFailedEndsItsRecall)
{
    Replay(SHOW_ARCHIVE_FUZZ_REGRESSIONS_DIR, RunShowArchiveFuzzInput, false);
}

TEST_F(ShowFuzzReplayTest, EverySeedSceneArchiveEndsItsRecallWithinOneScenesBudget)
{
    Replay(SCENE_ARCHIVE_FUZZ_CORPUS_DIR, RunSceneArchiveFuzzInput, true);
    Replay(SCENE_ARCHIVE_FUZZ_REGRESSIONS_DIR, RunSceneArchiveFuzzInput, false);
    EXPECT_GE(mSystem.Log().CountErrors("Could not extract scene file"), 1) << "the seeds hold refused archives";
}

TEST_F(ShowFuzzReplayTest, EverySeedCommandStaysInsideTheShowFolders)
{
    Replay(SHOW_COMMAND_FUZZ_CORPUS_DIR, RunShowCommandFuzzInput, true);
    EXPECT_GE(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Event, "is not a show name"), 1) << "the seeds try names that escape";
}

TEST_F(ShowFuzzReplayTest, EveryCommandSeriesThatOnceFailedStaysInside)
{
    Replay(SHOW_COMMAND_FUZZ_REGRESSIONS_DIR, RunShowCommandFuzzInput, false);
}

} // namespace
