#include "fuzz/FuzzInputFolder.h"
#include "fuzz/QRVQtGUIComponents/ConfigurationNamesFuzzEntry.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

namespace {

// Every configuration record of the corpus and every input that once broke the rebuild leave
// whole tables of existing inputs and mains.
TEST(ConfigurationNamesFuzzReplayTest, SeedsAndRegressionsLeaveWholeTables)
{
    cRecordingEventLogger logger; // unknown modes trace
    cProjectUIUtility::Init();
    std::vector<std::string> inputs = FuzzInputPathsIn(CONFIGURATION_NAMES_FUZZ_CORPUS_DIR);
    ASSERT_FALSE(inputs.empty());
    for (const std::string& path : FuzzInputPathsIn(CONFIGURATION_NAMES_FUZZ_REGRESSIONS_DIR))
        inputs.push_back(path);
    for (const std::string& path : inputs) {
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        EXPECT_TRUE(RunConfigurationNamesFuzzInput(input.data(), input.size())) << path;
    }
    cProjectUIUtility::CleanUp();
}

} // namespace
