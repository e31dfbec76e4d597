#include "Common/Qt/NonVolatileStorageManager.h"
#include "Surface/Core/SurfaceSwitchManager.h"
#include "Surface/Core/TalkbackSettings.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<std::vector<UBYTE>>;

// The seven function keys stood in, the manager, and a client of all its parameters.
class SurfaceSwitchManagerTest : public ::testing::Test
{
protected:
    SurfaceSwitchManagerTest()
    {
        for (const char* name :
             {"Control Surface Setup Switch", "Control Surface Listen Switch", "Control Surface Copy Switch",
              "Control Surface Paste Switch", "Control Surface Reset Switch", "Control Surface Safes Switch",
              "Control Surface Freeze In Layers Switch"})
            mKeys.push_back(std::make_unique<cRecordingNetObject>(name, 1));
        mManager = std::make_unique<cSurfaceSwitchManager>();
        mSystem.DeliverAll();
        for (UWORD parameter = 0x1000; parameter <= 0x1006; ++parameter)
            AddListener(mSystem, *mManager, parameter, mClient, parameter, false);
    }

    void Press(int key, UBYTE state) { PostToObject(mSystem, *mKeys[key], PARAMETER_BASE, {state}); }
    Bytes Heard(UWORD method) const
    {
        Bytes heard;
        for (const cKVNetMessage& message : mClient.ReceivedWithMethod(method))
            heard.push_back(PayloadOf(message));
        return heard;
    }

    cKVNetTestSystem mSystem;
    std::vector<std::unique_ptr<cRecordingNetObject>> mKeys;
    std::unique_ptr<cSurfaceSwitchManager> mManager;
    cRecordingNetObject mClient{"Switch Client", 8};
};

// A press first releases the key held (which the two-way link turns off on the setup key); the
// release of a key already released informs nothing more.
TEST_F(SurfaceSwitchManagerTest, APressReleasesTheKeyHeldBefore)
{
    Press(0, 1);
    EXPECT_EQ(Heard(0x1000), (Bytes{{1}}));
    Press(2, 1);
    EXPECT_EQ(Heard(0x1000), (Bytes{{1}, {0}}));
    EXPECT_EQ(Heard(0x1002), (Bytes{{1}}));
    EXPECT_EQ(mKeys[0]->Value(0), 0) << "the setup key is switched off";
    Press(2, 0);
    EXPECT_EQ(Heard(0x1002), (Bytes{{1}, {0}}));
    EXPECT_TRUE(mManager->SwitchIsAllowedWithCurrenlyPressedSwitches(cSurfaceSwitchManager::SWITCH_SAFES));
}

// A new link learns whether its key is held; making the link releases nothing.
TEST_F(SurfaceSwitchManagerTest, ANewLinkLearnsTheKeyHeld)
{
    Press(4, 1);
    cRecordingNetObject late("Late Client", 1);
    AddListener(mSystem, *mManager, 0x1004, late, PARAMETER_BASE, true);
    AddListener(mSystem, *mManager, 0x1003, late, PARAMETER_BASE, true);
    const std::vector<cKVNetMessage> learnt = late.ReceivedWithMethod(PARAMETER_BASE);
    ASSERT_EQ(learnt.size(), 2u);
    EXPECT_EQ(PayloadOf(learnt[0]), std::vector<UBYTE>{1});
    EXPECT_EQ(PayloadOf(learnt[1]), std::vector<UBYTE>{0});
    EXPECT_TRUE(mManager->CurrentlyPressedSwitchesContains(cSurfaceSwitchManager::SWITCH_RESET));
}

// Fresh storage makes the talkback key latch; a change is kept over a restart.
TEST(TalkbackSettingsTest, TheKeyLatchesUntilToldOtherwise)
{
    cKVNetTestSystem system;
    cTemporaryStorageFile file;
    auto storage = std::make_unique<cNonVolatileStorageManager>(file.Path(), 0x1000, false, true);
    auto settings = std::make_unique<cTalkbackSettings>(cTalkbackSettings::kObjectName, nullptr, *storage);
    EXPECT_TRUE(settings->IsLatching());
    EXPECT_EQ(system.Log().CountErrors("mSwitchLEDUSBDriver is NULL"), 1);
    PostToObject(system, *settings, cTalkbackSettings::kLatching, {0});
    settings.reset();
    storage = std::make_unique<cNonVolatileStorageManager>(file.Path(), 0x1000, false, true);
    settings = std::make_unique<cTalkbackSettings>(cTalkbackSettings::kObjectName, nullptr, *storage);
    EXPECT_FALSE(settings->IsLatching());
}

} // namespace
