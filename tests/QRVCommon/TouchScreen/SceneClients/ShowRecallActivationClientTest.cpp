#include "QRVCommon/TouchScreen/SceneClients/ShowRecallActivationClient.h"
#include "tests/QRVCommon/TouchScreen/SceneClients/ManagerStandIn.h"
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
    cManagerStandIn mManager{cShowRecallActivationClient::kManagerName, 5};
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

// A peer's announcement straight to the client, from another handle or another connection, would
// tear down the screen's menus with nothing to build them again: it is refused with a trace, and
// the linked manager's handshake goes on as before.
TEST_F(cShowRecallActivationClientTest, OnlyTheLinkedManagerAnnounces)
{
    cManagerStandIn peer{"Hostile Peer", 1};
    struct
    {
        const char* what;
        UWORD connectionId;
        UWORD source;
    } const strangers[] = {
        {"another local object", LOCAL_CONNECTION_ID, peer.GetHandle()},
        {"no sender", LOCAL_CONNECTION_ID, INVALID_HANDLE},
        {"the manager's handle on another connection", 7, mManager.GetHandle()},
    };
    for (const auto& stranger : strangers) {
        SCOPED_TRACE(stranger.what);
        for (const UWORD method : {cShowRecallActivationClient::kRecallPending, cShowRecallActivationClient::kRecallComplete}) {
            cKVNetMessage message(1);
            message.mConnectionId = stranger.connectionId;
            message.mDestination = mClient.GetHandle();
            message.mSource = stranger.source;
            message.mMethod = method;
            message.SetDataBufferUBYTE(1, 0);
            mSystem.Log().Clear();
            mClient.EntrypointMessage(message);
            EXPECT_TRUE(mSystem.Log().HasErrorEvents()) << "refused with a trace";
        }
        EXPECT_EQ(mPending.count(), 0);
        EXPECT_FALSE(mClient.IsShowRecallPending());
    }
    mSystem.DeliverAll();
    EXPECT_TRUE(peer.ReceivedMethods().empty()) << "a refusal is not answered";

    Announce(kManagerPending, 1);
    EXPECT_EQ(mPending.count(), 1);
    // Nor does a stranger's completion end the real recall early.
    peer.SendTo(mClient.GetHandle(), cShowRecallActivationClient::kRecallComplete, {1});
    mSystem.DeliverAll();
    EXPECT_EQ(mComplete.count(), 0);
    mClient.ShowRecallActivationReady();
    mSystem.DeliverAll();
    Announce(kManagerComplete, 1);
    EXPECT_EQ(mComplete.count(), 1);
}

} // namespace
