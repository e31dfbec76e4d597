#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "QRVCommon/MIDIManager.h"
#include "StageBox/Core/AudioCore/AudioCoreDM.h"
#include "StageBox/Core/MIDI/MIDIMMCMediatorNetObj.h"
#include "StageBox/Core/MIDI/SceneCustomMIDI.h"
#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"
#include "StageBox/Core/MIDI/TCPMidiServerThread.h"
#include "StageBox/Core/MixEngine/InputAttributes.h"
#include "StageBox/Core/MixEngine/InputMixer.h"
#include "StageBox/Core/MixEngine/InputMixerDriver.h"
#include "StageBox/Root/RKBox.h"
#include "tests/support/PrivateLoopback.h"
#include "tests/StageBox/MIDIOutput.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

using tMessages = std::vector<std::vector<UBYTE>>;

// The MIDI objects of the rack as its root builds and links them, on the real mixers.
class RackMIDITest : public ::testing::Test
{
protected:
    RackMIDITest()
        : mPrivateLoopback(EnterPrivateLoopback())
    {
        sRKBoxSettings settings;
        settings.mDataDirectory = mFolder.path() + "/Data/";
        settings.mAudioCoreSRAMFilePath = mFolder.path() + "/Data/AudioCoreSRAM.dat";
        settings.mStageBoxScenesDirectory = mFolder.path() + "/Data/Scenes/StageBox/";
        settings.mDSPSelfTestWaitMs = 0;
        mRoot = std::make_unique<cRKBox>(settings);
        mSystem.DeliverAll(50000000);
        mOutput = std::make_unique<cMIDIOutput>(mSystem, *mRoot->GetMIDIManager());
        mInputs = mRoot->GetAudioCore()->mInputMixerDriver->GetInputMixer();
    }
    ~RackMIDITest() override
    {
        mOutput.reset();
        mRoot->DestroyTCPMIDIServerThread();
        gRegistryRouter->MessagesPollLock();
        mRoot.reset();
        gRegistryRouter->MessagesPollUnLock();
        mSystem.DeliverAll(50000000);
    }

    std::string mPrivateLoopback;
    cKVNetTestSystem mSystem;
    QTemporaryDir mFolder;
    std::unique_ptr<cRKBox> mRoot;
    std::unique_ptr<cMIDIOutput> mOutput;
    cInputMixer* mInputs = nullptr;
};

TEST_F(RackMIDITest, MIDIChangesTheMixersAtTheNextTick)
{
    cStageBoxMIDIManager& manager = *mRoot->GetMIDIManager();
    EXPECT_STREQ(manager.GetName(), "MIDI Manager");
    EXPECT_EQ(manager.GetNumberOfInformListItems(cStageBoxMIDIManager::kSceneRecallParameter), 1)
        << "program changes reach the rack's scene manager";
    PostToObject(mSystem, manager, cMIDIManager::kOffNodeMIDIParameter,
                 {0x9B, 5, 0x64, 0xBB, 99, 3, 98, 0x17, 6, 127});
    EXPECT_FALSE(mInputs->GetInputMute(5));
    mSystem.Tick();
    EXPECT_TRUE(mInputs->GetInputMute(5));
    EXPECT_EQ(mInputs->GetInputAttributes(3).mMainGain.current, 0x89FF - 0x8000) << "level 0x89FF";
    EXPECT_EQ(mOutput->Messages().size(), 1u) << "the MIDI is passed on, and the mixers do not report it back";
}

TEST_F(RackMIDITest, TheMixersReportTheirChangesToTheMIDIManager)
{
    cKVNetMessage mute{1};
    mute.mConnectionId = LOCAL_CONNECTION_ID;
    mute.mDestination = mInputs->GetHandle();
    mute.mSource = INVALID_HANDLE;
    mute.mMethod = UWORD(cInputMixer::kMuteBase + 9);
    mute.SetDataBufferUBYTE(1, 0);
    SyscallSendMessage(mute);
    mSystem.DeliverAll();
    EXPECT_EQ(mOutput->Messages(), (tMessages{MIDIMute(11, 9, true)}));
}

TEST_F(RackMIDITest, TransportSwitchesAndSceneMIDIReachTheMIDIManager)
{
    EXPECT_EQ(mRoot->GetMIDIMMCMediator()->GetDeviceID(), 11) << "the device ID follows the base channel";
    PostToObject(mSystem, *mRoot->GetMIDIMMCMediator(), cMIDIMMCMediatorNetObj::kPlayParameter, {1});
    PostToObject(mSystem, *mRoot->GetSceneCustomMIDI(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 2, 0xC0, 0x05});
    EXPECT_EQ(mOutput->Messages(), (tMessages{{0xF0, 0x7F, 0x0B, 0x06, 0x02, 0xF7}, {0xC0, 0x05}}));

    PostToObject(mSystem, *mRoot->GetMIDIManager(), cMIDIManager::kBaseChannelParameter, {3});
    EXPECT_EQ(mRoot->GetMIDIMMCMediator()->GetDeviceID(), 3);
}

TEST_F(RackMIDITest, TheServerThreadStopsOnceAndTheRestStays)
{
    ASSERT_NE(mRoot->GetTCPMidiServerThread(), nullptr);
    EXPECT_TRUE(cKVNetTestSystem::WaitFor([this] { return mRoot->GetTCPMidiServerThread()->IsListening(); }))
        << mPrivateLoopback;
    mRoot->DestroyTCPMIDIServerThread();
    mRoot->DestroyTCPMIDIServerThread();
    EXPECT_EQ(mRoot->GetTCPMidiServerThread(), nullptr);
    EXPECT_NE(mRoot->GetMIDIManager(), nullptr);
}

} // namespace
