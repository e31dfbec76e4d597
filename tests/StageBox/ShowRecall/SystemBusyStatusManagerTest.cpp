#include "StageBox/Core/ShowRecall/SystemBusyStatusManager.h"

#include "KVNet/Core/KVNetMethods.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class SystemBusyStatusManagerTest : public ::testing::Test
{
protected:
    SystemBusyStatusManagerTest()
    {
        mManager = std::make_unique<cSystemBusyStatusManager>();
        mListener = std::make_unique<cRecordingNetObject>("Busy Client", 4);
        mSystem.DeliverAll();
        AddListener(mSystem, *mManager, PARAMETER_BASE + 1, *mListener, PARAMETER_BASE + 0, false);
    }
    ~SystemBusyStatusManagerTest() override
    {
        mListener.reset();
        mManager.reset();
    }

    std::vector<std::vector<UBYTE>> Statuses() const
    {
        std::vector<std::vector<UBYTE>> statuses;
        for (const cKVNetMessage& message : mListener->ReceivedWithMethod(PARAMETER_BASE + 0))
            statuses.push_back(PayloadOf(message));
        return statuses;
    }
    // A system builder's report arriving from another unit's connection.
    void ReportFrom(UWORD connectionId, UBYTE busy, UBYTE kind)
    {
        cKVNetMessage message(2);
        message.mConnectionId = connectionId;
        message.mDestination = mManager->GetHandle();
        message.mSource = 0x20;
        message.mMethod = PARAMETER_BASE + 0;
        message.SetDataBufferUBYTE(busy, 0);
        message.SetDataBufferUBYTE(kind, 1);
        mManager->EntrypointMessage(message);
        mSystem.DeliverAll();
    }

    cKVNetTestSystem mSystem{false};
    std::unique_ptr<cSystemBusyStatusManager> mManager;
    std::unique_ptr<cRecordingNetObject> mListener;
};

TEST_F(SystemBusyStatusManagerTest, AHoldOf50TicksKeepsTheSystemBusyOneSecond)
{
    mSystem.Tick(2);
    ASSERT_TRUE(mManager->IsRestingFromTicks()) << "no hold, no ticks";
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 2, {0, 50});
    EXPECT_EQ(Statuses(), (std::vector<std::vector<UBYTE>>{{0, 1}}));
    mSystem.Tick(10);
    // A shorter hold during it changes nothing.
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 2, {0, 20});
    mSystem.Tick(39);
    EXPECT_TRUE(mManager->IsSystemBusy());
    EXPECT_EQ(Statuses().size(), 1u);
    mSystem.Tick(1);
    EXPECT_FALSE(mManager->IsSystemBusy());
    mSystem.Tick(5);
    EXPECT_EQ(Statuses(), (std::vector<std::vector<UBYTE>>{{0, 1}, {0, 0}}));
    EXPECT_TRUE(mManager->IsRestingFromTicks());
}

TEST_F(SystemBusyStatusManagerTest, BuildersReportTheirBusyStateByConnection)
{
    struct sCase
    {
        UWORD mConnection;
        UBYTE mBusy;
        UBYTE mKind;
        std::vector<UBYTE> mStatus;
    };
    // A unit that reports device kind 0 is neither counted nor listed.
    const sCase cases[] = {
        {0, 1, 2, {1, 1, 0, 1, 2}},
        {7, 1, 0, {1, 1, 0, 1, 2}},
        {5, 1, 3, {2, 1, 0, 1, 2, 5, 1, 3}},
        {0, 0, 2, {2, 1, 0, 0, 2, 5, 1, 3}},
        {5, 0, 3, {2, 0, 0, 0, 2, 5, 0, 3}},
    };
    for (const sCase& c : cases) {
        mListener->ClearReceived();
        ReportFrom(c.mConnection, c.mBusy, c.mKind);
        EXPECT_EQ(Statuses(), std::vector<std::vector<UBYTE>>{c.mStatus}) << c.mConnection;
    }
    ReportFrom(71, 1, 1);
    EXPECT_TRUE(mSystem.Log().HasError("which no unit has"));
}

TEST_F(SystemBusyStatusManagerTest, LosingABusyUnitClearsItAtOnce)
{
    ReportFrom(5, 1, 3);
    ReportFrom(6, 0, 4);
    mListener->ClearReceived();
    mManager->ConnectionTerminated(6, true);
    mSystem.DeliverAll();
    EXPECT_TRUE(Statuses().empty());
    mManager->ConnectionTerminated(5, true);
    mSystem.DeliverAll();
    EXPECT_EQ(Statuses(), (std::vector<std::vector<UBYTE>>{{1, 0, 6, 0, 4}}));
    EXPECT_FALSE(mManager->IsSystemBusy());
}

TEST_F(SystemBusyStatusManagerTest, AnotherUnitsStatusIsRelayedWhenWellFormed)
{
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 1, {1, 1, 9, 1, 2});
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 1, {2, 1, 9, 1, 2});
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 1, {});
    EXPECT_EQ(Statuses(), (std::vector<std::vector<UBYTE>>{{1, 1, 9, 1, 2}}));
    EXPECT_FALSE(mManager->IsSystemBusy());
}

TEST_F(SystemBusyStatusManagerTest, NewLinksLearnTheStatusAndTheHold)
{
    ReportFrom(0, 1, 2);
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 2, {0x01, 0x2C});
    cRecordingNetObject client("Late Busy Client", 4);
    mSystem.DeliverAll();
    AddListener(mSystem, *mManager, PARAMETER_BASE + 1, client, PARAMETER_BASE + 0, true);
    AddListener(mSystem, *mManager, PARAMETER_BASE + 2, client, PARAMETER_BASE + 1, true);
    ASSERT_EQ(client.ReceivedWithMethod(PARAMETER_BASE + 0).size(), 1u);
    EXPECT_EQ(PayloadOf(client.ReceivedWithMethod(PARAMETER_BASE + 0)[0]), (std::vector<UBYTE>{1, 1, 0, 1, 2}));
    ASSERT_EQ(client.ReceivedWithMethod(PARAMETER_BASE + 1).size(), 1u);
    EXPECT_EQ(PayloadOf(client.ReceivedWithMethod(PARAMETER_BASE + 1)[0]), (std::vector<UBYTE>{0x01, 0x2C}));
}

// While the editor is connected to a live system, its manager's hold and the live manager's are
// linked both ways, and the link's synchronisation sends the live hold: the clients of this hold
// are told the shared hold then, grown or not, and never the manager it came from. A client's own
// hold request reaches no other client, and once the managers' link is gone, neither does the
// other manager's.
TEST_F(SystemBusyStatusManagerTest, TheLinkedManagersHoldReachesTheClientsOfTheHold)
{
    constexpr UWORD kHold = PARAMETER_BASE + 2;
    constexpr UWORD kClientHold = PARAMETER_BASE + 1;
    cRecordingNetObject liveManager("Live Busy Manager", 3);
    cRecordingNetObject client("Hold Client", 2);
    mSystem.DeliverAll();
    AddListener(mSystem, *mManager, kHold, client, kClientHold, false);
    AddListener(mSystem, *mManager, kHold, liveManager, kHold, false);
    const auto clientHolds = [&client] {
        std::vector<std::vector<UBYTE>> holds;
        for (const cKVNetMessage& message : client.ReceivedWithMethod(kClientHold))
            holds.push_back(PayloadOf(message));
        client.ClearReceived();
        return holds;
    };

    struct sCase
    {
        UWORD mLiveHold;
        std::vector<UBYTE> mToldHold;
        bool mStatusInformed;
    };
    const sCase cases[] = {
        {0, {0, 0}, false},
        {40, {0, 40}, true},
        {10, {0, 40}, false},
    };
    for (const sCase& c : cases) {
        mListener->ClearReceived();
        PostToObject(mSystem, *mManager, kHold, WordBytes(c.mLiveHold), liveManager.GetHandle());
        EXPECT_EQ(clientHolds(), std::vector<std::vector<UBYTE>>{c.mToldHold}) << c.mLiveHold;
        EXPECT_EQ(Statuses().size(), c.mStatusInformed ? 1u : 0u) << c.mLiveHold;
    }
    EXPECT_TRUE(liveManager.ReceivedWithMethod(kHold).empty());

    PostToObject(mSystem, *mManager, kHold, WordBytes(150), client.GetHandle());
    EXPECT_EQ(mManager->GetHoldCount(), 150);
    EXPECT_TRUE(clientHolds().empty());

    cKVNetMessage unlink;
    sInformListEntry entry;
    entry.mHandle = liveManager.GetHandle();
    entry.mDestinationMethod = kHold;
    entry.mSourceMethod = kHold;
    MakeInformListRequest(unlink, M_OBJECT_REMOVE_FROM_INFORM_LIST, LOCAL_CONNECTION_ID, mManager->GetHandle(),
                          liveManager.GetHandle(), entry);
    SyscallSendMessage(unlink);
    mSystem.DeliverAll();
    PostToObject(mSystem, *mManager, kHold, WordBytes(0), liveManager.GetHandle());
    EXPECT_TRUE(clientHolds().empty());
}

} // namespace
