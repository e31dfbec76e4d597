#include "StageBox/Core/ShowRecall/ShowRecallActivationManager.h"

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/SystemBuilder.h"
#include "StageBox/Core/ShowRecall/SystemBusyStatusManager.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr UWORD kReplyMethod = 0x100A;
const std::vector<UBYTE> kRequest = {0x10, 0x0A};

class ShowRecallActivationManagerTest : public ::testing::Test
{
protected:
    ShowRecallActivationManagerTest()
    {
        mBusy = std::make_unique<cSystemBusyStatusManager>();
        mManager = std::make_unique<cShowRecallActivationManager>(*mBusy);
        mRequester = std::make_unique<cRecordingNetObject>("Show File Manager", 16);
        mListener = std::make_unique<cRecordingNetObject>("Show Recall Listener", 16);
        mFollower = std::make_unique<cRecordingNetObject>("Show Recall Client", 4);
        mSystem.DeliverAll();
        // Everything the manager informs, method for method, except its pending step.
        for (UWORD parameter : {1, 3, 4, 5, 6, 8, 9})
            AddListener(mSystem, *mManager, UWORD(PARAMETER_BASE + parameter), *mListener,
                        UWORD(PARAMETER_BASE + parameter), false);
    }
    ~ShowRecallActivationManagerTest() override
    {
        mFollower.reset();
        mListener.reset();
        mRequester.reset();
        mManager.reset();
        mBusy.reset();
    }

    // The touch screen's client: a synchronised link on 0x1002 makes its connection a follower.
    void Follow() { AddListener(mSystem, *mManager, PARAMETER_BASE + 2, *mFollower, PARAMETER_BASE + 0, true); }
    void Acknowledge() { PostToObject(mSystem, *mManager, PARAMETER_BASE + 2, {}, mFollower->GetHandle()); }
    std::vector<std::vector<UBYTE>> Answers() const
    {
        std::vector<std::vector<UBYTE>> answers;
        for (const cKVNetMessage& message : mRequester->ReceivedWithMethod(kReplyMethod))
            answers.push_back(PayloadOf(message));
        return answers;
    }
    size_t Informed(UWORD parameter) const
    {
        return mListener->ReceivedWithMethod(UWORD(PARAMETER_BASE + parameter)).size();
    }
    std::vector<std::vector<UBYTE>> FollowerSaw() const
    {
        std::vector<std::vector<UBYTE>> seen;
        for (const cKVNetMessage& message : mFollower->ReceivedWithMethod(PARAMETER_BASE + 0))
            seen.push_back(PayloadOf(message));
        return seen;
    }
    // A message from another unit's connection.
    void FromConnection(UWORD connectionId, UWORD method, const std::vector<UBYTE>& payload)
    {
        cKVNetMessage message(UWORD(payload.size()));
        message.mConnectionId = connectionId;
        message.mDestination = mManager->GetHandle();
        message.mSource = 0x30;
        message.mMethod = method;
        if (!payload.empty())
            message.SetDataBufferBytes(payload.data(), int(payload.size()), 0);
        mManager->EntrypointMessage(message);
        mSystem.DeliverAll();
    }
    void Hold(UWORD ticks) { PostToObject(mSystem, *mBusy, PARAMETER_BASE + 2, {UBYTE(ticks >> 8), UBYTE(ticks)}); }

    cKVNetTestSystem mSystem{false};
    std::unique_ptr<cSystemBusyStatusManager> mBusy;
    std::unique_ptr<cShowRecallActivationManager> mManager;
    std::unique_ptr<cRecordingNetObject> mRequester;
    std::unique_ptr<cRecordingNetObject> mListener;
    std::unique_ptr<cRecordingNetObject> mFollower;
};

TEST_F(ShowRecallActivationManagerTest, WithNoFollowersAGrantIsReadyAtOnce)
{
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 0, kRequest, mRequester->GetHandle());
    EXPECT_EQ(Answers(), (std::vector<std::vector<UBYTE>>{{1}}));
    EXPECT_EQ(Informed(1), 1u);
    EXPECT_TRUE(mManager->IsShowRecallActive());
    EXPECT_FALSE(mManager->IsShowRecallPending());

    // A second request while the recall is active is refused and disturbs nothing.
    cRecordingNetObject other("Other Requester", 16);
    mSystem.DeliverAll();
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 0, kRequest, other.GetHandle());
    ASSERT_EQ(other.ReceivedWithMethod(kReplyMethod).size(), 1u);
    EXPECT_EQ(PayloadOf(other.ReceivedWithMethod(kReplyMethod)[0]), std::vector<UBYTE>{0});
    EXPECT_EQ(Informed(1), 1u);

    // The requester's report ends it; a new request is granted again.
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 3, {}, mRequester->GetHandle());
    ASSERT_EQ(Informed(4), 1u);
    EXPECT_EQ(PayloadOf(mListener->ReceivedWithMethod(PARAMETER_BASE + 4)[0]), std::vector<UBYTE>{1});
    EXPECT_FALSE(mManager->IsShowRecallActive());
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 0, kRequest, mRequester->GetHandle());
    EXPECT_EQ(Answers(), (std::vector<std::vector<UBYTE>>{{1}, {1}}));
}

TEST_F(ShowRecallActivationManagerTest, FollowersAcknowledgeBeforeReady)
{
    Follow();
    EXPECT_EQ(FollowerSaw(), (std::vector<std::vector<UBYTE>>{{0}}));
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 0, kRequest, mRequester->GetHandle());
    EXPECT_EQ(FollowerSaw(), (std::vector<std::vector<UBYTE>>{{0}, {1}}));
    EXPECT_EQ(Informed(1), 0u);
    Acknowledge();
    EXPECT_EQ(Informed(1), 1u);
    Acknowledge();
    EXPECT_EQ(Informed(1), 1u);
}

TEST_F(ShowRecallActivationManagerTest, ABusySystemHoldsThePendingStepAndTheCompletion)
{
    Follow();
    Hold(5);
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 0, kRequest, mRequester->GetHandle());
    EXPECT_EQ(Answers(), (std::vector<std::vector<UBYTE>>{{1}}));
    mSystem.Tick(4);
    EXPECT_EQ(FollowerSaw().size(), 1u);
    mSystem.Tick(2);
    EXPECT_EQ(FollowerSaw(), (std::vector<std::vector<UBYTE>>{{0}, {1}}));
    Acknowledge();
    EXPECT_EQ(Informed(1), 1u);

    Hold(3);
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 3, {}, mRequester->GetHandle());
    mSystem.Tick(2);
    EXPECT_EQ(Informed(4), 0u);
    EXPECT_TRUE(mManager->IsShowRecallActive());
    mSystem.Tick(2);
    EXPECT_EQ(Informed(4), 1u);
    EXPECT_FALSE(mManager->IsShowRecallActive());
}

TEST_F(ShowRecallActivationManagerTest, LosingTheRequesterEndsTheRecall)
{
    Follow();
    FromConnection(4, PARAMETER_BASE + 0, kRequest);
    EXPECT_EQ(mManager->GetRequesterConnectionId(), 4);
    EXPECT_TRUE(mManager->IsShowRecallPending());
    // Only the requester reports completion.
    FromConnection(5, PARAMETER_BASE + 3, {});
    EXPECT_TRUE(mManager->IsShowRecallActive());
    EXPECT_TRUE(mSystem.Log().HasError("Show recall completion from connection 5"));

    mManager->ConnectionTerminated(4, true);
    mSystem.DeliverAll();
    ASSERT_EQ(Informed(4), 1u);
    EXPECT_FALSE(mManager->IsShowRecallActive());
    EXPECT_FALSE(mManager->IsShowRecallPending());
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 0, kRequest, mRequester->GetHandle());
    EXPECT_EQ(Answers(), (std::vector<std::vector<UBYTE>>{{1}}));
}

TEST_F(ShowRecallActivationManagerTest, LosingTheLastFollowerOwingCompletesThePendingStep)
{
    mManager->UpdateNewObject(6, 0x40, PARAMETER_BASE + 0, PARAMETER_BASE + 2);
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 0, kRequest, mRequester->GetHandle());
    EXPECT_EQ(Informed(1), 0u);
    mManager->ConnectionTerminated(6, true);
    mSystem.DeliverAll();
    EXPECT_EQ(Informed(1), 1u);
}

TEST_F(ShowRecallActivationManagerTest, ACompletionBeforeEveryAcknowledgementLeavesNothingPending)
{
    Follow();
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 0, kRequest, mRequester->GetHandle());
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 3, {}, mRequester->GetHandle());
    EXPECT_EQ(Informed(4), 1u);
    EXPECT_FALSE(mManager->IsShowRecallPending());
    Acknowledge();
    EXPECT_EQ(Informed(1), 0u);
}

TEST_F(ShowRecallActivationManagerTest, AFollowerThatUnlinksOrGoesOwesNothing)
{
    Follow();
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 0, kRequest, mRequester->GetHandle());
    cKVNetMessage unlink(8);
    unlink.mConnectionId = LOCAL_CONNECTION_ID;
    unlink.mDestination = mManager->GetHandle();
    unlink.mSource = mFollower->GetHandle();
    unlink.mMethod = M_OBJECT_REMOVE_FROM_INFORM_LIST;
    unlink.SetDataBufferUWORD(LOCAL_CONNECTION_ID, 0);
    unlink.SetDataBufferUWORD(mFollower->GetHandle(), 2);
    unlink.SetDataBufferUWORD(PARAMETER_BASE + 0, 4);
    unlink.SetDataBufferUWORD(PARAMETER_BASE + 2, 6);
    SyscallSendMessage(unlink);
    mSystem.DeliverAll();
    EXPECT_EQ(Informed(1), 1u);
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 3, {}, mRequester->GetHandle());

    // And one deleted while it owes an acknowledgement.
    Follow();
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 0, kRequest, mRequester->GetHandle());
    EXPECT_EQ(Informed(1), 1u);
    mFollower.reset();
    mSystem.DeliverAll();
    EXPECT_EQ(Informed(1), 2u);
}

TEST_F(ShowRecallActivationManagerTest, BadRequestsAreRefused)
{
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 0, {0x01}, mRequester->GetHandle());
    // A library method as the reply would be obeyed by the requester.
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 0, {0x00, 0x0B}, mRequester->GetHandle());
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 6, {0, 0, 0}, mRequester->GetHandle());
    EXPECT_TRUE(mRequester->Received().empty());
    EXPECT_FALSE(mManager->IsShowRecallActive());
    FromConnection(71, PARAMETER_BASE + 2, {});
    EXPECT_TRUE(mSystem.Log().HasError("which no unit has"));
}

// A peer's message the handshake turns away is traced, and changes nothing: the editor's relay
// methods on a manager that is not an editor's, and a request while a recall is active (answered
// 0). A completion with no recall active, the end of a recall that asked for none (a partial one),
// changes nothing either, and is no error.
TEST_F(ShowRecallActivationManagerTest, EveryRefusedMessageIsTracedAndChangesNothing)
{
    const struct
    {
        UWORD method;
        std::vector<UBYTE> payload;
        const char* trace;
    } refused[] = {
        {PARAMETER_BASE + 4, {1}, "refused: this manager announces completions itself"},
        {PARAMETER_BASE + 5, {1}, "refused: only an editor's manager follows a live system"},
        {PARAMETER_BASE + 8, {1}, "refused: only an editor's manager asks a live system"},
        {PARAMETER_BASE + 9, {}, "refused: only an editor's manager asks a live system"},
    };
    const size_t informed = mListener->Received().size();
    for (const auto& row : refused) {
        SCOPED_TRACE(row.method);
        const size_t before = mSystem.Log().EntryCount();
        FromConnection(5, row.method, row.payload);
        EXPECT_EQ(mSystem.Log().CountErrorsSince(before, row.trace), 1);
        EXPECT_FALSE(mManager->IsShowRecallActive());
        EXPECT_EQ(mListener->Received().size(), informed);
    }
    for (UWORD connection : {UWORD(LOCAL_CONNECTION_ID), UWORD(5)}) {
        SCOPED_TRACE(connection);
        const size_t before = mSystem.Log().EntryCount();
        FromConnection(connection, PARAMETER_BASE + 3, {});
        EXPECT_EQ(mSystem.Log().CountErrorsSince(before, ""), 0);
        EXPECT_FALSE(mManager->IsShowRecallActive());
        EXPECT_EQ(mListener->Received().size(), informed);
    }
    FromConnection(5, PARAMETER_BASE + 0, kRequest);
    ASSERT_TRUE(mManager->IsShowRecallActive());
    const size_t before = mSystem.Log().EntryCount();
    FromConnection(6, PARAMETER_BASE + 0, kRequest);
    EXPECT_EQ(mSystem.Log().CountErrorsSince(before, "from connection 6, handle 0x30, refused: a recall is active"), 1);
    EXPECT_EQ(mManager->GetRequesterConnectionId(), 5);
}

TEST_F(ShowRecallActivationManagerTest, AnEditorsRequestIsAnsweredWithItsOwnWords)
{
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 6, {0, 3, 0, 0x42, 0x10, 0x0A}, mRequester->GetHandle());
    const std::vector<cKVNetMessage> answers = mRequester->ReceivedWithMethod(PARAMETER_BASE + 7);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(PayloadOf(answers[0]), (std::vector<UBYTE>{0, 3, 0, 0x42, 0x10, 0x0A, 1}));
    EXPECT_TRUE(mManager->IsShowRecallActive());

    PostToObject(mSystem, *mManager, PARAMETER_BASE + 7, {0, 0, 0, 1, 0x10, 0x0A, 1});
    EXPECT_TRUE(mSystem.Log().HasError("Recieved IEAResp when not in Editor Mode!"));
}

class ShowRecallEditorModeTest : public ShowRecallActivationManagerTest
{
protected:
    ShowRecallEditorModeTest()
    {
        mManager->SetEditorMode(true, "Live Rack/", false);
        mSystem.DeliverAll();
    }
    void Answer(UWORD connectionId, UWORD handle, UWORD method, UBYTE granted)
    {
        PostToObject(mSystem, *mManager, PARAMETER_BASE + 7,
                     {UBYTE(connectionId >> 8), UBYTE(connectionId), UBYTE(handle >> 8), UBYTE(handle),
                      UBYTE(method >> 8), UBYTE(method), granted});
    }
};

TEST_F(ShowRecallEditorModeTest, TheLiveAnswerReachesOnlyTheRequestWaitingForIt)
{
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 0, kRequest, mRequester->GetHandle());
    const UWORD handle = mRequester->GetHandle();
    const std::vector<cKVNetMessage> relayed = mListener->ReceivedWithMethod(PARAMETER_BASE + 6);
    ASSERT_EQ(relayed.size(), 1u);
    EXPECT_EQ(PayloadOf(relayed[0]), (std::vector<UBYTE>{0, 0, UBYTE(handle >> 8), UBYTE(handle), 0x10, 0x0A}));
    EXPECT_TRUE(Answers().empty());

    // Answers naming another object, connection or method go nowhere.
    Answer(0, mListener->GetHandle(), kReplyMethod, 1);
    Answer(3, handle, kReplyMethod, 1);
    Answer(0, handle, PARAMETER_BASE + 1, 1);
    EXPECT_TRUE(mListener->ReceivedWithMethod(kReplyMethod).empty());
    EXPECT_TRUE(mRequester->ReceivedWithMethod(PARAMETER_BASE + 1).empty());
    EXPECT_TRUE(mSystem.Log().HasError("which asked nothing"));

    Answer(0, handle, kReplyMethod, 1);
    EXPECT_EQ(Answers(), (std::vector<std::vector<UBYTE>>{{1}}));
    Answer(0, handle, kReplyMethod, 1);
    EXPECT_EQ(Answers().size(), 1u);
}

TEST_F(ShowRecallEditorModeTest, EditorRequestsAndASecondModeSwitchAreRefused)
{
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 6, {0, 3, 0, 0x42, 0x10, 0x0A}, mRequester->GetHandle());
    EXPECT_TRUE(mRequester->Received().empty());
    EXPECT_TRUE(mSystem.Log().HasError("Recieved IEAReq when in Editor Mode!"));
    mManager->SetEditorMode(true, "Live Rack/", false);
    EXPECT_TRUE(mSystem.Log().HasError("Editor mode already set!"));

    // Leaving editor mode forgets the requests waiting for the live system.
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 0, kRequest, mRequester->GetHandle());
    mManager->SetEditorMode(false, "", false);
    mManager->SetEditorMode(true, "Live Rack/", false);
    Answer(0, mRequester->GetHandle(), kReplyMethod, 1);
    EXPECT_TRUE(Answers().empty());
}

TEST_F(ShowRecallEditorModeTest, TheLivePendingStepRunsForTheLocalFollowers)
{
    Follow();
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 5, {1});
    EXPECT_EQ(FollowerSaw(), (std::vector<std::vector<UBYTE>>{{0}, {1}}));
    EXPECT_EQ(Informed(5), 0u);
    // Local ready goes out on 0x1005, the live manager's acknowledgement.
    Acknowledge();
    EXPECT_EQ(Informed(5), 1u);
    EXPECT_EQ(Informed(1), 0u);

    PostToObject(mSystem, *mManager, PARAMETER_BASE + 4, {1});
    EXPECT_EQ(Informed(4), 1u);
    EXPECT_FALSE(mManager->IsShowRecallActive());
}

} // namespace

namespace {

// An editor that asks the live system for the recall itself, with the system builder that makes
// its links to the live manager.
class ShowRecallMasterEditorTest : public ::testing::Test
{
protected:
    ShowRecallMasterEditorTest()
    {
        mBusy = std::make_unique<cSystemBusyStatusManager>();
        mManager = std::make_unique<cShowRecallActivationManager>(*mBusy);
        mListener = std::make_unique<cRecordingNetObject>("Show Recall Listener", 16);
        mSystem.DeliverAll();
        AddListener(mSystem, *mManager, PARAMETER_BASE + 8, *mListener, PARAMETER_BASE + 8, false);
    }
    ~ShowRecallMasterEditorTest() override
    {
        mListener.reset();
        mManager.reset();
        mBusy.reset();
    }
    size_t Asked() const { return mListener->ReceivedWithMethod(PARAMETER_BASE + 8).size(); }

    cKVNetTestSystem mSystem;
    std::unique_ptr<cSystemBusyStatusManager> mBusy;
    std::unique_ptr<cShowRecallActivationManager> mManager;
    std::unique_ptr<cRecordingNetObject> mListener;
};

TEST_F(ShowRecallMasterEditorTest, TheLinksToTheLiveManagerAreQueuedInOrder)
{
    const ULONG before = gSystemBuilder->GetLinksRequested();
    mManager->SetEditorMode(true, "Live Rack/", true);
    EXPECT_EQ(gSystemBuilder->GetLinksRequested() - before, 7u);
    const sParameterLinkingCommand head = gSystemBuilder->GetHead();
    EXPECT_STREQ(head.mSourcePath, "Live Rack/Show Recall Activation Manager");
    EXPECT_EQ(head.mSourceParam, PARAMETER_BASE + 1);
    EXPECT_STREQ(head.mDestinationPath, "Show Recall Activation Manager");
    EXPECT_EQ(head.mDestParam, PARAMETER_BASE + 9);
    gSystemBuilder->AbortAllLinksAndExitbusy();
}

TEST_F(ShowRecallMasterEditorTest, TheFirstLivePendingAsksForTheRecallUntilGranted)
{
    mManager->SetEditorMode(true, "Live Rack/", true);
    // No live system answers here: its links would be looked for without end.
    gSystemBuilder->AbortAllLinksAndExitbusy();
    mSystem.DeliverAll();
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 5, {1});
    ASSERT_EQ(Asked(), 1u);
    EXPECT_EQ(PayloadOf(mListener->ReceivedWithMethod(PARAMETER_BASE + 8)[0]), (std::vector<UBYTE>{0x10, 0x08}));
    // Refused: asked again on the next tick, and only then.
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 8, {0});
    EXPECT_EQ(Asked(), 1u);
    mSystem.Tick(1);
    EXPECT_EQ(Asked(), 2u);
    mSystem.Tick(1);
    EXPECT_EQ(Asked(), 2u);
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 8, {1});
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 9, {});
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 5, {1});
    mSystem.Tick(1);
    EXPECT_EQ(Asked(), 2u);
}

} // namespace
