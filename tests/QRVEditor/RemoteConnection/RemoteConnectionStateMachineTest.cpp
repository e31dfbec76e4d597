#include "tests/QRVEditor/RemoteConnection/RemoteConnectionStateMachineTest.h"

#include "QRVCommon/Encryption.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

TEST_F(RemoteConnectionStateMachine, ARackAloneGoesThroughEveryStepToConnected)
{
    mServices.mBusyPolls = 2;
    ConnectRackAlone("Connected");
    const std::vector<std::string> expected = {
        "Connecting", "ConnectingToUnit", "ConnectToHost", "ConnectoToStageBoxOnly", "StageBoxOnlyOk",
        "GettingOptionCards", "CheckingSystemSetup", "GettingUserProfiles", "SelectingUser", "CheckingPassword",
        "SyncingSystemBusy", "SyncingScenes", "SyncingMixerConfig", "SyncingInputConfig",
        "CreatingVirtualToRemoteParameterLinks", "LogInUser", "Connected"};
    EXPECT_EQ(mEntered, expected);
    EXPECT_EQ(mConnectionStates, (std::vector<int>{M::CONNECTION_STATE_CONNECTING, M::CONNECTION_STATE_CONNECTED}));
    EXPECT_TRUE(mServices.mAcceptFirstReport) << "a rack alone completes on its first report";
    EXPECT_EQ(mServices.mOptionCardPrefixes, QList<std::string>{"10.0.0.7/"});
    EXPECT_EQ(mServices.mProfilePrefix, "10.0.0.7/");
    EXPECT_EQ(mServices.mBusyPrefix, "10.0.0.7/");
    EXPECT_TRUE(mServices.mEnteredBusy);
    EXPECT_EQ(mServices.mFirstScenesRemaining, 500);
    EXPECT_EQ(mServices.mSceneRackPrefix, "10.0.0.7/");
    EXPECT_EQ(mServices.mLinkPrefixes, (std::vector<std::string>{"10.0.0.7/", "/"}));
    EXPECT_EQ(mServices.mLinkManagersMade, 1);
    EXPECT_EQ(mServices.mShowCompletes, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(mServices.mOffline.isNull()) << "an equal set-up releases its offline model at once";
    EXPECT_EQ(mManager.GetSelectedUser(), 0) << "only the administrator is active";
    QString liveName;
    QString liveAddress;
    ASSERT_TRUE(mManager.GetLiveRackIdentity(liveName, liveAddress));
    EXPECT_EQ(liveName, QStringLiteral("Stage Rack"));
    EXPECT_EQ(liveAddress, QStringLiteral("10.0.0.7"));

    // A lost surface keeps the rack's connection; losing the rack ends it.
    Q_EMIT mManager.SurfaceLostCommsSignal();
    Q_EMIT mManager.SurfaceDisconnected();
    mSystem.RunUntil([] { return false; }, 50);
    EXPECT_EQ(mManager.GetCurrentStateName(), QLatin1String("Connected"));
    Q_EMIT mManager.StageBoxLostCommsSignal();
    EXPECT_TRUE(RunUntilState("Unconnected"));
    EXPECT_TRUE(Entered("Cleanup"));
    EXPECT_EQ(mServices.mLocalLinksReEnabled, 1);
    EXPECT_EQ(mManager.GetConnectionState(), M::CONNECTION_STATE_UNCONNECTED);
    EXPECT_FALSE(mManager.GetLiveRackIdentity(liveName, liveAddress)) << "the rack's discovery object is gone";
}

// Each failure report of the discovery objects, in the state it is made in: the reason it leaves
// and the way out through the clean-up.
struct sDiscoveryFailure
{
    const char* name;
    void (M::*report)();
    const char* reason;
};

class DiscoveryFailures : public RemoteConnectionStateMachine, public ::testing::WithParamInterface<sDiscoveryFailure>
{
};

TEST_P(DiscoveryFailures, EndInCleanupWithTheirReason)
{
    const sDiscoveryFailure& failure = GetParam();
    mManager.ConnectToUnit("Stage Rack", "10.0.0.7", false, M::CT_STAGEBOX_ONLY);
    ASSERT_TRUE(RunUntilState("ConnectoToStageBoxOnly"));
    (mManager.*failure.report)();
    ASSERT_TRUE(RunUntilState("Unconnected"));
    EXPECT_TRUE(Entered("StageBoxOnlyFail"));
    EXPECT_TRUE(Entered("Cleanup"));
    EXPECT_EQ(mManager.GetConnectionFailureReason(), QString::fromUtf8(failure.reason));
    // The connection state reads "connecting" through the whole clean-up.
    EXPECT_EQ(mConnectionStates, (std::vector<int>{M::CONNECTION_STATE_CONNECTING, M::CONNECTION_STATE_UNCONNECTED}));
}

INSTANTIATE_TEST_SUITE_P(
    RemoteConnection, DiscoveryFailures,
    ::testing::Values(sDiscoveryFailure{"Timeout", &M::StageBoxConnectionTimeout, ""},
                      sDiscoveryFailure{"VersionMismatch", &M::StageBoxVersionMissmatch, "Korvo version mismatch"},
                      sDiscoveryFailure{"UnitTypeInvalid", &M::StageBoxUnitTypeInvalid, "Korvo unit type invalid"}),
    [](const ::testing::TestParamInfo<sDiscoveryFailure>& info) { return std::string(info.param.name); });

TEST_F(RemoteConnectionStateMachine, AnotherEditorOrAFailedUnitIsRefused)
{
    struct sCase
    {
        M::eConnectionType type;
        const char* discoveryObject;
        const char* unitName;
        UBYTE bootStatus;
        const char* reason;
    };
    const sCase cases[] = {
        {M::CT_SURFACE_AND_STAGEBOX, M::kRemoteSurfaceDiscoveryName, "QRV Editor", 0, "Cannot connect to another Vantor"},
        {M::CT_SURFACE_AND_STAGEBOX, M::kRemoteSurfaceDiscoveryName, "Desk", 2, "Surface hardware failure"},
        {M::CT_STAGEBOX_ONLY, M::kRemoteStageBoxDiscoveryName, "QRV Editor", 0,
         "Cannot connect to a Surface which\nis connected to a Vantor"},
        {M::CT_STAGEBOX_ONLY, M::kRemoteStageBoxDiscoveryName, "Rack", 1, "Korvo hardware failure"},
    };
    for (const sCase& test : cases) {
        SCOPED_TRACE(test.reason);
        mManager.ConnectToUnit("Unit", "10.0.0.9", false, test.type);
        ASSERT_TRUE(RunUntilState(test.type == M::CT_STAGEBOX_ONLY ? "ConnectoToStageBoxOnly"
                                                                   : "ConnectToSurfaceAndStageBox"));
        AnswerAsLiveUnit(test.discoveryObject, test.unitName, test.bootStatus);
        if (test.type == M::CT_STAGEBOX_ONLY)
            mManager.StageBoxInitialEnquiryComplete();
        else
            mManager.SurfaceInitialEnquiryComplete();
        ASSERT_TRUE(RunUntilState("Unconnected"));
        EXPECT_EQ(mManager.GetConnectionFailureReason(), QString::fromUtf8(test.reason));
    }
}

TEST_F(RemoteConnectionStateMachine, ASurfaceNamesItsRackOrFailsAfterItsRetries)
{
    // Nothing names the rack: 50 retries 200 ms apart, then the attempt fails.
    mManager.ConnectToUnit("Front Of House", "10.0.0.9", true, M::CT_SURFACE_AND_STAGEBOX);
    ASSERT_TRUE(RunUntilState("ConnectToSurfaceAndStageBox"));
    EXPECT_EQ(mManager.GetSurfaceHost(), "10.0.0.9");
    EXPECT_EQ(mManager.GetStageBoxHost(), "");
    AnswerAsLiveUnit(M::kRemoteSurfaceDiscoveryName, "Front Of House");
    QElapsedTimer elapsed;
    elapsed.start();
    mManager.SurfaceInitialEnquiryComplete();
    ASSERT_TRUE(RunUntilState("ConnectToStageBox"));
    ASSERT_TRUE(RunUntilState("Unconnected", 20000));
    EXPECT_GE(elapsed.elapsed(), M::kRackHostRetries * M::kRetryIntervalMs);
    EXPECT_TRUE(Entered("Cleanup"));
    EXPECT_EQ(mManager.GetConnectionFailureReason(), QLatin1String("Failed to obtain Korvo hostname from Surface"));
}

TEST_F(RemoteConnectionStateMachine, TheRackIsTheOneTheSurfaceNames)
{
    struct sCase
    {
        UBYTE local;
        const char* named;
        const char* rackHost;
    };
    // A surface whose rack is inside it names the loopback address: the rack is at the surface.
    for (const sCase& test : {sCase{0, "10.0.0.3", "10.0.0.3"}, sCase{1, "", "10.0.0.9"}}) {
        SCOPED_TRACE(test.rackHost);
        mManager.ConnectToUnit("Front Of House", "10.0.0.9", true, M::CT_UNKNOWN);
        ASSERT_TRUE(RunUntilState("ConnectToHost"));
        // The ping's answer: something listens at the typed address.
        Q_EMIT mManager.UnknownConnectionSignal();
        ASSERT_TRUE(RunUntilState("ConnnectToUnknown"));
        AnswerAsLiveUnit(M::kRemoteSurfaceDiscoveryName, "Front Of House");
        mManager.SurfaceInitialEnquiryComplete();
        ASSERT_TRUE(RunUntilState("ConnectToStageBox"));
        EXPECT_EQ(mManager.GetConnectionType(), M::CT_SURFACE_AND_STAGEBOX);
        const cNetObject* surface = gRegistryRouter.Load()->FindObjectByName(M::kRemoteSurfaceDiscoveryName);
        ASSERT_NE(surface, nullptr);
        std::vector<UBYTE> name = {0, test.local};
        name.insert(name.end(), test.named, test.named + std::strlen(test.named));
        name.resize(2 + 16, 0);
        cKVNetMessage message(UWORD(name.size()));
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = surface->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = cSurfaceDiscoveryObject::kStageBoxHostName;
        message.SetDataBufferBytes(name.data(), int(name.size()), 0);
        SyscallSendMessage(message);
        ASSERT_TRUE(mSystem.RunUntil([&] { return !mManager.GetStageBoxHost().empty(); }));
        EXPECT_EQ(mManager.GetStageBoxHost(), test.rackHost);
        EXPECT_NE(gRegistryRouter.Load()->FindObjectByName(M::kRemoteStageBoxDiscoveryName), nullptr);
        Q_EMIT mManager.UserCancelledConnectionAttemptSignal();
        ASSERT_TRUE(RunUntilState("Unconnected"));
    }
}

TEST_F(RemoteConnectionStateMachine, ATypedAddressWhereNothingListensFailsAfterThePing)
{
    // In the test's namespace nothing listens on the KVNet port of the loopback address, which
    // is pinged like any other typed address.
    QElapsedTimer elapsed;
    elapsed.start();
    mManager.ConnectToUnit("Custom", "127.0.0.1", false, M::CT_UNKNOWN);
    ASSERT_TRUE(RunUntilState("ConnectToHost"));
    ASSERT_TRUE(RunUntilState("Unconnected", 10000));
    EXPECT_GE(elapsed.elapsed(), M::kPingTimeoutMs);
    EXPECT_EQ(mManager.GetConnectionFailureReason(), QLatin1String("Failed to discover remote unit"));
    EXPECT_EQ(mManager.GetSurfaceHost(), "");
    EXPECT_EQ(mManager.GetStageBoxHost(), "");
}

TEST_F(RemoteConnectionStateMachine, ATimerOfACancelledAttemptLeavesTheNextAlone)
{
    mManager.ConnectToUnit("Custom", "127.0.0.1", false, M::CT_UNKNOWN);
    ASSERT_TRUE(RunUntilState("ConnectToHost"));
    mSystem.RunUntil([] { return false; }, 20); // the ping is under way
    Q_EMIT mManager.UserCancelledConnectionAttemptSignal();
    ASSERT_TRUE(RunUntilState("Unconnected"));
    EXPECT_EQ(mManager.GetConnectionFailureReason(), QString()) << "a cancel gives no reason";

    mManager.ConnectToUnit("Stage Rack", "10.0.0.7", false, M::CT_STAGEBOX_ONLY);
    ASSERT_TRUE(RunUntilState("ConnectoToStageBoxOnly"));
    mSystem.RunUntil([] { return false; }, M::kPingTimeoutMs + 300);
    EXPECT_EQ(mManager.GetCurrentStateName(), QLatin1String("ConnectoToStageBoxOnly"));
    EXPECT_EQ(mManager.GetConnectionFailureReason(), QString());
    EXPECT_EQ(mManager.GetStageBoxHost(), "10.0.0.7");
}

TEST_F(RemoteConnectionStateMachine, ADifferentLiveSetupIsAdoptedOnlyWithPermission)
{
    mServices.mOfflineRack = UNIT_TYPE_NONE; // the discovery object reports no type here
    mServices.mLiveCards = {0, 0, 7, 4, 4};
    ConnectRackAlone("RequestingPermissionToReconfigure");
    EXPECT_EQ(mManager.GetOptionCardIds(), (QList<UBYTE>{0, 0, 7, 0, 0})) << "a rack alone leaves the surface's slots";

    Q_EMIT mManager.PermissionRefused();
    ASSERT_TRUE(RunUntilState("Unconnected"));
    EXPECT_EQ(mServices.mShowsStored, 0);
    EXPECT_EQ(mServices.mSetupsWritten, 0);

    ConnectRackAlone("RequestingPermissionToReconfigure");
    Q_EMIT mManager.PermissionGranted();
    ASSERT_TRUE(RunUntilState("ApplicationRestarting"));
    EXPECT_EQ(mServices.mShowsStored, 1);
    EXPECT_EQ(mServices.mOfflineCards, (QList<UBYTE>{0, 0, 7, 0, 0}));
    EXPECT_TRUE(mServices.mWrittenThroughModel) << "the model the set-up check read";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(mServices.mOffline.isNull()) << "released once the set-up is written";
    // The restart: the pass's objects go, the machine waits for the new pass.
    mManager.DeleteNetObjects();
    mSystem.RunUntil([] { return false; }, 50);
    EXPECT_EQ(mManager.GetCurrentStateName(), QLatin1String("ApplicationRestarting"));
    EXPECT_EQ(mManager.GetConnectionState(), M::CONNECTION_STATE_CONNECTING);
    mServices.mDeleteSucceeds = false; // a show left behind does not stop the connection
    Q_EMIT mManager.ApplicationRestartedSignal();
    ASSERT_TRUE(RunUntilState("RecreateStageBoxDiscoveryNetObject"));
    EXPECT_EQ(mServices.mShowsDeleted, 1);
    AnswerAsLiveUnit(M::kRemoteStageBoxDiscoveryName, "Stage Rack");
    mManager.StageBoxInitialEnquiryComplete();
    ASSERT_TRUE(RunUntilState("Connected"));
    EXPECT_EQ(std::count(mEntered.begin(), mEntered.end(), "CheckingSystemSetup"), 3)
        << "refused, granted, and the second check after the restart";
}

TEST_F(RemoteConnectionStateMachine, AFailedStoreOrARefusedSetupStopsBeforeTheRestart)
{
    mServices.mLiveCards = {0, 0, 7, 0, 0};
    mServices.mStoreSucceeds = false;
    ConnectRackAlone("RequestingPermissionToReconfigure");
    Q_EMIT mManager.PermissionGranted();
    ASSERT_TRUE(RunUntilState("Unconnected"));
    EXPECT_EQ(mManager.GetConnectionFailureReason(), QLatin1String("Failed to store the show \"Vantor Reconf\""));
    EXPECT_EQ(mServices.mSetupsWritten, 0);

    mServices.mStoreSucceeds = true;
    mServices.mAcceptSetup = false;
    ConnectRackAlone("RequestingPermissionToReconfigure");
    Q_EMIT mManager.PermissionGranted();
    ASSERT_TRUE(RunUntilState("Unconnected"));
    EXPECT_FALSE(Entered("ApplicationRestarted"));
    EXPECT_EQ(mServices.mOfflineCards, (QList<UBYTE>{0, 0, 0, 0, 0}));
}

TEST_F(RemoteConnectionStateMachine, AUserWithAPasswordIsAskedForIt)
{
    mServices.mLiveProfiles[0].SetEnabled(true);
    mServices.mLiveProfiles[9].SetEnabled(true);
    mServices.mLiveProfiles[9].SetPasswordValue(cEncryption::EncryptPassword("desk"));
    EXPECT_TRUE(mManager.GetActiveUsers().isEmpty()) << "no users before the profiles are read";
    ConnectRackAlone("SelectingUser");
    ASSERT_EQ(mManager.GetActiveUsers().size(), 2);
    EXPECT_EQ(mManager.GetActiveUsers().at(1).mUserID, 9);
    mManager.SetSelectedUser(10);
    mSystem.RunUntil([] { return false; }, 20);
    EXPECT_EQ(mManager.GetCurrentStateName(), QLatin1String("SelectingUser")) << "user 10 is out of range";
    mManager.SetSelectedUser(9);
    ASSERT_TRUE(RunUntilState("CheckingPassword"));
    EXPECT_FALSE(mManager.CheckPassword(QStringLiteral("Desk")));
    EXPECT_TRUE(mManager.CheckPassword(QStringLiteral("desk")));
    mManager.UserLoginResult(true);
    ASSERT_TRUE(RunUntilState("Connected"));
    EXPECT_EQ(mManager.GetSelectedUser(), 9);
    EXPECT_EQ(mServices.mLoggedInUsers, std::vector<UWORD>{9}) << "the chosen user, once linked";
    EXPECT_TRUE(mServices.mUsers.isNull()) << "the live profiles end with the password step";
    EXPECT_TRUE(mManager.GetActiveUsers().isEmpty()) << "the list ends with the login";

    Q_EMIT mManager.StageBoxLostCommsSignal();
    ASSERT_TRUE(RunUntilState("Unconnected"));
    EXPECT_EQ(mServices.mLoggedInUsers, (std::vector<UWORD>{9, 0})) << "the administrator once disconnected";
}

// With a busy client, the busy step looks at the busy state only once the client has been told
// it through the new links, then again every 100 ms while something is busy; a second report
// does not end the step twice.
TEST_F(RemoteConnectionStateMachine, TheBusyStepWaitsForTheBusyClientsReport)
{
    cFakeBusyReporter reporter;
    mServices.mBusyReporter = &reporter;
    mServices.mBusyPolls = 2;
    ConnectRackAlone("SyncingSystemBusy");
    mSystem.RunUntil([] { return false; }, 300);
    EXPECT_EQ(mManager.GetCurrentStateName(), QLatin1String("SyncingSystemBusy")) << "nothing reported yet";
    EXPECT_EQ(mServices.mBusyPolls, 2) << "not looked at before the report";
    Q_EMIT reporter.ManualEnterBusy();
    Q_EMIT reporter.ManualEnterBusy();
    ASSERT_TRUE(RunUntilState("Connected"));
    EXPECT_EQ(mServices.mBusyPolls, -1) << "busy twice, then free";
    EXPECT_TRUE(mServices.mEnteredBusy);
    EXPECT_EQ(std::count(mEntered.begin(), mEntered.end(), "SyncingScenes"), 1);
    mServices.mBusyReporter = nullptr;
}

// Once the units have answered, a step waits for the live system as long as it takes, and only
// a cancel ends it, with no reason.
TEST_F(RemoteConnectionStateMachine, AStepAfterTheUnitsAnswerWaitsUntilItIsAnsweredOrCancelled)
{
    mServices.mAnswerOptionCards = false;
    ConnectRackAlone("GettingOptionCards");
    EXPECT_FALSE(RunUntilState("Unconnected", 900));
    EXPECT_EQ(mManager.GetCurrentStateName(), QLatin1String("GettingOptionCards"));
    Q_EMIT mManager.UserCancelledConnectionAttemptSignal();
    ASSERT_TRUE(RunUntilState("Unconnected"));
    EXPECT_EQ(mManager.GetConnectionFailureReason(), QString());
}

TEST_F(RemoteConnectionStateMachine, OnlyTheLiveUnitsOwnHostEndsTheAttempt)
{
    mManager.ConnectToUnit("Stage Rack", "10.0.0.7", false, M::CT_STAGEBOX_ONLY);
    ASSERT_TRUE(RunUntilState("ConnectoToStageBoxOnly"));
    for (const char* other : {"", "10.0.0.70", "10.0.0.8"}) {
        QMetaObject::invokeMethod(&mManager, "HostLostComms", Q_ARG(UWORD, 3), Q_ARG(std::string, other));
        QMetaObject::invokeMethod(&mManager, "HostDisconnected", Q_ARG(UWORD, 3), Q_ARG(std::string, other));
    }
    mSystem.RunUntil([] { return false; }, 20);
    EXPECT_EQ(mManager.GetCurrentStateName(), QLatin1String("ConnectoToStageBoxOnly"));
    EXPECT_EQ(mManager.GetUnitName(), "Stage Rack");

    QMetaObject::invokeMethod(&mManager, "HostLostComms", Q_ARG(UWORD, 3), Q_ARG(std::string, "10.0.0.7"));
    ASSERT_TRUE(RunUntilState("Unconnected"));
    EXPECT_EQ(mManager.GetStageBoxHost(), "");
    EXPECT_EQ(mManager.GetUnitName(), "");
    EXPECT_EQ(mManager.GetConnectionFailureReason(), QString()) << "a lost unit leaves no reason of its own";
}

// The rack is lost, and no end of a connection gives up the links its mixer configuration's step
// queued: they would look for the rack until it came back, and the builder never be idle for the
// clean-up or the next attempt. The clean-up gives the lost rack's links up.
TEST_F(RemoteConnectionStateMachine, TheCleanupGivesUpTheLinksOfALostRack)
{
    mServices.mMixerLinksToRack = true;
    ConnectRackAlone("SyncingMixerConfig");
    ASSERT_TRUE(gSystemBuilder->IsBusy());
    QMetaObject::invokeMethod(&mManager, "HostLostComms", Q_ARG(UWORD, 3), Q_ARG(std::string, "10.0.0.7"));
    ASSERT_TRUE(RunUntilState("Unconnected", 5000)) << "in " << mManager.GetCurrentStateName().toStdString();
    EXPECT_FALSE(gSystemBuilder->IsBusy());
    EXPECT_EQ(gSystemBuilder->GetLinksQueued(), 0u);
}

TEST_F(RemoteConnectionStateMachine, LinkingWithoutProgressFailsAfterItsTicks)
{
    mServices.mUnanswerableLinks = 3;
    ConnectRackAlone("CreatingVirtualToRemoteParameterLinks");
    EXPECT_EQ(mManager.GetNumberOfLinksRequested(), 3u);
    std::vector<std::pair<int, int>> progress;
    QObject::connect(&mManager, &M::ParameterLinksMade, &mManager,
                     [&progress](int made, int requested) { progress.emplace_back(made, requested); });
    // The ticks, without waiting 35 s for them.
    for (int tick = 1; tick < M::kLinkStallTicks; ++tick)
        QMetaObject::invokeMethod(&mManager, "ConnectionTimerFired");
    EXPECT_EQ(mManager.GetConnectionFailureReason(), QString());
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), std::make_pair(0, 3));
    QMetaObject::invokeMethod(&mManager, "ConnectionTimerFired");
    EXPECT_EQ(mManager.GetConnectionFailureReason(), QLatin1String("Remote parameter linking has failed"));
    // The builder has set the link aside and is idle, so the clean-up need not wait for it.
    ASSERT_TRUE(mSystem.RunUntil([&] { return Entered("Cleanup"); }, 5000));
    EXPECT_EQ(mServices.mShowCompletes, 0) << "a failed linking announces no show";
}

// The live unit's connection ends while its links are queued: the builder drops them uncounted,
// and the next tick finds the queue empty with fewer requests processed than were made.
TEST_F(RemoteConnectionStateMachine, LinksDroppedWithTheirUnitEndTheAttemptAfterTheShowComplete)
{
    mServices.mUnanswerableLinks = 3;
    ConnectRackAlone("CreatingVirtualToRemoteParameterLinks");
    ASSERT_EQ(mManager.GetNumberOfLinksRequested(), 3u);
    gSystemBuilder->AbortAllLinksAndExitbusy();
    QMetaObject::invokeMethod(&mManager, "ConnectionTimerFired");
    EXPECT_EQ(mServices.mShowCompletes, 1);
    EXPECT_TRUE(mServices.mShowCompleteNamedAsEditor) << "pulling, the show is still named \"Orvex Vantor\"";
    ASSERT_TRUE(RunUntilState("Unconnected"));
    EXPECT_TRUE(Entered("Cleanup"));
    EXPECT_EQ(mManager.GetConnectionFailureReason(), QString());
}

} // namespace

#include "moc_RemoteConnectionStateMachineTest.cpp"
