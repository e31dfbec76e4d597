#include "fuzz/StageBox/RackSceneSafesFuzzCases.h"

#include "KVNet/Core/KVNetMethods.h"
#include "fuzz/FuzzInputFolder.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Scenes/RoleManager.h"
#include "StageBox/Core/Scenes/SceneSafeManager.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::vector<UBYTE> FuzzRecord(UBYTE kind, UWORD method, const std::vector<UBYTE>& payload)
{
    std::vector<UBYTE> bytes{kind};
    if (kind == 1)
        bytes.push_back(2);
    bytes.push_back(UBYTE(method >> 8));
    bytes.push_back(UBYTE(method));
    bytes.push_back(UBYTE(payload.size() >> 8));
    bytes.push_back(UBYTE(payload.size()));
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

class RackSceneSafesFuzzReplayTest : public ::testing::Test
{
protected:
    RackSceneSafesFuzzReplayTest() { gRKIdentification = &mIdentity; }
    ~RackSceneSafesFuzzReplayTest() override { gRKIdentification = nullptr; }

    cKVNetTestSystem mSystem;
    cRKIdentification mIdentity;
};

TEST_F(RackSceneSafesFuzzReplayTest, ValidAndDamagedRecordsLeaveTheManagersSound)
{
    cRackSceneSafesFuzzCases cases(mSystem);
    std::vector<std::vector<UBYTE>> inputs = {
        FuzzRecord(0, 0x1317, {1}),
        FuzzRecord(0, M_ALL_SET_CURRENT_STORE, {1}),
        FuzzRecord(0, M_ALL_SET_CURRENT_STORE, std::vector<UBYTE>(63488, 1)),
        FuzzRecord(1, 0x1008 + 3, {1}),
        FuzzRecord(2, 0x1000, {1, 0, 10, 0, 20, 'F', 'O', 'H', 0}),
        FuzzRecord(2, M_ALL_SET_CURRENT_STORE, {1, 0, 5, 0, 6}),
        FuzzRecord(3, M_ALL_SET_CURRENT_STORE, {1, 0, 1, 2, 0, 'L', 'o', 'c', 'a', 'l', ' ', 'U', 'n', 'i', 't', 0}),
    };
    // Records cut anywhere and bytes at random, from a fixed seed so that a failure repeats.
    std::mt19937 random(18);
    for (int n = 0; n < 300; ++n) {
        std::vector<UBYTE> bytes(1 + random() % 96);
        for (UBYTE& value : bytes)
            value = UBYTE(random());
        // Keep lengths small so that most records are whole.
        if (bytes.size() > 4)
            bytes[3] = 0;
        inputs.push_back(bytes);
    }
    for (const std::vector<UBYTE>& input : inputs) {
        const sRackSceneSafesFuzzOutcome outcome = RunRackSceneSafesFuzzInput(cases, input.data(), input.size());
        ASSERT_TRUE(outcome.mQueueDrained);
        ASSERT_TRUE(outcome.mRole0Unrestricted);
    }
    EXPECT_TRUE(cases.Safes().GetSceneSafes().mPreamp[511].mSafe);
}

TEST_F(RackSceneSafesFuzzReplayTest, EverySeedAndEveryInputThatOnceFailedLeavesTheManagersSound)
{
    cRackSceneSafesFuzzCases cases(mSystem);
    std::vector<std::string> paths = FuzzInputPathsIn(RACK_SCENE_SAFES_FUZZ_CORPUS_DIR);
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : FuzzInputPathsIn(RACK_SCENE_SAFES_FUZZ_REGRESSIONS_DIR))
        paths.push_back(path);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        const sRackSceneSafesFuzzOutcome outcome = RunRackSceneSafesFuzzInput(cases, input.data(), input.size());
        EXPECT_TRUE(outcome.mQueueDrained);
        EXPECT_TRUE(outcome.mRole0Unrestricted);
    }
}

} // namespace
