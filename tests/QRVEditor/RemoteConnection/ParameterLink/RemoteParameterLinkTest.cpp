#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLink.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkManager.h"
#include "tests/QRVEditor/RemoteConnection/ParameterLink/RecordedLinkRequests.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace {

// An area whose links the test describes.
class cScriptedArea : public cRemoteParameterLink
{
public:
    explicit cScriptedArea(std::function<void(cScriptedArea&)> script)
        : mScript(std::move(script))
    {
    }
    void CreateStaticAssignments() override { mScript(*this); }

    using cRemoteParameterLink::CreateSourceAndDestForLinkParam;
    using cRemoteParameterLink::MakeLinkCommand;
    using cRemoteParameterLink::QueueLink;
    using cRemoteParameterLink::QueueLinkRange;
    using cRemoteParameterLink::QueueLinks;

private:
    std::function<void(cScriptedArea&)> mScript;
};

class RemoteParameterLinkTest : public ::testing::Test
{
protected:
    // Links one parameter of the named object on the rack or the surface.
    void LinkOne(const std::string& surfacePrefix, bool localIsMaster, const std::string& objectName, bool onRack)
    {
        cScriptedArea area([&](cScriptedArea& self) {
            sParameterLinkingCommand command = self.MakeLinkCommand(1, 0);
            self.CreateSourceAndDestForLinkParam(objectName.c_str(), command, onRack);
            self.QueueLink(command, 0x1000);
        });
        area.SetLinkRequestRecorder(mRequests.Recorder());
        area.CreateAssignments("Korvo/", surfacePrefix, localIsMaster);
        mCount = area.GetLinkRequestCount();
    }

    cKVNetTestSystem mSystem;
    cRecordedLinkRequests mRequests;
    ULONG mCount = 0;
};

TEST_F(RemoteParameterLinkTest, TheLiveObjectIsTheSourceUnlessTheEditorIsMaster)
{
    struct sCase
    {
        std::string mSurfacePrefix;
        bool mLocalIsMaster;
        bool mOnRack;
        std::string mSource;
        std::string mDestination;
    };
    const sCase cases[] = {
        {"/", false, true, "Korvo/Input Mixer", "Input Mixer"},
        {"/", true, true, "Input Mixer", "Korvo/Input Mixer"},
        {"Desk/", false, false, "Desk/Input Mixer", "Input Mixer"},
        {"Desk/", true, false, "Input Mixer", "Desk/Input Mixer"},
    };
    for (const sCase& c : cases) {
        mRequests.Clear();
        LinkOne(c.mSurfacePrefix, c.mLocalIsMaster, "Input Mixer", c.mOnRack);
        ASSERT_EQ(mRequests.Size(), 1u) << c.mSource;
        EXPECT_EQ(mRequests[0].Source(), c.mSource);
        EXPECT_EQ(mRequests[0].Destination(), c.mDestination);
        EXPECT_EQ(mRequests[0].mCommand.mSourceParam, 0x1000);
        EXPECT_EQ(mRequests[0].mCommand.mDestParam, 0x1000);
        EXPECT_EQ(mRequests[0].mCommand.mSync, 1);
        EXPECT_EQ(mRequests[0].mCommand.mDataGram, 0);
        EXPECT_TRUE(mRequests[0].mBidirectional);
    }
}

TEST_F(RemoteParameterLinkTest, ASurfaceLinkWithoutALiveSurfaceIsNotQueued)
{
    // The bare name would find the editor's own surface object: the object linked to itself.
    LinkOne("/", false, "Surface Dimmer", false);
    EXPECT_EQ(mRequests.Size(), 0u);
    EXPECT_EQ(mCount, 0u);
    EXPECT_TRUE(mSystem.Log().HasError("Remote surface not specified"));
}

TEST_F(RemoteParameterLinkTest, APathTooLongForTheRequestIsRefusedNotCut)
{
    const std::string prefix = "Korvo/";
    struct sCase
    {
        size_t mRemotePathLength;
        bool mLocalIsMaster;
        bool mQueued;
    };
    const sCase cases[] = {
        {126, false, true}, {127, false, false}, {200, false, false}, {126, true, true}, {127, true, false},
    };
    for (const sCase& c : cases) {
        mRequests.Clear();
        const std::string objectName(c.mRemotePathLength - prefix.size(), 'x');
        mSystem.Log().Clear();
        LinkOne("/", c.mLocalIsMaster, objectName, true);
        ASSERT_EQ(mRequests.Size(), c.mQueued ? 1u : 0u) << c.mRemotePathLength;
        EXPECT_EQ(mSystem.Log().HasError("Path name refused"), !c.mQueued);
        if (c.mQueued) {
            EXPECT_EQ(c.mLocalIsMaster ? mRequests[0].Destination() : mRequests[0].Source(), prefix + objectName);
        }
    }
}

TEST_F(RemoteParameterLinkTest, AFormatTakesTheOneBasedNumber)
{
    const std::pair<int, std::string> cases[] = {
        {0, "Dynamics Unit 01"}, {15, "Dynamics Unit 16"}, {99, "Dynamics Unit 100"}};
    for (const auto& c : cases) {
        mRequests.Clear();
        cScriptedArea area([&](cScriptedArea& self) {
            sParameterLinkingCommand command = self.MakeLinkCommand(255, 0);
            self.CreateSourceAndDestForLinkParam("Dynamics Unit %02d", command, c.first, true);
            self.QueueLinkRange(command, 0x1000, 0x1002);
            self.QueueLinks(command, {0x1008, 0x1007}, false);
        });
        area.SetLinkRequestRecorder(mRequests.Recorder());
        area.CreateAssignments("Korvo/", "/", false);
        ASSERT_EQ(mRequests.Size(), 5u);
        EXPECT_EQ(mRequests[0].Destination(), c.second);
        const UWORD expected[] = {0x1000, 0x1001, 0x1002, 0x1008, 0x1007};
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(mRequests[i].mCommand.mSourceParam, expected[i]);
            EXPECT_EQ(mRequests[i].mBidirectional, i < 3);
            EXPECT_EQ(mRequests[i].mCommand.mSync, 255);
        }
    }
}

TEST_F(RemoteParameterLinkTest, ANameTooLongForItsFormatIsRefusedNotCut)
{
    const std::string format = std::string(70, 'x') + " %02d";
    cScriptedArea area([&](cScriptedArea& self) {
        sParameterLinkingCommand command = self.MakeLinkCommand(1, 0);
        self.CreateSourceAndDestForLinkParam(format.c_str(), command, 0, true);
        self.QueueLink(command, 0x1000);
    });
    area.SetLinkRequestRecorder(mRequests.Recorder());
    area.CreateAssignments("Korvo/", "/", false);
    EXPECT_EQ(mRequests.Size(), 0u);
    EXPECT_TRUE(mSystem.Log().HasError("too long"));
}

TEST_F(RemoteParameterLinkTest, RequestsGoToTheSystemBuilderWhichCountsThem)
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    ASSERT_NE(builder, nullptr);
    const ULONG before = builder->GetLinksRequested();
    cScriptedArea area([](cScriptedArea& self) {
        sParameterLinkingCommand command = self.MakeLinkCommand(1, 0);
        self.CreateSourceAndDestForLinkParam("Input Mixer", command, true);
        self.QueueLinkRange(command, 0x3000, 0x3009);
        self.CreateSourceAndDestForLinkParam("Surface Dimmer", command, false);
        self.QueueLink(command, 0x1000);
    });
    {
        cMessagesPollLocker locker;
        area.CreateAssignments("Korvo/", "/", false);
    }
    EXPECT_EQ(builder->GetLinksRequested() - before, 10u);
    EXPECT_EQ(area.GetLinkRequestCount(), 10u);
    EXPECT_TRUE(builder->IsBusy());
    builder->AbortAllLinksAndExitbusy();
}

// A surface connection queues about 70000 requests at once; the connection learns from the
// queue's count whether the builder still has some to make.
TEST_F(RemoteParameterLinkTest, AConnectionsWorthOfRequestsStaysCountedAsQueued)
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    ASSERT_NE(builder, nullptr);
    constexpr ULONG kRequests = 70000;
    cScriptedArea area([](cScriptedArea& self) {
        sParameterLinkingCommand command = self.MakeLinkCommand(1, 0);
        self.CreateSourceAndDestForLinkParam("Input Mixer", command, true);
        for (ULONG i = 0; i < kRequests; ++i)
            self.QueueLink(command, UWORD(0x1000 + i % 0x1000));
    });
    {
        cMessagesPollLocker locker;
        area.CreateAssignments("Korvo/", "/", false);
    }
    EXPECT_EQ(builder->GetLinksQueued(), kRequests);
    builder->AbortAllLinksAndExitbusy();
    EXPECT_EQ(builder->GetLinksQueued(), 0u);
}

TEST(RemoteParameterLinkManagerTest, WithoutLocalSidesTheSwitchesDoNothing)
{
    cKVNetTestSystem system;
    cRecordedLinkRequests requests;
    cRemoteParameterLinkManager manager(nullptr);
    manager.SetLinkRequestRecorder(requests.Recorder());
    manager.CreateAssignments("Korvo/", "/", false, true);
    manager.ReEnableSurpressedLocalLinks();
    manager.ReEnableSurpressedSurfaceLinks();
    EXPECT_EQ(manager.GetLinkRequestCount(), requests.Size());
}

// The rack's configuration reports arrive on the syscall thread while a configuration pass
// runs on the main thread.
TEST(RemoteParameterLinkManagerTest, AConfigurationPassReadsTheConfigurationTheSyscallThreadStores)
{
    cKVNetTestSystem system;
    cDiscovery::Instance()->Connect("", nullptr, false);
    const UWORD discovery = cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetHandle();
    cRemoteParameterLinkManager manager(nullptr);
    size_t requests = 0;
    manager.SetLinkRequestRecorder([&requests](const sParameterLinkingCommand&, bool) { ++requests; });
    system.StartSyscallThread();

    std::atomic<bool> reporting{true};
    std::thread rack([&] {
        for (int report = 0; reporting.load(); ++report) {
            sMixerConfigurationSettings mixer = {};
            mixer.mNumberOfMonoGroups = UBYTE(2 + report % 2 * 2);
            mixer.mNumberOfMonoAuxes = 4;
            mixer.mMainMixMode = MAIN_MIX_MODE_LR;
            mixer.mNumberOfPAFLs = 2;
            cKVNetMessage message(UWORD(sMixerConfigurationSettings::GetKVNetMessageLength() + 1));
            mixer.PackKVNetMessage(message, 0);
            message.mConnectionId = LOCAL_CONNECTION_ID;
            message.mDestination = discovery;
            message.mSource = INVALID_HANDLE;
            message.mMethod = cStageBoxDiscoveryObjectBase::kMixerConfiguration;
            SyscallSendMessage(message);
            system.WaitUntilIdle();
        }
    });
    for (int change = 0; change < 10; ++change) {
        manager.RemoveMixerConfigDependentAssignments();
        manager.CreateMixerConfigDependentAssignments();
    }
    reporting = false;
    rack.join();
    system.StopThreads();
    cDiscovery::DeleteInstance();
    EXPECT_GT(requests, 0u);
}

} // namespace
