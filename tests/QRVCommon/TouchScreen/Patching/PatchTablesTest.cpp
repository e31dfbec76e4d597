#include "fuzz/QRVCommon/UIModel/UIModelFuzzEntry.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "tests/QRVCommon/TouchScreen/Patching/AudioPointTestParent.h"
#include "tests/StageBox/ChannelMapper/ChannelMapperTestRack.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

using tManager = cAudioSendReceivePointManager;

sAudioSource Source(eAudioSourceType type, UWORD number)
{
    sAudioSource source;
    source.mSourceType = type;
    source.mSourceNumber = number;
    return source;
}

// The point manager linked to the rack's "Channel Mapper" as the holder links it, and a listener
// on every one of the manager's table parameters that records what the manager sends.
class PatchTablesTest : public ::testing::Test
{
protected:
    PatchTablesTest()
    {
        mManager->CreateAssignments();
        mRack.System().Tick(5);
        for (UWORD row = 0; row < tManager::kNumberOfParameters; ++row)
            AddListener(mRack.System(), *mManager, UWORD(PARAMETER_BASE + row), mSent, UWORD(PARAMETER_BASE + row), false);
        mSent.ClearReceived();
    }

    cAudioReceivePoint* Target(eAudioTargetType type, unsigned short number) { return mManager->GetReceivePoint(type, number); }
    sAudioSource FeedOf(eAudioTargetType type, unsigned short number) { return Target(type, number)->GetSendPoint()->GetAudioSource(); }
    // The manager's tick, then what it sent.
    std::vector<cKVNetMessage> Tick()
    {
        mSent.ClearReceived();
        mManager->ActionTick();
        mRack.System().DeliverAll();
        return mSent.Received();
    }
    // A table as the rack's channel mapper sends it: the manager takes tables from it only.
    void Deliver(UWORD method, const std::vector<UBYTE>& payload)
    {
        cKVNetMessage message = MessageWithPayload(payload);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mManager->GetHandle();
        message.mSource = mRack.Mapper().GetHandle();
        message.mMethod = method;
        SyscallSendMessage(message);
        mRack.System().DeliverAll();
    }

    cChannelMapperTestRack mRack;
    std::unique_ptr<tManager> mManager = std::make_unique<tManager>();
    cRecordingNetObject mSent{"Patch Table Listener", 0x40};
    std::vector<std::string> mLog;
};

TEST_F(PatchTablesTest, TheLinkTakesTheRacksTablesAndABatchGoesBackAsOneTable)
{
    for (unsigned short input = 0; input < 128; ++input)
        ASSERT_EQ(FeedOf(INPUT_CHANNEL_TARGET, input), mRack.Mapper().StoredSource(INPUT_CHANNEL_TARGET, input));

    mManager->PerformTasks({mManager->CreateTaskSetTargetToHaveSource(INPUT_CHANNEL_TARGET, 0, SOURCE_KORVO_INPUT, 10),
                            mManager->CreateTaskSetTargetToHaveSource(INPUT_CHANNEL_TARGET, 1, SOURCE_KORVO_INPUT, 11),
                            mManager->CreateTaskSetTargetToHaveSource(INPUT_CHANNEL_TARGET, 2, SOURCE_IO_PORT_1_INPUT, 3)});
    const std::vector<cKVNetMessage> sent = Tick();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, tManager::kInputChannelTableMethod);
    EXPECT_EQ(sent[0].GetLength(), 384);
    EXPECT_EQ(mRack.Mapper().StoredSource(INPUT_CHANNEL_TARGET, 0), Source(SOURCE_KORVO_INPUT, 10));
    EXPECT_EQ(mRack.Mapper().StoredSource(INPUT_CHANNEL_TARGET, 2), Source(SOURCE_IO_PORT_1_INPUT, 3));
    EXPECT_TRUE(Tick().empty()) << "the marks were cleared";
}

// A bus's insert return and its external input are one point each on both sides: what the model
// patches to one reaches the rack's table of the same name, external inputs being 13 to 22 and
// the insert returns 23 to 32.
TEST_F(PatchTablesTest, ABussInsertReturnAndExternalInputReachTheRacksTablesOfTheirNames)
{
    EXPECT_EQ(int(MONO_GROUP_EXT_IN_TARGET), 13);
    EXPECT_EQ(int(STEREO_MATRIX_EXT_IN_RIGHT_TARGET), 22);
    EXPECT_EQ(int(MONO_GROUP_INSERT_RETURN_TARGET), 23);
    EXPECT_EQ(int(STEREO_MATRIX_INSERT_RETURN_RIGHT_TARGET), 32);
    const struct
    {
        eAudioTargetType mTarget;
        sAudioSource mSource;
    } patches[] = {
        {MONO_GROUP_INSERT_RETURN_TARGET, Source(SOURCE_KORVO_INPUT, 5)},
        {MONO_GROUP_EXT_IN_TARGET, Source(SOURCE_KORVO_INPUT, 6)},
        {MAIN_INSERT_RETURN_TARGET, Source(SOURCE_IO_PORT_1_INPUT, 7)},
        {MAIN_EXT_IN_TARGET, Source(SOURCE_IO_PORT_1_INPUT, 8)},
    };
    QList<sASRPMTask> tasks;
    for (const auto& patch : patches)
        tasks.append(mManager->CreateTaskSetTargetToHaveSource(patch.mTarget, 0, patch.mSource.mSourceType,
                                                               patch.mSource.mSourceNumber));
    mManager->PerformTasks(tasks);
    Tick();
    for (const auto& patch : patches)
        EXPECT_EQ(mRack.Mapper().StoredSource(patch.mTarget, 0), patch.mSource) << int(patch.mTarget);
}

// Through the registry's own ticks: the manager rests until a batch is signalled for the network,
// and the batch still goes out on the next tick.
TEST_F(PatchTablesTest, TheManagerRestsUntilABatchIsSignalled)
{
    mRack.System().Tick();
    ASSERT_TRUE(mManager->IsRestingFromTicks());
    mManager->PerformTasks({mManager->CreateTaskSetTargetToHaveSource(INPUT_CHANNEL_TARGET, 0, SOURCE_KORVO_INPUT, 10)});
    mSent.ClearReceived();
    mRack.System().Tick();
    EXPECT_EQ(mSent.ReceivedWithMethod(tManager::kInputChannelTableMethod).size(), 1u);
    EXPECT_EQ(mRack.Mapper().StoredSource(INPUT_CHANNEL_TARGET, 0), Source(SOURCE_KORVO_INPUT, 10));
    mRack.System().Tick();
    EXPECT_TRUE(mManager->IsRestingFromTicks());
}

TEST_F(PatchTablesTest, ATableEqualToTheModelChangesNothingAndSendsNothing)
{
    QSignalSpy changed(Target(INPUT_CHANNEL_TARGET, 4), &cAudioReceivePoint::SendPointHasChanged);
    mRack.Send(cChannelMapper::kInputPatchMethod, mRack.StoredTable(cChannelMapper::kInputPatchMethod));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(mManager->IsTargetTypeDirty(INPUT_CHANNEL_TARGET));
    EXPECT_TRUE(Tick().empty());
}

TEST_F(PatchTablesTest, AReceivedTableIsNotEchoedButTheOwnersCorrectionsGoBack)
{
    // A stereo input's right leg follows its left; the Tessa unit would refuse everything.
    cTestAudioPointParent channel(AUDIO_POINT_PARENT_CHANNEL, mLog);
    channel.ClaimChildTarget(INPUT_CHANNEL_TARGET, 4, mManager.get(), true);
    channel.ClaimChildTarget(INPUT_CHANNEL_TARGET, 5, mManager.get(), true);
    channel.mValidator = [&] {
        const sAudioSource left = FeedOf(INPUT_CHANNEL_TARGET, 4);
        mManager->PerformTaskSetTargetToHaveSource(INPUT_CHANNEL_TARGET, 5, left.mSourceType, UWORD(left.mSourceNumber + 1));
    };
    cTestAudioPointParent tessa(AUDIO_POINT_PARENT_DYNAMICS_UNIT, mLog);
    tessa.ClaimChildTarget(TESSA_INPUT_TARGET, 0, mManager.get(), true);
    tessa.mValidator = [&] { mManager->PerformTaskUnassignReceivePoint(TESSA_INPUT_TARGET, 0); };

    mRack.Send(cChannelMapper::kInputPatchMethod,
               cChannelMapperTestRack::Table(128, Source(SOURCE_MUTED_CHANNEL, 0), {{4, Source(SOURCE_KORVO_INPUT, 20)}}));
    mRack.Send(cChannelMapper::kDynamicsUnitPatchMethod,
               cChannelMapperTestRack::Table(64, Source(SOURCE_MUTED_CHANNEL, 0), {{0, Source(SOURCE_KORVO_INPUT, 2)}}));
    EXPECT_EQ(FeedOf(INPUT_CHANNEL_TARGET, 4), Source(SOURCE_KORVO_INPUT, 20));
    EXPECT_EQ(FeedOf(INPUT_CHANNEL_TARGET, 5), Source(SOURCE_KORVO_INPUT, 21));
    EXPECT_EQ(FeedOf(TESSA_INPUT_TARGET, 0), Source(SOURCE_KORVO_INPUT, 2));
    EXPECT_EQ(tessa.mReceiveValidations, 0);
    EXPECT_EQ(tessa.mReceiveUpdates, 1);
    mManager->PerformTasks({});
    EXPECT_EQ(tessa.mReceiveValidations, 0) << "an import's changes never queue a dynamics unit";

    const std::vector<cKVNetMessage> sent = Tick();
    ASSERT_EQ(sent.size(), 1u) << "only the channel's correction, not the tables themselves";
    EXPECT_EQ(sent[0].mMethod, tManager::kInputChannelTableMethod);
    EXPECT_EQ(mRack.Mapper().StoredSource(INPUT_CHANNEL_TARGET, 5), Source(SOURCE_KORVO_INPUT, 21));
}

TEST_F(PatchTablesTest, TargetsWithoutATableAreNeverSent)
{
    mManager->PerformTaskSetTargetToHaveSource(STEREO_GROUP_INSERT_RETURN_RIGHT_TARGET, 1, SOURCE_KORVO_INPUT, 1);
    mManager->PerformTaskSetTargetToHaveSource(FX_RETURN_TARGET, 1, SOURCE_KORVO_INPUT, 1);
    EXPECT_TRUE(Tick().empty());
    EXPECT_EQ(tManager::TableMethodOf(STEREO_GROUP_INSERT_RETURN_RIGHT_TARGET), 0);
}

TEST_F(PatchTablesTest, ATickDuringACycleSendsNothingAndKeepsTheMarks)
{
    cTestAudioPointParent channel(AUDIO_POINT_PARENT_CHANNEL, mLog);
    channel.ClaimChildTarget(KORVO_OUTPUT_TARGET, 0, mManager.get(), true);
    mManager->PerformTaskSetTargetToHaveSource(KORVO_OUTPUT_TARGET, 1, SOURCE_KORVO_INPUT, 1);
    // The tick alone inside the cycle: what it posted is delivered after the cycle, as delivery
    // takes the registry's lock before the manager's, never inside a cycle.
    bool ticked = false;
    channel.mValidator = [&] {
        mManager->ActionTick();
        ticked = true;
    };
    mSent.ClearReceived();
    mManager->PerformTaskSetTargetToHaveSource(KORVO_OUTPUT_TARGET, 0, SOURCE_KORVO_INPUT, 0);
    mRack.System().DeliverAll();
    EXPECT_TRUE(ticked);
    EXPECT_TRUE(mSent.Received().empty()) << "a tick during the cycle sends nothing";
    EXPECT_TRUE(mManager->IsTargetTypeDirty(KORVO_OUTPUT_TARGET));

    const std::vector<cKVNetMessage> sent = Tick();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, tManager::TableMethodOf(KORVO_OUTPUT_TARGET));
    EXPECT_EQ(sent[0].GetLength(), 96);
    EXPECT_EQ(mRack.Mapper().StoredSource(KORVO_OUTPUT_TARGET, 0), Source(SOURCE_KORVO_INPUT, 0));
}

TEST_F(PatchTablesTest, TheSoundcheckMessageNamesTheHighestInputEachSoundcheckInputFeeds)
{
    mManager->PerformTasks(
        {mManager->CreateTaskSetTargetToHaveSource(INPUT_CHANNEL_VIRTUAL_TARGET, 2, SOURCE_VIRTUAL_SOUNDCHECK_INPUT, 5),
         mManager->CreateTaskSetTargetToHaveSource(INPUT_CHANNEL_VIRTUAL_TARGET, 7, SOURCE_VIRTUAL_SOUNDCHECK_INPUT, 5),
         mManager->CreateTaskSetTargetToHaveSource(INPUT_CHANNEL_VIRTUAL_TARGET, 9, SOURCE_KORVO_INPUT, 1)});
    const std::vector<cKVNetMessage> sent = Tick();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].mMethod, tManager::kVirtualSoundCheckMethod);
    const std::vector<UBYTE> bytes = PayloadOf(sent[0]);
    ASSERT_EQ(bytes.size(), 768u);
    auto entry = [&](size_t offset) {
        return Source(eAudioSourceType(bytes[offset]), UWORD(bytes[offset + 1] << 8 | bytes[offset + 2]));
    };
    EXPECT_EQ(entry(3 * 2), Source(SOURCE_VIRTUAL_SOUNDCHECK_INPUT, 5));
    EXPECT_EQ(entry(3 * 9), Source(SOURCE_KORVO_INPUT, 1));
    EXPECT_EQ(entry(384 + 3 * 5), Source(SOURCE_INPUT_CHANNEL_FEED, 7));
    // Soundcheck inputs 7 and 9 now feed no input channel; the others still feed their own.
    EXPECT_EQ(entry(384 + 3 * 7), Source(SOURCE_MUTED_CHANNEL, 0));
    EXPECT_EQ(entry(384 + 3 * 9), Source(SOURCE_MUTED_CHANNEL, 0));
    EXPECT_EQ(entry(384 + 3 * 4), Source(SOURCE_INPUT_CHANNEL_FEED, 4));
}

TEST_F(PatchTablesTest, AShortTableIsRefusedWhole)
{
    const UWORD method = tManager::TableMethodOf(KORVO_OUTPUT_TARGET);
    const std::vector<UBYTE> good = cChannelMapperTestRack::Table(32, Source(SOURCE_KORVO_INPUT, 3));
    const std::vector<UBYTE> shortTable(good.begin(), good.end() - 1);
    QSignalSpy changed(Target(KORVO_OUTPUT_TARGET, 0), &cAudioReceivePoint::SendPointHasChanged);
    const int refusalsBefore = mRack.Log().CountErrors("Patch table refused");
    Deliver(method, shortTable);
    EXPECT_EQ(mRack.Log().CountErrors("Patch table refused"), refusalsBefore + 1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(FeedOf(KORVO_OUTPUT_TARGET, 0), mRack.Mapper().StoredSource(KORVO_OUTPUT_TARGET, 0));
    Deliver(method, good);
    EXPECT_EQ(FeedOf(KORVO_OUTPUT_TARGET, 31), Source(SOURCE_KORVO_INPUT, 3));
}

// A whole table whose entry names no source is taken: that target reads unassigned, with the
// lookup's trace, and the other entries apply. (The model is read as the table lands.)
TEST_F(PatchTablesTest, AnEntryOutOfRangeLeavesItsTargetUnassigned)
{
    const UWORD method = tManager::TableMethodOf(KORVO_OUTPUT_TARGET);
    struct sCase
    {
        const char* mWhat;
        size_t mByte;
        UBYTE mValue;
        const char* mTrace;
    };
    const sCase cases[] = {
        {"number", 3 * 31 + 2, 64, "SourceType out of range: Type 0, Num: 64"}, // local input 64 of 64
        {"type", 3 * 31, 42, "SourceType out of range: 42"},
        {"empty type", 3 * 31, SOURCE_MIX_INSERT_SEND, "SourceType out of range: Type 11, Num: 3"},
    };
    for (const sCase& c : cases) {
        Deliver(method, cChannelMapperTestRack::Table(32, Source(SOURCE_KORVO_INPUT, 5)));
        std::vector<UBYTE> table = cChannelMapperTestRack::Table(32, Source(SOURCE_KORVO_INPUT, 3));
        table[c.mByte] = c.mValue;
        std::vector<sAudioSource> landed;
        const QMetaObject::Connection watch =
            QObject::connect(Target(KORVO_OUTPUT_TARGET, 31), &cAudioReceivePoint::SendPointHasChanged, [&] {
                if (landed.empty()) {
                    landed = {FeedOf(KORVO_OUTPUT_TARGET, 31), FeedOf(KORVO_OUTPUT_TARGET, 0),
                              FeedOf(KORVO_OUTPUT_TARGET, 30)};
                }
            });
        const int tracesBefore = mRack.Log().CountErrors(c.mTrace);
        Deliver(method, table);
        QObject::disconnect(watch);
        EXPECT_EQ(mRack.Log().CountErrors(c.mTrace), tracesBefore + 1) << c.mWhat;
        ASSERT_EQ(landed.size(), 3u) << c.mWhat;
        EXPECT_EQ(landed[0], Source(SOURCE_MUTED_CHANNEL, 0)) << c.mWhat;
        EXPECT_EQ(landed[1], Source(SOURCE_KORVO_INPUT, 3)) << c.mWhat;
        EXPECT_EQ(landed[2], Source(SOURCE_KORVO_INPUT, 3)) << c.mWhat;
    }
}

TEST_F(PatchTablesTest, TablesFromTheSyscallThreadAndTheUsersCyclesMeetWithoutHarm)
{
    // The rack's tables arrive and the tick runs on the syscall thread while the user repatches
    // on this one. Where both change the table within one tick each side keeps the change it
    // heard last, so the user's next change brings them together: then the model, the rack and
    // the points agree.
    mRack.System().StartSyscallThread();
    cKVNetMessage tick;
    MakeTickMessage(tick);
    for (UWORD round = 0; round < 60; ++round) {
        cKVNetMessage table = MessageWithPayload(cChannelMapperTestRack::Table(
            128, Source(SOURCE_KORVO_INPUT, UWORD(round % 64)), {{UWORD(round), Source(SOURCE_IO_PORT_2_INPUT, round)}}));
        table.mConnectionId = LOCAL_CONNECTION_ID;
        table.mDestination = mRack.Mapper().GetHandle();
        table.mSource = INVALID_HANDLE;
        table.mMethod = cChannelMapper::kInputPatchMethod;
        SyscallSendMessage(table);
        mManager->PerformTasks({mManager->CreateTaskSetTargetToHaveSource(INPUT_CHANNEL_TARGET, UWORD(127 - round),
                                                                          SOURCE_IO_PORT_3_INPUT, round),
                                mManager->CreateTaskUnassignReceivePoint(INPUT_CHANNEL_TARGET, UWORD(round / 2))});
        SyscallSendMessage(tick);
    }
    ASSERT_TRUE(mRack.System().WaitUntilIdle());
    mManager->PerformTaskSetTargetToHaveSource(INPUT_CHANNEL_TARGET, 0, SOURCE_KORVO_INPUT, 63);
    SyscallSendMessage(tick);
    ASSERT_TRUE(mRack.System().WaitUntilIdle());
    mRack.System().StopThreads();

    EXPECT_TRUE(PatchPointsAreConsistent(*mManager));
    for (unsigned short input = 0; input < 128; ++input)
        ASSERT_EQ(FeedOf(INPUT_CHANNEL_TARGET, input), mRack.Mapper().StoredSource(INPUT_CHANNEL_TARGET, input)) << input;
}

} // namespace
