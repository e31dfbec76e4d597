#include "QRVEditor/RemoteConnectionProgramSides.h"

#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/OptionCards/VeloxStatus.h"
#include "QRVCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QRVCommon/TouchScreen/SceneClients/SystemBusyStatusClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "StageBox/Core/ShowRecall/ShowRecallActivationManager.h"
#include "StageBox/Core/Hardware/PSUStatusMonitor.h"
#include "StageBox/Core/Users/LastShowRecalledManager.h"
#include "StageBox/Core/Root/RKBox.h"
#include "Surface/Core/Services/SurfaceStatusDrivers.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "tests/QRVCommon/TouchScreen/UIManagers/HolderOnOfflineSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace {

// What the editor's pass gives a connection's busy and show steps, on the editor's offline rack
// and surface with the pass's busy and show-recall managers beside them, as the launcher makes
// them, and the touch screen's clients of the UI manager holder.
class RemoteConnectionProgramSidesTest : public ::testing::Test, protected cHolderOnOfflineSystem
{
protected:
    RemoteConnectionProgramSidesTest()
    {
        Holder().InitialEnquiryComplete();
        Settle();
    }

    const cRemoteConnectionServicesAdapter::sProgramSides mSides = EditorRemoteConnectionSides();
};

TEST_F(RemoteConnectionProgramSidesTest, EnteringTheBusyStateHoldsTheRacksBusyManager)
{
    ASSERT_NE(Holder().GetSystemBusyStatusClient(), nullptr);
    EXPECT_FALSE(mSides.mIsSystemBusy(false));
    EXPECT_FALSE(mSides.mIsSystemBusy(true));
    EXPECT_EQ(mBusy->GetHoldCount(), 0);

    mSides.mEnterSystemBusy();
    Settle();
    EXPECT_GT(mBusy->GetHoldCount(), 0) << "the busy client's hold reached the manager";
    EXPECT_TRUE(mBusy->IsSystemBusy());
    EXPECT_TRUE(mSides.mIsSystemBusy(false));
}

// The busy step waits for the show recall handshake with the live system: pushing, until the
// live system has granted this editor's request and is ready; pulling, while a recall is under
// way there.
TEST_F(RemoteConnectionProgramSidesTest, TheShowRecallHandshakeKeepsTheBusyStepWaiting)
{
    {
        cMessagesPollLocker lock;
        mActivation->SetEditorMode(true, "Live Rack/", true);
    }
    // No live system answers here: its links would be looked for without end.
    gSystemBuilder->AbortAllLinksAndExitbusy();
    Settle();
    EXPECT_TRUE(mSides.mIsSystemBusy(true)) << "the master handshake is not done";
    EXPECT_FALSE(mSides.mIsSystemBusy(false)) << "no recall under way on the live system";

    // The live system's pending recall: the request is granted and the live system is ready.
    PostToObject(mRack.System(), *mActivation, PARAMETER_BASE + 5, {1});
    PostToObject(mRack.System(), *mActivation, PARAMETER_BASE + 8, {1});
    PostToObject(mRack.System(), *mActivation, PARAMETER_BASE + 9, {});
    EXPECT_FALSE(mSides.mIsSystemBusy(true));
    EXPECT_TRUE(mSides.mIsSystemBusy(false)) << "pulling waits for the recall under way";
    {
        cMessagesPollLocker lock;
        mActivation->SetEditorMode(false, "", false);
    }
    EXPECT_FALSE(mSides.mIsSystemBusy(false));
}

// Pushing is a show recall on the live system that the editor asks for itself: nothing on the
// live system starts one. The live rack's manager is stood in for by an object linked as the
// builder links the live manager: it takes the requests, and the test answers as the live
// manager does.
TEST_F(RemoteConnectionProgramSidesTest, PushingAsksTheLiveSystemOnceForTheRecallItWaitsFor)
{
    cRecordingNetObject live("Live Show Recall Activation Manager", 10);
    {
        cMessagesPollLocker lock;
        mActivation->SetEditorMode(true, "Live Rack/", true);
    }
    gSystemBuilder->AbortAllLinksAndExitbusy();
    AddListener(mRack.System(), *mActivation, PARAMETER_BASE + 8, live, PARAMETER_BASE, false);
    Settle();
    EXPECT_TRUE(mSides.mIsSystemBusy(true)) << "nothing granted yet";

    for (int ask = 0; ask < 2; ++ask) {
        cMessagesPollLocker lock;
        mActivation->AskLiveSystemAsMaster();
    }
    Settle();
    const std::vector<cKVNetMessage> requests = live.ReceivedWithMethod(PARAMETER_BASE);
    ASSERT_EQ(requests.size(), 1u) << "a second request would be refused while the first is active";
    EXPECT_EQ(requests[0].GetDataBufferUWORD(0), PARAMETER_BASE + 8) << "answered on 0x1008";

    // The live manager grants it, and, once its followers are ready, says so.
    PostToObject(mRack.System(), *mActivation, PARAMETER_BASE + 8, {1});
    EXPECT_TRUE(mSides.mIsSystemBusy(true)) << "granted, not ready";
    PostToObject(mRack.System(), *mActivation, PARAMETER_BASE + 9, {});
    EXPECT_FALSE(mSides.mIsSystemBusy(true));
    // A live pending recall after that asks nothing more.
    PostToObject(mRack.System(), *mActivation, PARAMETER_BASE + 5, {1});
    Settle();
    EXPECT_EQ(live.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    {
        cMessagesPollLocker lock;
        mActivation->SetEditorMode(false, "", false);
    }
}

// The show-complete message goes to what is linked to the surface's show file manager, the
// touch screen's show client among them, naming the editor's show when pushing and the show
// last recalled on the rack when pulling.
TEST_F(RemoteConnectionProgramSidesTest, TheShowCompleteMessageNamesTheConnectionsShow)
{
    cShowManagerClient* client = Holder().GetShowManagerClient();
    ASSERT_NE(client, nullptr);
    ASSERT_TRUE(client->IsFileManagerFound());
    QSignalSpy recalled(client, &cShowManagerClient::ShowRecalled);
    QSignalSpy complete(client, &cShowManagerClient::ShowRecallComplete);

    mSides.mSendShowComplete(true);
    Settle();
    ASSERT_EQ(recalled.count(), 1);
    EXPECT_EQ(recalled.at(0).at(0).toString(), "Orvex Vantor");
    ASSERT_EQ(complete.count(), 1);
    EXPECT_EQ(complete.at(0).at(0).value<UBYTE>(), cShowFileManager::RECALL_COMPLETE);
    EXPECT_EQ(mSurface->GetShowFileManager()->GetLastShowRecalled(), QString())
        << "the manager's own last recalled show stays";

    // The rack's last recalled show, as the live system's link sets it.
    const std::vector<UBYTE> liveShow{'L', 'i', 'v', 'e', ' ', 'S', 'h', 'o', 'w', 0};
    PostToObject(mRack.System(), *mRack.Root().GetLastShowRecalledManager(), PARAMETER_BASE + 1, liveShow);
    mSides.mSendShowComplete(false);
    Settle();
    ASSERT_EQ(recalled.count(), 2);
    EXPECT_EQ(recalled.at(1).at(0).toString(), "Live Show");
}

// After a connection the rack's and surface's power and link flags, which mirrored the live
// units', go back to the editor's idle hardware: no supply good and no link up.
TEST_F(RemoteConnectionProgramSidesTest, TheLiveUnitsPowerAndLinkFlagsGoBackToTheEditorsOwn)
{
    const auto find = [](const char* name) { return gRegistryRouter->FindObjectByName(name); };
    auto* rackPower = dynamic_cast<cPSUStatusMonitor*>(find("Korvo PSU Status"));
    auto* rackLink = dynamic_cast<cVeloxStatus*>(find("Korvo Velox Status"));
    auto* surfacePower = dynamic_cast<cSurfacePSUStatusMonitorNetObject*>(find("Surface PSU Status"));
    auto* surfaceLink = dynamic_cast<cVeloxStatus*>(find("Surface Velox Status"));
    ASSERT_TRUE(rackPower != nullptr && rackLink != nullptr && surfacePower != nullptr && surfaceLink != nullptr);
    // As the live units' links set them.
    for (cNetObject* object : std::initializer_list<cNetObject*>{rackPower, rackLink, surfacePower, surfaceLink}) {
        for (UWORD parameter : {PARAMETER_BASE, UWORD(PARAMETER_BASE + 1)})
            PostToObject(mRack.System(), *object, parameter, {1});
    }
    Settle();
    ASSERT_TRUE(rackPower->GetStatus(0) == 1 && rackPower->GetStatus(1) == 1);
    ASSERT_TRUE(rackLink->IsLinkAUp() && rackLink->IsLinkBUp());
    ASSERT_TRUE(surfacePower->IsPowerGood(0) && surfacePower->IsPowerGood(1));
    ASSERT_TRUE(surfaceLink->IsLinkAUp() && surfaceLink->IsLinkBUp());

    mSides.mRestoreHardwareStatuses();
    Settle();
    EXPECT_EQ(rackPower->GetStatus(0), 0);
    EXPECT_EQ(rackPower->GetStatus(1), 0);
    EXPECT_FALSE(rackLink->IsLinkAUp() || rackLink->IsLinkBUp());
    EXPECT_FALSE(surfacePower->IsPowerGood(0) || surfacePower->IsPowerGood(1));
    EXPECT_FALSE(surfaceLink->IsLinkAUp() || surfaceLink->IsLinkBUp());
}

} // namespace
