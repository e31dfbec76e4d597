#include "fuzz/TouchScreen/ExternalAppSetting/ExternalAppSettingFuzzEntry.h"

#include "fuzz/FuzzInputFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ExternalAppSettingFuzzReplayTest, EverySeedAndEveryInputThatOnceFailedReadsConsistently)
{
    const std::vector<std::string> seeds = FuzzInputPathsIn(EXTERNAL_APP_SETTING_FUZZ_CORPUS_DIR);
    ASSERT_FALSE(seeds.empty());
    for (const char* folder : {EXTERNAL_APP_SETTING_FUZZ_CORPUS_DIR, EXTERNAL_APP_SETTING_FUZZ_REGRESSIONS_DIR})
        for (const std::string& path : FuzzInputPathsIn(folder)) {
            SCOPED_TRACE(path);
            const std::vector<UBYTE> input = ReadFuzzInput(path);
            EXPECT_TRUE(RunExternalAppSettingFuzzInput(input.data(), input.size()).mConsistent);
        }
}

} // namespace
