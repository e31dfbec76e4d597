#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "fuzz/FuzzInputFolder.h"
#include "fuzz/TouchScreen/SceneSafeNetObject/SceneSafeNetObjectFuzzEntry.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every input kept beside the scene safe mirror's fuzzer goes through its own entry.
TEST(SceneSafeNetObjectFuzzReplayTest, EveryKeptSetOfManagerMessagesIsMirroredAsSent)
{
    cKVNetTestSystem system(false);
    std::vector<std::string> inputs = FuzzInputPathsIn(SCENE_SAFE_NET_OBJECT_FUZZ_CORPUS_DIR);
    ASSERT_GE(inputs.size(), 8u);
    for (const std::string& path : FuzzInputPathsIn(SCENE_SAFE_NET_OBJECT_FUZZ_REGRESSIONS_DIR))
        inputs.push_back(path);
    for (const std::string& path : inputs) {
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        EXPECT_TRUE(RunSceneSafeNetObjectFuzzInput(input.data(), input.size())) << path;
    }
    cDiscovery::DeleteInstance();
}

} // namespace
