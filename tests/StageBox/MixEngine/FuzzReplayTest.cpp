#include "KVNet/Core/Syscall.h"
#include "fuzz/FuzzInputFolder.h"
#include "fuzz/StageBox/StageBoxFuzzRack.h"
#include "fuzz/StageBox/StageBoxMessageFuzzEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every input kept beside the StageBox message fuzzer goes through the fuzzer's own entry and
// rack, so a message that once broke a mix engine object is sent again in every build, sanitized
// or not.

namespace {

TEST(StageBoxFuzzReplay, EverySeedIsTakenWithoutARefusal)
{
    const std::vector<std::string> seeds = FuzzInputPathsIn(STAGEBOX_FUZZ_CORPUS_DIR);
    ASSERT_FALSE(seeds.empty());
    for (const std::string& path : seeds) {
        SCOPED_TRACE(path);
        // A rack of its own for each seed: a record set by one seed must not make another's fail.
        cStageBoxFuzzRack rack;
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        ASSERT_FALSE(input.empty());
        const sStageBoxFuzzOutcome outcome = RunStageBoxMessageFuzzInput(rack, input.data(), input.size());
        EXPECT_GE(outcome.mMessagesPosted, 1u);
        EXPECT_TRUE(outcome.mQueueDrained);
        EXPECT_EQ(outcome.mErrorTraces, 0);
        EXPECT_EQ(outcome.mFailReplies, 0u);
        EXPECT_TRUE(outcome.mUpdatesLeftRecordsAlone);
        EXPECT_TRUE(outcome.mExpanderIOPairsMatchLink);
        EXPECT_TRUE(outcome.mIdentityStateValid);
        EXPECT_TRUE(outcome.mExternalDeviceStatusReadable);
        EXPECT_TRUE(outcome.mMeteringStoreRecordWhole);
        EXPECT_TRUE(outcome.mGPIOStatusRecordWhole);
        EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 0);
    }
}

TEST(StageBoxFuzzReplay, GettingAndUpdatingARecordAnswersIt)
{
    cStageBoxFuzzRack rack;
    for (const char* name : {"input-mixer-get", "mix-mixer-relative-update", "control-groups-absolute-update",
                             "ganging-get", "source-selector-get"}) {
        SCOPED_TRACE(name);
        const std::vector<UBYTE> input = ReadFuzzInput(std::string(STAGEBOX_FUZZ_CORPUS_DIR) + "/" + name);
        ASSERT_FALSE(input.empty());
        EXPECT_EQ(RunStageBoxMessageFuzzInput(rack, input.data(), input.size()).mOKReplies, 1u);
    }
}

TEST(StageBoxFuzzReplay, EveryInputThatOnceFailedLeavesRecordsAloneOnUpdatesAndTheQueueEmpty)
{
    cStageBoxFuzzRack rack;
    for (const std::string& path : FuzzInputPathsIn(STAGEBOX_FUZZ_REGRESSIONS_DIR)) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        const sStageBoxFuzzOutcome outcome = RunStageBoxMessageFuzzInput(rack, input.data(), input.size());
        EXPECT_TRUE(outcome.mUpdatesLeftRecordsAlone);
        EXPECT_TRUE(outcome.mIdentityStateValid);
        EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 0);
    }
}

} // namespace
