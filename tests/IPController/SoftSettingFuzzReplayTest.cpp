#include "fuzz/FuzzInputFolder.h"
#include "fuzz/IPController/SoftSettings/SoftSettingFuzzEntry.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every input kept beside the soft setting fuzzer goes through the fuzzer's own entry.
TEST(SoftSettingFuzzReplayTest, EverySeedAndEveryInputThatOnceFailedIsHandled)
{
    cKVNetTestSystem system(false);
    int settingsRead = 0;
    for (const char* folder : {SOFT_SETTING_FUZZ_CORPUS_DIR, SOFT_SETTING_FUZZ_REGRESSIONS_DIR}) {
        for (const std::string& path : FuzzInputPathsIn(folder)) {
            SCOPED_TRACE(path);
            const std::vector<UBYTE> input = ReadFuzzInput(path);
            const sSoftSettingFuzzOutcome outcome = RunSoftSettingFuzzInput(input.data(), input.size());
            settingsRead += outcome.mSettingsRead;
            EXPECT_TRUE(outcome.mFormsAgree);
        }
    }
    EXPECT_GT(settingsRead, 100) << "the seeds are settings the factories read";
}
