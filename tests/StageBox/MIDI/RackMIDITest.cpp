#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "QRVCommon/MIDIManager.h"
#include "StageBox/Core/AudioCore/AudioCoreDM.h"
#include "StageBox/Core/MIDI/MIDIMMCMediatorNetObj.h"
#include "StageBox/Core/MIDI/SceneCustomMIDI.h"
#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"
#include "StageBox/Core/MIDI/TCPMidiServer.h"
#include "StageBox/Core/MIDI/TCPMidiServerThread.h"
#include "StageBox/Core/MixEngine/InputAttributes.h"
#include "StageBox/Core/MixEngine/InputMixer.h"
#include "StageBox/Core/MixEngine/InputMixerDriver.h"
#include "StageBox/Core/Scenes/QRVStageBoxSceneManager.h"
#include "StageBox/Core/Root/RKBox.h"
#include "tests/StageBox/RackTestApplication.h"
#include "tests/support/PrivateLoopback.h"
#include "tests/StageBox/MIDIOutput.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

constexpr int kWaitMs = 5000;

using tMessages = std::vector<std::vector<UBYTE>>;

// The MIDI objects of the rack as its root builds and links them, on the real mixers.
class RackMIDITest : public ::testing::Test
{
protected:
    RackMIDITest()
        : mPrivateLoopback(EnterPrivateLoopback())
    {
        BuildRoot();
    }
    ~RackMIDITest() override
    {
        mClient.reset();
        if (mRoot)
            mRoot->DestroyTCPMIDIServerThread();
        TearDownRoot();
    }

    void BuildRoot()
    {
        sRKBoxSettings& settings = mApplication.mSettings;
        settings.mDataDirectory = mFolder.path() + "/Data/";
        settings.mAudioCoreSRAMFilePath = mFolder.path() + "/Data/AudioCoreSRAM.dat";
        settings.mStageBoxScenesDirectory = mFolder.path() + "/Data/Scenes/StageBox/";
        settings.mDSPSelfTestWaitMs = 0;
        mRoot = std::make_unique<cRKBox>(mApplication);
        mApplication.mRack = mRoot.get();
        mSystem.DeliverAll(50000000);
        mOutput = std::make_unique<cMIDIOutput>(mSystem, *mRoot->GetMIDIManager());
        mInputs = mRoot->GetAudioCore()->mInputMixerDriver->GetInputMixer();
    }
    // Deletes the root under the messages-poll lock, as the application does.
    void TearDownRoot()
    {
        mOutput.reset();
        gRegistryRouter->MessagesPollLock();
        mRoot.reset();
        mApplication.mRack = nullptr;
        gRegistryRouter->MessagesPollUnLock();
        mSystem.DeliverAll(50000000);
    }
    // A client of the rack's MIDI over TCP, its connection linked to the MIDI Manager.
    QTcpSocket& ConnectClient()
    {
        EXPECT_TRUE(cKVNetTestSystem::WaitFor([this] { return mRoot->GetTCPMidiServerThread()->IsListening(); }))
            << mPrivateLoopback;
        cStageBoxMIDIManager& manager = *mRoot->GetMIDIManager();
        const UWORD linked = manager.GetNumberOfInformListItems(cMIDIManager::kOffNodeMIDIParameter);
        mClient = std::make_unique<QTcpSocket>();
        mClient->connectToHost(QHostAddress::LocalHost, cTCPMidiServer::kPort);
        EXPECT_TRUE(mClient->waitForConnected(kWaitMs));
        EXPECT_TRUE(cKVNetTestSystem::WaitFor(
            [&] {
                mSystem.DeliverAll();
                return manager.GetNumberOfInformListItems(cMIDIManager::kOffNodeMIDIParameter) > linked;
            },
            kWaitMs));
        return *mClient;
    }
    void Send(const std::vector<UBYTE>& bytes)
    {
        mClient->write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        EXPECT_TRUE(mClient->waitForBytesWritten(kWaitMs));
    }
    // Ticks until the condition holds; false when it never did.
    template <typename tCondition>
    bool TickUntil(tCondition condition)
    {
        return cKVNetTestSystem::WaitFor(
            [&] {
                mSystem.Tick();
                return condition();
            },
            kWaitMs);
    }

    std::string mPrivateLoopback;
    cKVNetTestSystem mSystem;
    QTemporaryDir mFolder;
    cRackTestApplication mApplication;
    std::unique_ptr<cRKBox> mRoot;
    std::unique_ptr<cMIDIOutput> mOutput;
    cInputMixer* mInputs = nullptr;
    std::unique_ptr<QTcpSocket> mClient;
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

// A client's tick of program changes (1,024 bytes, what a connection hands over in one tick)
// costs the rack one recall, of the last program.
TEST_F(RackMIDITest, OneTickOfProgramChangesRecallsOneScene)
{
    cQRVStageBoxSceneManager& scenes = *mRoot->GetSceneManager();
    cRecordingNetObject recalls("Rack MIDI Recalls", 0x20);
    mSystem.DeliverAll();
    AddListener(mSystem, scenes, cSceneManager::kSceneRecallStartedParameter, recalls, 0x1014, false);
    ConnectClient();
    std::vector<UBYTE> programs(1024, 0);
    programs[0] = 0xCB;
    programs.back() = 7;
    Send(programs);
    EXPECT_TRUE(TickUntil([&] { return !recalls.ReceivedWithMethod(0x1014).empty(); }));
    mSystem.Tick(3);
    ASSERT_EQ(recalls.ReceivedWithMethod(0x1014).size(), 1u);
    EXPECT_EQ(recalls.ReceivedWithMethod(0x1014)[0].GetDataBufferUWORD(0), 7);
    EXPECT_EQ(scenes.GetLastSceneNumberRecalledOfRole(0), 7);
    EXPECT_TRUE(scenes.IsIdle());
    EXPECT_EQ(scenes.GetRecallQueueLength(), 0u);
}

// The application's teardown deletes the root under the messages-poll lock; the root stops its
// MIDI over TCP itself when nobody did, while a client is still sending. Run under the address
// sanitizer, nothing of a connection outlives what it points at.
TEST_F(RackMIDITest, TheRootTornDownAndRebuiltWithAClientSendingServesTheNextClient)
{
    for (int round = 0; round < 3; ++round) {
        QTcpSocket& client = ConnectClient();
        for (UBYTE note = 0; note < 40; ++note)
            Send({0x9B, note, 0x7F});
        mSystem.Tick();
        TearDownRoot();
        EXPECT_TRUE(client.state() == QAbstractSocket::UnconnectedState || client.waitForDisconnected(kWaitMs))
            << round;
        client.write("\x9B\x01\x7F", 3);
        client.waitForBytesWritten(100);
        mClient.reset();
        BuildRoot();
    }
    ConnectClient();
    Send({0x9B, 0x50, 0x7F});
    EXPECT_TRUE(TickUntil([this] { return mInputs->GetInputMute(0x50); }));
}

} // namespace
