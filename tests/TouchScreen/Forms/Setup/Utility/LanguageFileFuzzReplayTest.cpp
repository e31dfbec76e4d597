#include "fuzz/TouchScreen/LanguageFile/LanguageFileFuzzEntry.h"

#include "fuzz/FuzzInputFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(LanguageFileFuzzReplayTest, EverySeedAndEveryInputThatOnceFailedReadsConsistently)
{
    const std::vector<std::string> seeds = FuzzInputPathsIn(LANGUAGE_FILE_FUZZ_CORPUS_DIR);
    ASSERT_FALSE(seeds.empty());
    int english = 0;
    for (const char* folder : {LANGUAGE_FILE_FUZZ_CORPUS_DIR, LANGUAGE_FILE_FUZZ_REGRESSIONS_DIR})
        for (const std::string& path : FuzzInputPathsIn(folder)) {
            SCOPED_TRACE(path);
            const std::vector<UBYTE> input = ReadFuzzInput(path);
            const sLanguageFileFuzzOutcome outcome = RunLanguageFileFuzzInput(input.data(), input.size());
            EXPECT_TRUE(outcome.mConsistent);
            english += outcome.mEnglish ? 1 : 0;
        }
    EXPECT_EQ(english, 2) << "\"en_GB\" alone and before a zero byte";
}

} // namespace
