#include "fuzz/FuzzInputFolder.h"
#include "fuzz/QRVCommon/TouchScreen/EventLogs/EventLogArchiveFuzzEntry.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every input kept beside the event log archive fuzzer goes through the fuzzer's own entry in
// every build.

namespace {

TEST(EventLogArchiveFuzzReplayTest, EveryKeptArchiveStaysWithinItsBoundsAndItsUnitsFolders)
{
    std::vector<std::string> inputs = FuzzInputPathsIn(EVENT_LOG_ARCHIVE_FUZZ_CORPUS_DIR);
    ASSERT_FALSE(inputs.empty());
    for (const std::string& path : FuzzInputPathsIn(EVENT_LOG_ARCHIVE_FUZZ_REGRESSIONS_DIR))
        inputs.push_back(path);
    int extracted = 0;
    for (const std::string& path : inputs) {
        SCOPED_TRACE(path);
        cKVNetTestSystem system(false);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        const sEventLogArchiveFuzzOutcome outcome = RunEventLogArchiveFuzzInput(input.data(), input.size());
        EXPECT_TRUE(outcome.mBounded);
        EXPECT_TRUE(outcome.mContained);
        extracted += outcome.mExtracted ? 1 : 0;
    }
    EXPECT_GE(extracted, 1) << "a seed holds a surface's logs as its server sends them";
}

} // namespace
