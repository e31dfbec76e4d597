#include "fuzz/FuzzInputFolder.h"
#include "fuzz/QtGUIComponents/KVNetDrivers/DriverObjectsFuzzEntry.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

namespace {

// Every seed of the driver objects' fuzz target and every input that once broke it leave each
// stored value in its range.
TEST(DriverObjectsFuzzReplayTest, SeedsAndRegressionsKeepEveryValueInRange)
{
    cKVNetTestSystem system(false);
    cDriverObjectsFuzzSet set;
    std::vector<std::string> inputs = FuzzInputPathsIn(DRIVER_OBJECTS_FUZZ_CORPUS_DIR);
    ASSERT_FALSE(inputs.empty());
    for (const std::string& path : FuzzInputPathsIn(DRIVER_OBJECTS_FUZZ_REGRESSIONS_DIR))
        inputs.push_back(path);
    for (const std::string& path : inputs) {
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        EXPECT_TRUE(RunDriverObjectsFuzzInput(set, input.data(), input.size())) << path;
    }
}

} // namespace
