#include "QRVCommon/TouchScreen/SceneClients/ShowRecallActivationClient.h"
#include "tests/QRVCommon/TouchScreen/SceneClients/RackManagerStandIn.h"
#include "tests/support/KVNetTestSystem.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

constexpr UWORD kManagerPending = 0x1002;
constexpr UWORD kManagerComplete = 0x1004;

class cShowRecallActivationClientTest : public ::testing::Test
{
protected:
    cShowRecallActivationClientTest()
    {
        mClient.CreateAssignments("");
        mSystem.DeliverAll();
    }

    void Announce(UWORD parameter, UBYTE value)
    {
        mManager.Publish(parameter, {value});
        mSystem.DeliverAll();
    }

    cKVNetTestSystem mSystem;
    cRackManagerStandIn mManager{cShowRecallActivationClient::kManagerName, 5};
    cShowRecallActivationClient mClient;
    QSignalSpy mPending{&mClient, &cShowRecallActivationClient::ShowRecallPending};
    QSignalSpy mComplete{&mClient, &cShowRecallActivationClient::ShowRecallComplete};
};

TEST_F(cShowRecallActivationClientTest, HandshakeAnnouncesAnswersOnceAndCompletes)
{
    Announce(kManagerPending, 1);
    // A repeated announcement while one is pending changes nothing.
    Announce(kManagerPending, 1);
    EXPECT_EQ(mPending.count(), 1);
    EXPECT_TRUE(mClient.IsShowRecallPending());

    mClient.ShowRecallActivationReady();
    mClient.ShowRecallActivationReady();
    mSystem.DeliverAll();
    const auto ready = mManager.ReceivedWithMethod(kManagerPending);
    ASSERT_EQ(ready.size(), 1U);
    EXPECT_EQ(ready[0].GetLength(), 0);

    Announce(kManagerComplete, 1);
    Announce(kManagerComplete, 1);
    EXPECT_EQ(mComplete.count(), 1);
    EXPECT_FALSE(mClient.IsShowRecallPending());
    EXPECT_FALSE(mClient.IsAwaitingRecallComplete());
}

TEST_F(cShowRecallActivationClientTest, IdleClientIgnoresZeroesCompletionsAndReadyAnswers)
{
    Announce(kManagerPending, 0);
    Announce(kManagerComplete, 1);
    mClient.ShowRecallActivationReady();
    mSystem.DeliverAll();
    EXPECT_EQ(mPending.count(), 0);
    EXPECT_EQ(mComplete.count(), 0);
    EXPECT_TRUE(mManager.ReceivedWithMethod(kManagerPending).empty());

    // Nor does a zero while announced end anything.
    Announce(kManagerPending, 1);
    Announce(kManagerPending, 0);
    Announce(kManagerComplete, 0);
    EXPECT_TRUE(mClient.IsShowRecallPending());
    EXPECT_EQ(mComplete.count(), 0);
}

TEST_F(cShowRecallActivationClientTest, EmptyAnnouncementIsRefusedWithATrace)
{
    mManager.Publish(kManagerPending, {});
    mSystem.DeliverAll();
    EXPECT_EQ(mPending.count(), 0);
    EXPECT_TRUE(mSystem.Log().HasErrorEvents());
}

} // namespace
