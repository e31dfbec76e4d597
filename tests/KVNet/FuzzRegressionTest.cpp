#include "fuzz/FuzzInputFolder.h"
#include "fuzz/KVNet/ReceiveStateMachineFuzzEntry.h"
#include "KVNet/Core/Syscall.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;

// Every input kept beside the receive fuzzer goes through the fuzzer's own entry, so an input
// that once broke a connection's receiver is checked in every build, sanitized or not.
class FuzzRegressionTest : public ::testing::Test
{
protected:
    cKVNetTestSystem mSystem{false};
};

TEST_F(FuzzRegressionTest, EverySeedIsAValidStreamThatReachesTheRegistryWhole)
{
    const std::vector<std::string> seeds = FuzzInputPathsIn(KVNET_FUZZ_CORPUS_DIR);
    ASSERT_FALSE(seeds.empty());
    for (const std::string& path : seeds) {
        SCOPED_TRACE(path);
        const tBytes input = ReadFuzzInput(path);
        ASSERT_FALSE(input.empty());
        const sReceiveFuzzOutcome outcome = RunReceiveStateMachineFuzzInput(input.data(), input.size());
        EXPECT_GE(outcome.mMessageFrames + outcome.mUtilityFrames, 1u);
        EXPECT_TRUE(outcome.mSameFramesWhenSplit);
        // Seeds hold only frames: every message frame reaches the registry over TCP and as one
        // datagram alike.
        EXPECT_EQ(outcome.mTCPMessagesQueued, outcome.mMessageFrames);
        EXPECT_EQ(outcome.mDatagramMessagesQueued, outcome.mMessageFrames);
        EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 0);
    }
}

TEST_F(FuzzRegressionTest, EveryInputThatOnceFailedIsReceivedTheSameHoweverItIsCut)
{
    for (const std::string& path : FuzzInputPathsIn(KVNET_FUZZ_REGRESSIONS_DIR)) {
        SCOPED_TRACE(path);
        const tBytes input = ReadFuzzInput(path);
        const sReceiveFuzzOutcome outcome = RunReceiveStateMachineFuzzInput(input.data(), input.size());
        EXPECT_TRUE(outcome.mSameFramesWhenSplit);
        EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 0);
    }
}

} // namespace
