#include "fuzz/FuzzInputFolder.h"
#include "fuzz/QRVCommon/LibraryLists/LibraryListFuzzEntry.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every input kept beside the library list fuzzer goes through the fuzzer's own entry, so a
// series of messages that once broke the library cache is sent again in every build.

namespace {

class LibraryListFuzzReplayTest : public ::testing::Test
{
protected:
    cKVNetTestSystem mSystem;
};

TEST_F(LibraryListFuzzReplayTest, EverySeedKeepsTheCacheConsistent)
{
    const std::vector<std::string> seeds = FuzzInputPathsIn(LIBRARY_LIST_FUZZ_CORPUS_DIR);
    ASSERT_FALSE(seeds.empty());
    int libraries = 0;
    for (const std::string& path : seeds) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        const sLibraryListFuzzOutcome outcome = RunLibraryListFuzzInput(input.data(), input.size());
        EXPECT_GT(outcome.mRecords, 0);
        EXPECT_TRUE(outcome.mConsistent);
        libraries += outcome.mLibraries;
    }
    // The well-formed seeds' libraries, less those deleted, cleared or moved onto another; a
    // change of the record's form shows here first.
    EXPECT_EQ(libraries, 9);
}

TEST_F(LibraryListFuzzReplayTest, EveryInputThatOnceFailedKeepsTheCacheConsistent)
{
    for (const std::string& path : FuzzInputPathsIn(LIBRARY_LIST_FUZZ_REGRESSIONS_DIR)) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        EXPECT_TRUE(RunLibraryListFuzzInput(input.data(), input.size()).mConsistent);
    }
}

} // namespace
