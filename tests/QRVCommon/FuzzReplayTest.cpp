#include "fuzz/FuzzInputFolder.h"
#include "fuzz/QRVCommon/ConfigurationRecordFuzzEntry.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

// Every input kept beside the configuration record fuzzer goes through the fuzzer's own entry,
// so a record that once broke a reader is read again in every build, sanitized or not.

namespace {

class ConfigurationFuzzReplayTest : public ::testing::Test
{
protected:
    // The follow-pan holder is a net object.
    cKVNetTestSystem mSystem{false};
};

TEST_F(ConfigurationFuzzReplayTest, EverySeedIsAValidRecordThatReadsBackTheSame)
{
    const std::vector<std::string> seeds = FuzzInputPathsIn(QRVCOMMON_FUZZ_CORPUS_DIR);
    ASSERT_FALSE(seeds.empty());
    std::set<int> forms;
    for (const std::string& path : seeds) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        ASSERT_FALSE(input.empty());
        const sConfigurationFuzzOutcome outcome = RunConfigurationRecordFuzzInput(input.data(), input.size());
        EXPECT_TRUE(outcome.mAccepted);
        EXPECT_TRUE(outcome.mConsistent);
        forms.insert(outcome.mForm);
    }
    EXPECT_EQ(forms.size(), size_t(CFF_NUMBER_OF_FORMS)) << "a seed of every form";
}

TEST_F(ConfigurationFuzzReplayTest, EveryInputThatOnceFailedIsReadBackTheSameOrChangesNothing)
{
    for (const std::string& path : FuzzInputPathsIn(QRVCOMMON_FUZZ_REGRESSIONS_DIR)) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        EXPECT_TRUE(RunConfigurationRecordFuzzInput(input.data(), input.size()).mConsistent);
    }
}

} // namespace
