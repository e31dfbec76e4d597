#include "fuzz/FuzzInputFolder.h"
#include "fuzz/QRVCommon/EventLog/EventLogLineFuzzEntry.h"
#include "fuzz/QRVCommon/SystemServices/SystemServicesMessageFuzzEntry.h"
#include "QRVCommon/Surface/UserIdentification/UserIdentification.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every input kept beside the event log line fuzzer and the system services message fuzzer goes
// through the fuzzer's own entry in every build.

namespace {

TEST(EventLogLineFuzzReplayTest, EveryKeptLineReadsTheSameOnceWrittenAgain)
{
    std::vector<std::string> inputs = FuzzInputPathsIn(EVENT_LOG_LINE_FUZZ_CORPUS_DIR);
    ASSERT_GE(inputs.size(), 8u);
    for (const std::string& path : FuzzInputPathsIn(EVENT_LOG_LINE_FUZZ_REGRESSIONS_DIR))
        inputs.push_back(path);
    for (const std::string& path : inputs) {
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        EXPECT_TRUE(RunEventLogLineFuzzInput(input.data(), input.size())) << path;
    }
}

TEST(SystemServicesFuzzReplayTest, EveryKeptMessageSequenceLeavesTheUsersConsistent)
{
    std::vector<std::string> inputs = FuzzInputPathsIn(SYSTEM_SERVICES_FUZZ_CORPUS_DIR);
    ASSERT_GE(inputs.size(), 3u);
    for (const std::string& path : FuzzInputPathsIn(SYSTEM_SERVICES_FUZZ_REGRESSIONS_DIR))
        inputs.push_back(path);
    for (const std::string& path : inputs) {
        cKVNetTestSystem system(false);
        cSystemServicesFuzzUnit unit;
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        EXPECT_TRUE(RunSystemServicesFuzzInput(unit, input.data(), input.size())) << path;
        // User 5's profile is disabled and there is no user 10: user 3 stays logged in. A short
        // profile is refused, so nobody may log in.
        if (path.find("ten-profiles-and-logins") != std::string::npos) {
            EXPECT_EQ(unit.GetCurrentUser(), 3);
        }
        if (path.find("short-profile") != std::string::npos) {
            EXPECT_EQ(unit.GetCurrentUser(), cUserIdentification::kNoUser);
        }
    }
}

} // namespace
