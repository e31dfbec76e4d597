#include "QRVCommon/TouchScreen/SceneClients/SystemBusyStatusClient.h"
#include "tests/QRVCommon/TouchScreen/SceneClients/RackManagerStandIn.h"
#include "tests/support/KVNetTestSystem.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr UWORD kManagerReport = 0x1001;
constexpr UWORD kManagerManualBusy = 0x1002;

class cSystemBusyStatusClientTest : public ::testing::Test
{
protected:
    cSystemBusyStatusClientTest()
    {
        mClient.CreateAssignments("");
        mSystem.DeliverAll();
    }

    void Report(std::initializer_list<UBYTE> bytes)
    {
        mManager.Publish(kManagerReport, bytes);
        mSystem.DeliverAll();
    }
    // Waits for the shown state to turn idle; the milliseconds it took, or -1.
    int MillisecondsUntilIdle(int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        if (!mSystem.RunUntil([&] { return !mClient.GetSystemBusy(); }, timeoutMs))
            return -1;
        return int(timer.elapsed());
    }

    cKVNetTestSystem mSystem;
    cRackManagerStandIn mManager{cSystemBusyStatusClient::kManagerName, 3};
    cSystemBusyStatusClient mClient;
    QSignalSpy mChanged{&mClient, &cSystemBusyStatusClient::SystemBusyChanged};
    QSignalSpy mUpdated{&mClient, &cSystemBusyStatusClient::SystemBusyStatesUpdated};
};

TEST_F(cSystemBusyStatusClientTest, ReportedBusyShowsAtOnceAndEndsASecondAfterTheIdleReport)
{
    Report({1, 1, 7, 1, 3});
    ASSERT_EQ(mChanged.count(), 1);
    EXPECT_TRUE(mChanged.at(0).at(0).toBool());
    ASSERT_EQ(mClient.GetBusyStates().size(), 1);
    EXPECT_EQ(mClient.GetBusyStates()[0].mConnectionId, 7);
    EXPECT_TRUE(mClient.GetBusyStates()[0].mBusy);
    EXPECT_EQ(mClient.GetBusyStates()[0].mDeviceCode, 3U);

    Report({0, 0});
    EXPECT_TRUE(mClient.GetSystemBusy());
    const int idleAfter = MillisecondsUntilIdle(5000);
    EXPECT_GE(idleAfter, 900);
    EXPECT_LT(idleAfter, 3000);
    ASSERT_EQ(mChanged.count(), 2);
    EXPECT_FALSE(mChanged.at(1).at(0).toBool());
    EXPECT_EQ(mUpdated.count(), 2);
}

TEST_F(cSystemBusyStatusClientTest, BusyAgainWithinTheSecondCancelsTheExit)
{
    Report({0, 1});
    Report({0, 0});
    QTest::qWait(400);
    Report({0, 1});
    QTest::qWait(1200);
    EXPECT_TRUE(mClient.GetSystemBusy());
    EXPECT_EQ(mChanged.count(), 1);
}

TEST_F(cSystemBusyStatusClientTest, UserInterfaceBusyLastsFiveSecondsAndAsksTheManagerOnce)
{
    mClient.SetSystemBusy(true);
    mSystem.DeliverAll();
    EXPECT_TRUE(mClient.GetSystemBusy());
    const auto asked = mManager.ReceivedWithMethod(kManagerManualBusy);
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked[0].GetDataBufferUWORD(0), cSystemBusyStatusClient::kManualBusyTicks);

    const int idleAfter = MillisecondsUntilIdle(8000);
    EXPECT_GE(idleAfter, 4800);
    EXPECT_EQ(mChanged.count(), 2);
}

TEST_F(cSystemBusyStatusClientTest, NotBusyFromTheUserInterfaceWaitsForTheManagersIdleReport)
{
    Report({0, 1});
    mClient.SetSystemBusy(false);
    mSystem.DeliverAll();
    EXPECT_TRUE(mClient.GetSystemBusy());
    EXPECT_EQ(mManager.ReceivedWithMethod(kManagerManualBusy).size(), 1U);
    EXPECT_EQ(mChanged.count(), 1);
}

TEST_F(cSystemBusyStatusClientTest, EmptyAndMalformedReports)
{
    Report({2, 0, 1, 1, 0, 2, 0, 0});
    EXPECT_EQ(mClient.GetBusyStates().size(), 2);

    // Short reports and counts beyond the message are refused whole.
    Report({1});
    Report({3, 1, 1, 1, 0});
    EXPECT_TRUE(mSystem.Log().HasErrorEvents());
    EXPECT_EQ(mClient.GetBusyStates().size(), 2);
    EXPECT_FALSE(mClient.GetSystemBusy());

    Report({0, 0});
    EXPECT_TRUE(mClient.GetBusyStates().isEmpty());
    EXPECT_EQ(mUpdated.count(), 2);
    EXPECT_EQ(mChanged.count(), 0);
}

TEST_F(cSystemBusyStatusClientTest, ManualCountOfZeroIsAnnouncedAndLeavesTheStateIdle)
{
    QSignalSpy manual(&mClient, &cSystemBusyStatusClient::ManualEnterBusy);
    mManager.Publish(kManagerManualBusy, {0, 0});
    mSystem.DeliverAll();
    EXPECT_EQ(manual.count(), 1);
    EXPECT_FALSE(mClient.GetSystemBusy());

    mManager.Publish(kManagerManualBusy, {0, 4});
    mSystem.DeliverAll();
    EXPECT_EQ(manual.count(), 2);
    EXPECT_TRUE(mClient.GetSystemBusy());
}

} // namespace
