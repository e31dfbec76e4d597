#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "Surface/Core/CopyPasteResetSwitchInterpreter.h"
#include "tests/QRVCommon/TouchScreen/UIManagers/SurfaceClientsFixture.h"
#include "tests/support/RecordingNetObject.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

using tCPRClient = cUICopyPasteResetManager;

// The client linked to the offline surface's copy/paste/reset switch interpreter and manager; a
// recorder hears the commands the client sends.
class CopyPasteResetClientTest : public ::testing::Test, protected cSurfaceClientsFixture
{
protected:
    CopyPasteResetClientTest()
    {
        {
            cMessagesPollLocker lock;
            mClient = std::make_unique<tCPRClient>("Test Copy Paste Reset Status");
        }
        Settle();
        mInterpreter = Find<cCopyPasteResetSwitchInterpreter>(cCopyPasteResetSwitchInterpreter::kObjectName);
        for (UWORD method : {tCPRClient::P_COPY, tCPRClient::P_PASTE, tCPRClient::P_RESET})
            AddListener(mRack.System(), *mClient, method, mCommands, method, false);
        mCommands.ClearReceived();
    }
    ~CopyPasteResetClientTest() override
    {
        cMessagesPollLocker lock;
        mClient.reset();
    }
    // The operator holds or releases a task key on the surface.
    void Key(UWORD keyParameter, bool down)
    {
        SendParameterBytes(mRack.System(), *mInterpreter, keyParameter, {UBYTE(down ? 1 : 0)});
        Deliver();
    }

    // The surface's manager, whose status and completed tasks the client follows.
    static const cNetObject& Manager() { return *Find<cNetObject>(tCPRClient::kSurfaceManagerName); }

    std::unique_ptr<tCPRClient> mClient;
    static constexpr UWORD kCopyKey = 0x1003;
    static constexpr UWORD kPasteKey = 0x1004;
    cCopyPasteResetSwitchInterpreter* mInterpreter = nullptr;
    cRecordingNetObject mCommands{"Recorded CPR Commands", 8};
};

TEST_F(CopyPasteResetClientTest, ACopyArmedOnTheSurfaceShowsTheFramesAndATouchIsCopiedOnTheNextTick)
{
    ASSERT_NE(mInterpreter, nullptr);
    QSignalSpy visible(mClient.get(), &tCPRClient::CPRHighlightWidgetsVisible);
    QSignalSpy status(mClient.get(), &tCPRClient::StatusStringChanged);
    QSignalSpy active(mClient.get(), &tCPRClient::CurrentActiveTarget);

    Key(kCopyKey, true);
    EXPECT_EQ(mClient->PendingTask(), COPY_TASK);
    ASSERT_EQ(visible.count(), 1);
    EXPECT_TRUE(visible.at(0).at(0).toBool());
    ASSERT_FALSE(mShown.empty());
    EXPECT_EQ(mShown.back().mText, QString("Copy..."));
    EXPECT_EQ(mShown.back().mPriority, cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY);

    const sChannelStripKey input{CST_INPUT, 2};
    mClient->TargetClicked(GATE_TARGET, input);
    mClient->TargetClicked(CHANNEL_PEQ_TARGET, input);
    EXPECT_TRUE(mCommands.Received().empty()) << "nothing before the tick";
    EXPECT_EQ(active.count(), 0);

    mRack.System().Tick();
    const std::vector<cKVNetMessage> sent = mCommands.ReceivedWithMethod(tCPRClient::P_COPY);
    ASSERT_EQ(sent.size(), 2u) << "both touches in one tick";
    EXPECT_EQ(PayloadOf(sent[0]), (std::vector<UBYTE>{GATE_TARGET, CST_INPUT, 2}));
    EXPECT_EQ(PayloadOf(sent[1]), (std::vector<UBYTE>{CHANNEL_PEQ_TARGET, CST_INPUT, 2}));
    EXPECT_GE(active.count(), 2) << "the touched frames light before the surface answers";

    // The surface copies and answers with the completed task.
    for (int tick = 0; tick < 100 && mClient->LastCopiedTarget() == NO_TARGET; ++tick)
        Tick();
    EXPECT_NE(mClient->LastCopiedTarget(), NO_TARGET);
    EXPECT_TRUE(status.count() > 0 && status.last().at(0).toString().startsWith("Copied "))
        << status.last().at(0).toString().toStdString();
    EXPECT_EQ(mShown.back().mLook.BorderColour, QColor(46, 204, 113));

    Key(kCopyKey, false);
    EXPECT_EQ(mClient->PendingTask(), NO_TASK);
    EXPECT_FALSE(visible.last().at(0).toBool());
    EXPECT_EQ(mHidden.back().mPriority, cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY);
}

TEST_F(CopyPasteResetClientTest, ATouchWithNoTaskPendingSendsNothing)
{
    mClient->TargetClicked(GATE_TARGET, {CST_INPUT, 0});
    Tick(2);
    EXPECT_TRUE(mCommands.Received().empty());
}

TEST_F(CopyPasteResetClientTest, ARepeatedTaskRepeatsTheTextPopupAndFramesWithoutAChange)
{
    QSignalSpy changed(mClient.get(), &tCPRClient::TaskPendingChanged);
    QSignalSpy status(mClient.get(), &tCPRClient::StatusStringChanged);
    QSignalSpy colour(mClient.get(), &tCPRClient::UpdateWidgetColour);
    const auto pending = [this](UBYTE task) {
        SendParameterBytes(mRack.System(), *mClient, tCPRClient::P_PENDING_TASK, {task}, *mInterpreter);
        Deliver();
    };
    pending(RESET_TASK);
    ClearPopups();
    pending(RESET_TASK);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(status.count(), 2);
    EXPECT_EQ(colour.count(), 2);
    ASSERT_EQ(mShown.size(), 1u);
    EXPECT_EQ(mShown[0].mText, QString("Reset..."));
}

TEST_F(CopyPasteResetClientTest, APasteBeforeAnyCopyShowsNoFrame)
{
    QSignalSpy copied(mClient.get(), &tCPRClient::MostRecentCopiedTarget);
    Key(kPasteKey, true);
    ASSERT_EQ(copied.count(), 1);
    EXPECT_EQ(copied.at(0).at(0).value<eCopyPasteResetTarget>(), NO_TARGET);
}

TEST_F(CopyPasteResetClientTest, NamesMethodsAndTheSurfacesBadMessages)
{
    EXPECT_EQ(tCPRClient::GetTargetName(DYNAMICS_INSERT_A_TARGET), QString("Dynamics"));
    EXPECT_EQ(tCPRClient::GetTargetName(DYNAMICS_INSERT_B_TARGET), QString("Dynamics"));
    EXPECT_EQ(tCPRClient::GetTargetName(GATE_SC_TARGET), QString("Gate SCF"));
    EXPECT_TRUE(tCPRClient::GetTargetName(NO_TARGET).isEmpty());
    EXPECT_TRUE(tCPRClient::GetTargetName(LOCAL_NUMBER_OF_COPY_PASTE_RESET_TARGETS).isEmpty());
    EXPECT_EQ(mRack.System().Log().CountErrors("Unknown target"), 2);
    EXPECT_EQ(tCPRClient::GetMethodFromTask(PASTE_TASK), tCPRClient::P_PASTE);
    EXPECT_EQ(tCPRClient::GetMethodFromTask(NO_TASK), 0);
    EXPECT_EQ(tCPRClient::GetTaskNamePast(RESET_TASK), QString("Reset"));

    // Commands with a task outside 1 to 3 are refused before they are queued.
    mClient->PerformCommand({eCopyPasteResetTask(4), GATE_TARGET, {CST_INPUT, 0}});
    Tick();
    EXPECT_TRUE(mCommands.Received().empty());
    EXPECT_EQ(mRack.System().Log().CountErrors("4 is not a valid task"), 1);

    // From a peer: wrong lengths change nothing.
    QSignalSpy active(mClient.get(), &tCPRClient::CurrentActiveTarget);
    QSignalSpy status(mClient.get(), &tCPRClient::StatusStringChanged);
    QSignalSpy colour(mClient.get(), &tCPRClient::UpdateWidgetColour);
    SendParameterBytes(mRack.System(), *mClient, tCPRClient::P_PENDING_TASK, {}, *mInterpreter);
    SendParameterBytes(mRack.System(), *mClient, tCPRClient::P_TASK_COMPLETED, {COPY_TASK, GATE_TARGET, CST_INPUT},
                       Manager());
    SendParameterBytes(mRack.System(), *mClient, tCPRClient::P_STATUS, {1, 0}, Manager());
    Deliver();
    EXPECT_EQ(mClient->PendingTask(), NO_TASK);
    EXPECT_EQ(active.count(), 0);
    EXPECT_EQ(status.count(), 0);

    // An unknown pending task is followed with an empty text and a hidden popup; only the frames
    // stay as they were.
    ClearPopups();
    SendParameterBytes(mRack.System(), *mClient, tCPRClient::P_PENDING_TASK, {9}, *mInterpreter);
    Deliver();
    EXPECT_EQ(mClient->PendingTask(), eCopyPasteResetTask(9));
    ASSERT_EQ(status.count(), 1);
    EXPECT_TRUE(status.at(0).at(0).toString().isEmpty());
    EXPECT_TRUE(mShown.empty());
    EXPECT_EQ(mHidden.size(), 1u);
    EXPECT_EQ(colour.count(), 0);
    EXPECT_EQ(mRack.System().Log().CountErrors("Unknown eCopyPasteResetTask!"), 1);

    // Completed bytes out of range are followed too (not idle now): the unknown target names
    // itself empty.
    status.clear();
    SendParameterBytes(mRack.System(), *mClient, tCPRClient::P_TASK_COMPLETED, {COPY_TASK, 40, 30, 1}, Manager());
    Deliver();
    EXPECT_EQ(mClient->LastCopiedTarget(), eCopyPasteResetTarget(40));
    ASSERT_EQ(active.count(), 1);
    EXPECT_EQ(active.at(0).at(1).value<sChannelStripKey>(), (sChannelStripKey{eChannelStripType(30), 1}));
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.at(0).at(0).toString(), QString("Copied "));
    EXPECT_EQ(mRack.System().Log().CountErrors("Unknown target 40"), 1);
    active.clear();

    // A completed copy while idle (after the surface said no task) records the target without a
    // text.
    SendParameterBytes(mRack.System(), *mClient, tCPRClient::P_PENDING_TASK, {NO_TASK}, *mInterpreter);
    status.clear();
    SendParameterBytes(mRack.System(), *mClient, tCPRClient::P_TASK_COMPLETED,
                       {COPY_TASK, GATE_TARGET, CST_INPUT, 4}, Manager());
    Deliver();
    EXPECT_EQ(mClient->LastCopiedTarget(), GATE_TARGET);
    EXPECT_EQ(mClient->LastCopiedChannel(), (sChannelStripKey{CST_INPUT, 4}));
    EXPECT_EQ(active.count(), 1);
    EXPECT_EQ(status.count(), 0);
}

} // namespace

namespace {

// A key of a single target asks the pending task for the channel selected on the surface, and
// only while it reads pressed and a channel is selected.
TEST_F(CopyPasteResetClientTest, ATargetKeyAsksThePendingTaskForTheSelectedChannel)
{
    ASSERT_NE(mInterpreter, nullptr);
    cRecordingNetObject requests{"Recorded Interpreter Requests", 4};
    AddListener(mRack.System(), *mInterpreter, 0x1000, requests, 0x1000, false);
    Deliver();
    auto press = [this](UBYTE state) {
        cKVNetMessage message;
        message.SetLength(1);
        message.SetDataBufferUBYTE(state, 0);
        cMessagesPollLocker lock;
        mInterpreter->TargetSwitchMessage(message, GATE_TARGET);
    };

    SendParameterBytes(mRack.System(), *mInterpreter, cCopyPasteResetSwitchInterpreter::kSelectedChannelParameter,
                       {UBYTE(CST_NONE), 0, 0});
    Deliver();
    Key(kCopyKey, true);
    press(1);
    Deliver();
    EXPECT_TRUE(requests.ReceivedWithMethod(0x1000).empty()) << "no channel selected";

    SendParameterBytes(mRack.System(), *mInterpreter, cCopyPasteResetSwitchInterpreter::kSelectedChannelParameter,
                       {UBYTE(CST_INPUT), 4, 0});
    Deliver();
    press(0);
    press(1);
    Deliver();
    const std::vector<cKVNetMessage> sent = requests.ReceivedWithMethod(0x1000);
    ASSERT_EQ(sent.size(), 1u) << "only the press";
    EXPECT_EQ(PayloadOf(sent[0]), (std::vector<UBYTE>{GATE_TARGET, CST_INPUT, 4}));
    Key(kCopyKey, false);
}

} // namespace
