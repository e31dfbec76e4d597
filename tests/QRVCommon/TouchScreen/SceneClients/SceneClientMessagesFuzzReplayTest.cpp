#include "fuzz/FuzzInputFolder.h"
#include "fuzz/QRVCommon/SceneClients/SceneClientMessagesFuzzEntry.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every input kept beside the scene client messages fuzzer goes through its own entry.
TEST(SceneClientMessagesFuzzReplayTest, EveryKeptMessageSequenceLeavesTheClientsWhole)
{
    std::vector<std::string> inputs = FuzzInputPathsIn(SCENE_CLIENT_MESSAGES_FUZZ_CORPUS_DIR);
    ASSERT_GE(inputs.size(), 5u);
    for (const std::string& path : FuzzInputPathsIn(SCENE_CLIENT_MESSAGES_FUZZ_REGRESSIONS_DIR))
        inputs.push_back(path);
    for (const std::string& path : inputs) {
        cKVNetTestSystem system;
        cSceneClientMessagesFuzzUnit unit;
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        EXPECT_TRUE(RunSceneClientMessagesFuzzInput(unit, input.data(), input.size())) << path;
    }
}

} // namespace
