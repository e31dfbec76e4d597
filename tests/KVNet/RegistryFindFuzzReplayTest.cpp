#include "fuzz/FuzzInputFolder.h"
#include "fuzz/KVNet/RegistryFind/RegistryFindFuzzEntry.h"
#include "KVNet/Core/Syscall.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every input kept beside the registry search fuzzer goes through the fuzzer's own entry, so a
// path that once broke a search is searched again in every build, sanitized or not.
namespace {

class RegistryFindFuzzReplay : public ::testing::Test
{
protected:
    static void ExpectSound(const sRegistryFindFuzzOutcome& outcome)
    {
        EXPECT_FALSE(outcome.mDialled);
        if (outcome.mSearchedLocally)
            EXPECT_EQ(outcome.mLocalAnswers, 1u);
        EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 0);
    }

    cKVNetTestSystem mSystem{false};
};

TEST_F(RegistryFindFuzzReplay, EverySeedIsAnsweredOnceWithoutDialling)
{
    const std::vector<std::string> seeds = FuzzInputPathsIn(KVNET_FIND_FUZZ_CORPUS_DIR);
    ASSERT_FALSE(seeds.empty());
    for (const std::string& path : seeds) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        ASSERT_FALSE(input.empty());
        const sRegistryFindFuzzOutcome outcome = RunRegistryFindFuzzInput(input.data(), input.size());
        ExpectSound(outcome);
        const bool registeredName = path.find("local-name") != std::string::npos;
        if (outcome.mSearchedLocally)
            EXPECT_EQ(outcome.mFound, registeredName);
    }
}

TEST_F(RegistryFindFuzzReplay, EveryInputThatOnceFailedIsAnsweredOnceWithoutDialling)
{
    for (const std::string& path : FuzzInputPathsIn(KVNET_FIND_FUZZ_REGRESSIONS_DIR)) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        ExpectSound(RunRegistryFindFuzzInput(input.data(), input.size()));
    }
}

} // namespace
