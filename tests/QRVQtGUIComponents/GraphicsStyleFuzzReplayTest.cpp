#include "fuzz/FuzzInputFolder.h"
#include "fuzz/QRVQtGUIComponents/GraphicsStyleFuzzEntry.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

namespace {

// Every seed of the graphics style fuzz target and every input that once broke it are answered
// with a null or a picture of exactly the asked size.
TEST(GraphicsStyleFuzzReplayTest, SeedsAndRegressionsGiveExactSizesOrNulls)
{
    cRecordingEventLogger logger; // unknown styles trace
    cGraphicsStyleFuzzSet set;
    std::vector<std::string> inputs = FuzzInputPathsIn(GRAPHICS_STYLE_FUZZ_CORPUS_DIR);
    ASSERT_FALSE(inputs.empty());
    for (const std::string& path : FuzzInputPathsIn(GRAPHICS_STYLE_FUZZ_REGRESSIONS_DIR))
        inputs.push_back(path);
    for (const std::string& path : inputs) {
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        EXPECT_TRUE(RunGraphicsStyleFuzzInput(set, input.data(), input.size())) << path;
    }
}

} // namespace
