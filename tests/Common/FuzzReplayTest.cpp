#include "fuzz/Common/MIDIMatchFuzzEntry.h"
#include "fuzz/FuzzInputFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every input kept beside the MIDI pattern matcher fuzzer goes through the fuzzer's own entry, so
// a stream that once broke the matcher is matched again in every build, sanitized or not.

namespace {

TEST(MIDIMatchFuzzReplay, EverySeedRegistersItsPatternsAndMatchesThem)
{
    const std::vector<std::string> seeds = FuzzInputPathsIn(COMMON_FUZZ_CORPUS_DIR);
    ASSERT_FALSE(seeds.empty());
    for (const std::string& path : seeds) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        ASSERT_FALSE(input.empty());
        const sMIDIMatchFuzzOutcome outcome = RunMIDIMatchFuzzInput(input.data(), input.size());
        EXPECT_EQ(outcome.mPatternsRegistered, input[0]);
        EXPECT_GE(outcome.mMatches, 1u);
        EXPECT_TRUE(outcome.mMatchesFitTheirPatterns);
        EXPECT_TRUE(outcome.mSameWhenSplit);
    }
}

TEST(MIDIMatchFuzzReplay, EveryInputThatOnceFailedMatchesOnlyWhatFitsHoweverItIsCut)
{
    for (const std::string& path : FuzzInputPathsIn(COMMON_FUZZ_REGRESSIONS_DIR)) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        const sMIDIMatchFuzzOutcome outcome = RunMIDIMatchFuzzInput(input.data(), input.size());
        EXPECT_TRUE(outcome.mMatchesFitTheirPatterns);
        EXPECT_TRUE(outcome.mSameWhenSplit);
    }
}

} // namespace
