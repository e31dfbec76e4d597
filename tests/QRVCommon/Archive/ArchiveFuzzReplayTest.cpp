#include "fuzz/FuzzInputFolder.h"
#include "fuzz/QRVCommon/Archive/ArchiveFuzzEntry.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// Every input kept beside the archive fuzzer goes through the fuzzer's own entry: the seeds a
// show could hold are extracted, the hostile ones refused whole, and nothing lands outside.

namespace {

TEST(ArchiveFuzzReplayTest, SeedsExtractOrAreRefusedWholeAndNothingLandsOutside)
{
    const std::set<std::string> hostile = {"absolute.tar.gz", "fifo.tar.gz", "hardlink.tar.gz", "parent.tar.gz",
                                            "symlink.tar.gz"};
    const std::vector<std::string> seeds = FuzzInputPathsIn(ARCHIVE_FUZZ_CORPUS_DIR);
    ASSERT_GE(seeds.size(), 10u);
    cRecordingEventLogger log;
    for (const std::string& path : seeds) {
        const std::string name = path.substr(path.rfind('/') + 1);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        const sArchiveFuzzOutcome outcome = RunArchiveFuzzInput(input.data(), input.size());
        EXPECT_TRUE(outcome.mContained) << name;
        if (hostile.count(name) != 0) {
            EXPECT_FALSE(outcome.mExtracted) << name;
            EXPECT_EQ(outcome.mWritten, 0) << name << " is refused before anything is written";
        } else {
            EXPECT_TRUE(outcome.mExtracted) << name;
            EXPECT_GT(outcome.mWritten, 0) << name;
        }
    }
    EXPECT_EQ(log.CountErrors("Fatal error"), int(hostile.size()));
}

TEST(ArchiveFuzzReplayTest, EveryInputThatOnceFailedStaysInsideTheOutputFolder)
{
    cRecordingEventLogger log;
    for (const std::string& path : FuzzInputPathsIn(ARCHIVE_FUZZ_REGRESSIONS_DIR)) {
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        EXPECT_TRUE(RunArchiveFuzzInput(input.data(), input.size()).mContained) << path;
    }
}

} // namespace
