#include "fuzz/FuzzInputFolder.h"
#include "fuzz/QRVCommon/SceneFile/SceneFileFuzzEntry.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

// Every input kept beside the scene file fuzzer goes through the fuzzer's own entry, so a file
// that once broke the reader is read again in every build, sanitized or not.

namespace {

class SceneFileFuzzReplayTest : public ::testing::Test
{
protected:
    cRecordingEventLogger mLog;
};

TEST_F(SceneFileFuzzReplayTest, EverySeedIsATakenSceneFileThatReadsBackTheSame)
{
    const std::vector<std::string> seeds = FuzzInputPathsIn(SCENE_FILE_FUZZ_CORPUS_DIR);
    ASSERT_FALSE(seeds.empty());
    std::set<int> forms;
    for (const std::string& path : seeds) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        ASSERT_FALSE(input.empty());
        const sSceneFileFuzzOutcome outcome = RunSceneFileFuzzInput(input.data(), input.size());
        EXPECT_TRUE(outcome.mAccepted);
        EXPECT_TRUE(outcome.mConsistent);
        forms.insert(outcome.mForm);
    }
    EXPECT_EQ(forms.size(), size_t(SFF_NUMBER_OF_FORMS)) << "a seed of every form";
    EXPECT_EQ(mLog.ErrorCount(), 0);
}

TEST_F(SceneFileFuzzReplayTest, EveryInputThatOnceFailedReadsBackTheSameOrLeavesNothing)
{
    for (const std::string& path : FuzzInputPathsIn(SCENE_FILE_FUZZ_REGRESSIONS_DIR)) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        EXPECT_TRUE(RunSceneFileFuzzInput(input.data(), input.size()).mConsistent);
    }
}

} // namespace
