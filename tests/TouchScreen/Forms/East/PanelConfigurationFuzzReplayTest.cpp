#include "fuzz/FuzzInputFolder.h"
#include "fuzz/TouchScreen/PanelConfigurations/PanelConfigurationFuzzEntry.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every input kept beside the panel configuration fuzzer goes through its own entry.
TEST(PanelConfigurationFuzzReplayTest, EveryKeptPageAndViewListIsReadWithinItsBytes)
{
    std::vector<std::string> inputs = FuzzInputPathsIn(PANEL_CONFIGURATION_FUZZ_CORPUS_DIR);
    ASSERT_GE(inputs.size(), 5u);
    for (const std::string& path : FuzzInputPathsIn(PANEL_CONFIGURATION_FUZZ_REGRESSIONS_DIR))
        inputs.push_back(path);
    for (const std::string& path : inputs) {
        cKVNetTestSystem system(false);
        cPanelConfigurationFuzzUnit unit;
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        EXPECT_TRUE(RunPanelConfigurationFuzzInput(unit, input.data(), input.size())) << path;
    }
}

} // namespace
