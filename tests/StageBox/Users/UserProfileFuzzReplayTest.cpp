#include "fuzz/StageBox/UserProfiles/UserProfileFuzzEntry.h"

#include "fuzz/FuzzInputFolder.h"
#include "tests/support/KVNetTestSystem.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(UserProfileFuzzReplayTest, EverySeedAndEveryInputThatOnceFailedReadsConsistently)
{
    cKVNetTestSystem system(false);
    QTemporaryDir folder;
    std::vector<std::string> seeds = FuzzInputPathsIn(USER_PROFILE_FUZZ_CORPUS_DIR);
    ASSERT_FALSE(seeds.empty());
    for (const std::string& path : seeds) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        const sUserProfileFuzzOutcome outcome = RunUserProfileFuzzInput(folder.path(), input.data(), input.size());
        EXPECT_TRUE(outcome.mAccepted);
        EXPECT_TRUE(outcome.mConsistent);
    }
    for (const std::string& path : FuzzInputPathsIn(USER_PROFILE_FUZZ_REGRESSIONS_DIR)) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        EXPECT_TRUE(RunUserProfileFuzzInput(folder.path(), input.data(), input.size()).mConsistent);
    }
}

} // namespace
