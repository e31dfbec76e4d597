#include "fuzz/QRVEditor/RemoteConnection/RemoteConnectionFuzzEntry.h"

#include "fuzz/FuzzInputFolder.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(RemoteConnectionFuzzReplayTest, EverySeedIsTakenAndEveryInputThatOnceFailedHarmsNothing)
{
    cKVNetTestSystem system(false);
    const std::vector<std::string> seeds = FuzzInputPathsIn(REMOTE_CONNECTION_FUZZ_CORPUS_DIR);
    ASSERT_FALSE(seeds.empty());
    for (const std::string& path : seeds) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        const sRemoteConnectionFuzzOutcome outcome = RunRemoteConnectionFuzzInput(input.data(), input.size());
        EXPECT_TRUE(outcome.mAccepted);
        EXPECT_TRUE(outcome.mConsistent);
    }
    for (const std::string& path : FuzzInputPathsIn(REMOTE_CONNECTION_FUZZ_REGRESSIONS_DIR)) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        EXPECT_TRUE(RunRemoteConnectionFuzzInput(input.data(), input.size()).mConsistent);
    }
}

} // namespace
