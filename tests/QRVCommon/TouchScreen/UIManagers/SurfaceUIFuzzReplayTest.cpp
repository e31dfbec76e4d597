#include "fuzz/FuzzInputFolder.h"
#include "fuzz/QRVCommon/SurfaceUI/SurfaceUIFuzzEntry.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every input kept beside the surface UI fuzzer goes through the fuzzer's own entry in every build.

namespace {

TEST(SurfaceUIFuzzReplayTest, EveryKeptInputLeavesTheModelsConsistent)
{
    std::vector<std::string> inputs = FuzzInputPathsIn(SURFACE_UI_FUZZ_CORPUS_DIR);
    ASSERT_GE(inputs.size(), 5u);
    for (const std::string& path : FuzzInputPathsIn(SURFACE_UI_FUZZ_REGRESSIONS_DIR))
        inputs.push_back(path);
    for (const std::string& path : inputs) {
        // As the fuzzer runs them: the models' links to units that are not there are not made.
        cKVNetTestSystem system(false);
        cSurfaceUIFuzzUnit unit;
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        EXPECT_TRUE(RunSurfaceUIFuzzInput(unit, input.data(), input.size())) << path;
    }
}

} // namespace
