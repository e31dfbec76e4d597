#include "fuzz/FuzzInputFolder.h"
#include "fuzz/Surface/Libraries/LibraryFileFuzzEntry.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

// Every input kept beside the library file fuzzer goes through the fuzzer's own entry, so files
// and messages that once broke the library code are read again in every build.

namespace {

class LibraryFuzzReplayTest : public ::testing::Test
{
protected:
    cKVNetTestSystem mSystem{false};
};

} // namespace

TEST_F(LibraryFuzzReplayTest, EverySeedIsReadConsistently)
{
    const std::vector<std::string> seeds = FuzzInputPathsIn(LIBRARY_FILE_FUZZ_CORPUS_DIR);
    ASSERT_FALSE(seeds.empty());
    std::set<int> forms;
    for (const std::string& path : seeds) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        ASSERT_FALSE(input.empty());
        const sLibraryFuzzOutcome outcome = RunLibraryFileFuzzInput(input.data(), input.size());
        EXPECT_GT(outcome.mItems, 0);
        EXPECT_TRUE(outcome.mConsistent);
        forms.insert(outcome.mForm);
    }
    EXPECT_EQ(forms.size(), size_t(LFF_NUMBER_OF_FORMS)) << "a seed of every form";
}

TEST_F(LibraryFuzzReplayTest, EveryInputThatOnceFailedIsReadConsistently)
{
    for (const std::string& path : FuzzInputPathsIn(LIBRARY_FILE_FUZZ_REGRESSIONS_DIR)) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        EXPECT_TRUE(RunLibraryFileFuzzInput(input.data(), input.size()).mConsistent);
    }
}
