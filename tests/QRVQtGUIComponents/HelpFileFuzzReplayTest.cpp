#include "fuzz/FuzzInputFolder.h"
#include "fuzz/QRVQtGUIComponents/HelpFileFuzzEntry.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

namespace {

// Every seed of the help file fuzz target and every input that once broke it read, write and
// read back to the same records.
TEST(HelpFileFuzzReplayTest, SeedsAndRegressionsComeBackWhole)
{
    cRecordingEventLogger logger; // refused lines trace
    std::vector<std::string> inputs = FuzzInputPathsIn(HELP_FILE_FUZZ_CORPUS_DIR);
    ASSERT_FALSE(inputs.empty());
    for (const std::string& path : FuzzInputPathsIn(HELP_FILE_FUZZ_REGRESSIONS_DIR))
        inputs.push_back(path);
    for (const std::string& path : inputs) {
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        EXPECT_TRUE(RunHelpFileFuzzInput(input.data(), input.size())) << path;
    }
}

} // namespace
