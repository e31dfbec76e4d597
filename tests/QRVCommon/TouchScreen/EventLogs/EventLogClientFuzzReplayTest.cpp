#include "fuzz/FuzzInputFolder.h"
#include "fuzz/QRVCommon/TouchScreen/EventLogs/EventLogClientFuzzEntry.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every input kept beside the event log client fuzzer goes through the fuzzer's own entry in
// every build.

namespace {

TEST(EventLogClientFuzzReplayTest, EveryKeptMessageSequenceIsTakenOrRefusedWhole)
{
    std::vector<std::string> inputs = FuzzInputPathsIn(EVENT_LOG_CLIENT_FUZZ_CORPUS_DIR);
    ASSERT_GE(inputs.size(), 6u);
    for (const std::string& path : FuzzInputPathsIn(EVENT_LOG_CLIENT_FUZZ_REGRESSIONS_DIR))
        inputs.push_back(path);
    for (const std::string& path : inputs) {
        cKVNetTestSystem system(false);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        EXPECT_TRUE(RunEventLogClientFuzzInput(input.data(), input.size())) << path;
    }
}

} // namespace
