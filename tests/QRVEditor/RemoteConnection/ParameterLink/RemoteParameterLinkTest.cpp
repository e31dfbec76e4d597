#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLink.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkManager.h"
#include "tests/QRVEditor/RemoteConnection/ParameterLink/RecordedLinkRequests.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <functional>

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

} // namespace
