#include "fuzz/FuzzInputFolder.h"
#include "fuzz/StageBox/AudioCore/AudioCoreFuzzEntry.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every input kept beside the audio core's fuzzer goes through the fuzzer's own entry, one core
// for all of them as in a fuzzing run, and leaves the core keeping its own rules.
TEST(AudioCoreFuzzReplay, SeedsAndRegressionsKeepTheCoreSound)
{
    cKVNetTestSystem system;
    cTemporaryStorageFile file;
    cAudioCoreFuzzRack rack(file.Path());
    std::vector<std::string> inputs = FuzzInputPathsIn(AUDIO_CORE_FUZZ_CORPUS_DIR);
    EXPECT_GE(inputs.size(), 7u);
    for (const std::string& path : FuzzInputPathsIn(AUDIO_CORE_FUZZ_REGRESSIONS_DIR))
        inputs.push_back(path);
    for (const std::string& path : inputs) {
        const std::vector<UBYTE> bytes = ReadFuzzInput(path);
        EXPECT_TRUE(RunAudioCoreFuzzInput(rack, bytes.data(), bytes.size())) << path;
    }
}
