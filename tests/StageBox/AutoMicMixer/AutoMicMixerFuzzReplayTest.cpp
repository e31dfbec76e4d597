#include "fuzz/FuzzInputFolder.h"
#include "fuzz/StageBox/AutoMicMixer/AutoMicMixerFuzzEntry.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

// Every input kept beside the automatic mic mixer's fuzzer goes through the fuzzer's own entry,
// one rack for all of them as in a fuzzing run, and leaves the mixer's state consistent.
TEST(AutoMicMixerFuzzReplay, SeedsAndRegressionsKeepTheMixerConsistent)
{
    cKVNetTestSystem system(false);
    cTemporaryStorageFile file;
    cAutoMicMixerFuzzRack rack(file.Path());
    const auto seeds = FuzzInputPathsIn(AMM_FUZZ_CORPUS_DIR);
    EXPECT_GE(seeds.size(), 10u);
    std::vector<std::string> inputs = seeds;
    for (const std::string& path : FuzzInputPathsIn(AMM_FUZZ_REGRESSIONS_DIR))
        inputs.push_back(path);
    for (const std::string& path : inputs) {
        const std::vector<UBYTE> bytes = ReadFuzzInput(path);
        EXPECT_TRUE(RunAutoMicMixerFuzzInput(rack, bytes.data(), bytes.size())) << path;
    }
}
