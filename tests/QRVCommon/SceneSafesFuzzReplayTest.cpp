#include "fuzz/FuzzInputFolder.h"
#include "fuzz/QRVCommon/SceneSafesFuzzEntry.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

// Every input kept beside the scene safes fuzzer goes through the fuzzer's own entry, so safes
// that once broke a reader are read again in every build, sanitized or not.

namespace {

class SceneSafesFuzzReplayTest : public ::testing::Test
{
protected:
    cKVNetTestSystem mSystem{false};
};

TEST_F(SceneSafesFuzzReplayTest, EverySeedIsTakenAndReadsBackTheSame)
{
    const std::vector<std::string> seeds = FuzzInputPathsIn(SCENE_SAFES_FUZZ_CORPUS_DIR);
    ASSERT_FALSE(seeds.empty());
    std::set<int> forms;
    for (const std::string& path : seeds) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        ASSERT_FALSE(input.empty());
        const sSceneSafesFuzzOutcome outcome = RunSceneSafesFuzzInput(input.data(), input.size());
        EXPECT_TRUE(outcome.mAccepted);
        EXPECT_TRUE(outcome.mConsistent);
        forms.insert(outcome.mForm);
    }
    EXPECT_EQ(forms.size(), size_t(SSF_NUMBER_OF_FORMS)) << "a seed of every form";
}

TEST_F(SceneSafesFuzzReplayTest, EveryInputThatOnceFailedIsReadBackTheSameOrChangesNothing)
{
    for (const std::string& path : FuzzInputPathsIn(SCENE_SAFES_FUZZ_REGRESSIONS_DIR)) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        EXPECT_TRUE(RunSceneSafesFuzzInput(input.data(), input.size()).mConsistent);
    }
}

} // namespace
