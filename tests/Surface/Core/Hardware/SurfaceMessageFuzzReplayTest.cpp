#include "fuzz/FuzzInputFolder.h"
#include "fuzz/Surface/Messages/SurfaceMessageFuzzEntry.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every input kept beside the surface message fuzzer goes through the fuzzer's own entry, in one
// process as the fuzzer runs them.
TEST(SurfaceMessageFuzzReplayTest, EverySeedAndEveryInputThatOnceFailedIsHandled)
{
    cKVNetTestSystem system;
    for (const char* folder : {SURFACE_MESSAGE_FUZZ_CORPUS_DIR, SURFACE_MESSAGE_FUZZ_REGRESSIONS_DIR}) {
        for (const std::string& path : FuzzInputPathsIn(folder)) {
            SCOPED_TRACE(path);
            const std::vector<UBYTE> input = ReadFuzzInput(path);
            const sSurfaceMessageFuzzOutcome outcome = RunSurfaceMessageFuzzInput(input.data(), input.size());
            EXPECT_GT(outcome.mMessages, 0);
            EXPECT_TRUE(outcome.mNetworkTextsBounded);
        }
    }
    EXPECT_GE(system.Log().CountErrors("refused"), 1) << "the seeds send messages that must be refused";
}
