#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "tests/QRVCommon/TouchScreen/Patching/AudioPointTestParent.h"
#include "tests/support/KVNetTestSystem.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

using tManager = cAudioSendReceivePointManager;

class AudioSendReceivePointManagerTest : public ::testing::Test
{
protected:
    cAudioReceivePoint* Target(eAudioTargetType type, unsigned short number) { return mManager->GetReceivePoint(type, number); }
    cAudioSendPoint* Source(eAudioSourceType type, unsigned short number) { return mManager->GetSendPoint(type, number); }
    sASRPMTask Patch(eAudioTargetType target, unsigned short targetNumber, eAudioSourceType source,
                     unsigned short sourceNumber)
    {
        return mManager->CreateTaskSetTargetToHaveSource(target, targetNumber, source, sourceNumber);
    }

    cKVNetTestSystem mSystem{false};
    std::unique_ptr<tManager> mManager = std::make_unique<tManager>();
    std::vector<std::string> mLog;
};

TEST_F(AudioSendReceivePointManagerTest, AFreshSystemFeedsEveryTargetFromTheMutedSource)
{
    cAudioSendPoint* muted = mManager->GetDefaultSendPoint();
    EXPECT_EQ(muted->GetSourceType(), SOURCE_MUTED_CHANNEL);
    const QList<cAudioReceivePoint*> fed = muted->GetReceivePoints();
    int targets = 0;
    for (ULONG type = 0; type < tManager::NUMBER_OF_AUDIO_TARGET_TYPES; ++type)
        targets += tManager::NUMBERS_OF_AUDIO_RECEIVE_POINTS[type];
    EXPECT_EQ(targets, 2464);
    EXPECT_EQ(fed.size(), targets - 1);
    EXPECT_FALSE(fed.contains(mManager->GetNullReceivePoint()));
    EXPECT_EQ(Target(KORVO_OUTPUT_TARGET, 31)->GetSendPoint(), muted);
    EXPECT_EQ(Source(SOURCE_KORVO_INPUT, 3)->GetReceivePoints(),
              QList<cAudioReceivePoint*>{mManager->GetNullReceivePoint()});
}

TEST_F(AudioSendReceivePointManagerTest, RepatchingMovesTheTargetBetweenTheSourcesLists)
{
    cAudioReceivePoint* target = Target(INPUT_CHANNEL_TARGET, 4);
    cAudioSendPoint* a = Source(SOURCE_KORVO_INPUT, 1);
    cAudioSendPoint* b = Source(SOURCE_KORVO_INPUT, 2);
    QSignalSpy changed(target, &cAudioReceivePoint::SendPointHasChanged);
    mManager->PerformTaskSetTargetToHaveSource(target, a);
    EXPECT_EQ(target->GetSendPoint(), a);
    EXPECT_EQ(a->GetReceivePoints(), QList<cAudioReceivePoint*>{target});
    EXPECT_FALSE(mManager->GetDefaultSendPoint()->GetReceivePoints().contains(target));

    mManager->PerformTaskSetTargetToHaveSource(target, b);
    EXPECT_EQ(a->GetReceivePoints(), QList<cAudioReceivePoint*>{mManager->GetNullReceivePoint()});
    EXPECT_EQ(b->GetReceivePoints(), QList<cAudioReceivePoint*>{target});
    EXPECT_EQ(changed.count(), 2);

    // The same source again is no change at all.
    mManager->PerformTaskSetTargetToHaveSource(target, b);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(mManager->IsTargetTypeDirty(KORVO_OUTPUT_TARGET));
}

TEST_F(AudioSendReceivePointManagerTest, TargetsAreListedInTheConsolesOrderAfterABatch)
{
    cAudioSendPoint* source = Source(SOURCE_KORVO_INPUT, 0);
    mManager->PerformTasks({Patch(INPUT_CHANNEL_TARGET, 3, SOURCE_KORVO_INPUT, 0),
                            Patch(TESSA_INPUT_TARGET, 2, SOURCE_KORVO_INPUT, 0),
                            Patch(KORVO_OUTPUT_TARGET, 1, SOURCE_KORVO_INPUT, 0),
                            Patch(INPUT_CHANNEL_TARGET, 1, SOURCE_KORVO_INPUT, 0)});
    EXPECT_EQ(source->GetReceivePoints(),
              (QList<cAudioReceivePoint*>{Target(TESSA_INPUT_TARGET, 2), Target(INPUT_CHANNEL_TARGET, 1),
                                          Target(INPUT_CHANNEL_TARGET, 3), Target(KORVO_OUTPUT_TARGET, 1)}));
    EXPECT_EQ(source->GetFirstReceivePoint(), Target(TESSA_INPUT_TARGET, 2));
}

TEST_F(AudioSendReceivePointManagerTest, RightHandSidesOfStereoSources)
{
    struct sCase
    {
        eAudioSourceType mType;
        unsigned short mNumber;
        bool mRight;
    };
    for (const sCase& c : {sCase{SOURCE_STEREO_GROUP_OUTPUT, 5, true}, sCase{SOURCE_STEREO_GROUP_OUTPUT, 4, false},
                           sCase{SOURCE_IEM_OUTPUT, 1, true}, sCase{SOURCE_MONO_GROUP_OUTPUT, 5, false},
                           sCase{SOURCE_FX_SEND_OUTPUT, 3, false}, sCase{SOURCE_KORVO_INPUT, 1, false}})
        EXPECT_EQ(Source(c.mType, c.mNumber)->IsStereoRightHandSide(), c.mRight) << c.mType << " " << c.mNumber;
}

TEST_F(AudioSendReceivePointManagerTest, LookupsOutOfRangeTraceAndFallBack)
{
    EXPECT_EQ(Source(SOURCE_MIX_INSERT_SEND, 0), mManager->GetDefaultSendPoint());
    EXPECT_EQ(Source(eAudioSourceType(42), 0), mManager->GetDefaultSendPoint());
    EXPECT_EQ(Target(INPUT_CHANNEL_TARGET, 128), mManager->GetNullReceivePoint());
    EXPECT_EQ(Target(eAudioTargetType(38), 0), mManager->GetNullReceivePoint());
    EXPECT_EQ(mSystem.Log().CountErrors("SourceType out of range: Type 11, Num: 0"), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("SourceType out of range: 42"), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("TargetNumber out of range: Type 8, Num: 128"), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("TargetType out of range: 38"), 1);
}

TEST_F(AudioSendReceivePointManagerTest, TasksOnTheNullTargetOrTheMutedSourceTraceAndSkip)
{
    mManager->PerformTaskSetTargetToHaveSource(INPUT_CHANNEL_TARGET, 0, SOURCE_KORVO_INPUT, 7);
    mManager->PerformTasks({mManager->CreateTaskUnassignReceivePoint(INVALID_TARGET, 0),
                            mManager->CreateTaskUnassignSendPoint(SOURCE_MUTED_CHANNEL, 0),
                            // Out of range: the null target, which no source may feed.
                            Patch(KORVO_OUTPUT_TARGET, 53, SOURCE_KORVO_INPUT, 7),
                            Patch(INPUT_CHANNEL_TARGET, 1, SOURCE_KORVO_INPUT, 7)});
    EXPECT_EQ(mSystem.Log().CountErrors("Attempt to unassign INVALID_TARGET"), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("Attempt to unassign SOURCE_MUTED_CHANNEL"), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("Attempt to patch INVALID_TARGET"), 1);
    EXPECT_EQ(Source(SOURCE_KORVO_INPUT, 7)->GetReceivePoints(),
              (QList<cAudioReceivePoint*>{Target(INPUT_CHANNEL_TARGET, 0), Target(INPUT_CHANNEL_TARGET, 1)}))
        << "the cycle went on";
    EXPECT_EQ(mManager->GetNullReceivePoint()->GetSendPoint(), mManager->GetDefaultSendPoint());

    mManager->PerformTaskUnassignSendPoint(SOURCE_KORVO_INPUT, 7);
    EXPECT_EQ(Target(INPUT_CHANNEL_TARGET, 0)->GetSendPoint(), mManager->GetDefaultSendPoint());
    EXPECT_EQ(Target(INPUT_CHANNEL_TARGET, 1)->GetSendPoint(), mManager->GetDefaultSendPoint());
}

TEST_F(AudioSendReceivePointManagerTest, OwnersValidateInTheOrderOfTheirKindsAndHearOnceAfterwards)
{
    std::vector<std::unique_ptr<cTestAudioPointParent>> parents;
    unsigned short number = 0;
    QList<sASRPMTask> tasks;
    for (eAudioPointParent kind : {AUDIO_POINT_PARENT_DYNAMICS_UNIT, AUDIO_POINT_PARENT_SOCKET, AUDIO_POINT_PARENT_FX_UNIT,
                                   AUDIO_POINT_PARENT_PAFL_OBJECT, AUDIO_POINT_PARENT_CHANNEL}) {
        parents.push_back(std::make_unique<cTestAudioPointParent>(kind, mLog));
        parents.back()->ClaimChildTarget(KORVO_OUTPUT_TARGET, number, mManager.get(), true);
        // A second point of the same owner in the same batch: the owner still hears once.
        parents.back()->ClaimChildTarget(IO_PORT_1_OUTPUT_TARGET, number, mManager.get(), true);
        tasks << Patch(KORVO_OUTPUT_TARGET, number, SOURCE_KORVO_INPUT, 0)
              << Patch(IO_PORT_1_OUTPUT_TARGET, number, SOURCE_KORVO_INPUT, 0);
        ++number;
    }
    mManager->PerformTasks(tasks);
    EXPECT_EQ(mLog, (std::vector<std::string>{"validate 1", "validate 4", "validate 2", "validate 3", "validate 5",
                                              "updated 5", "updated 3", "updated 2", "updated 4", "updated 1"}));
    EXPECT_TRUE(Target(KORVO_OUTPUT_TARGET, 0)->IsUpdated(parents[0].get()));
    EXPECT_FALSE(Target(KORVO_OUTPUT_TARGET, 0)->IsUpdated(parents[0].get())) << "read by its owner, cleared";
}

TEST_F(AudioSendReceivePointManagerTest, AValidatorsNestedTasksJoinTheOuterFlush)
{
    // A stereo channel keeps its right leg on the next local input after the left's.
    cTestAudioPointParent channel(AUDIO_POINT_PARENT_CHANNEL, mLog);
    channel.ClaimChildTarget(INPUT_CHANNEL_TARGET, 0, mManager.get(), true);
    channel.ClaimChildTarget(INPUT_CHANNEL_TARGET, 1, mManager.get(), true);
    channel.mValidator = [&] {
        const cAudioSendPoint* left = Target(INPUT_CHANNEL_TARGET, 0)->GetSendPoint();
        mManager->PerformTask(Patch(INPUT_CHANNEL_TARGET, 1, left->GetSourceType(),
                                    (unsigned short)(left->GetSourceNumber() + 1)));
    };
    QSignalSpy rightChanged(Target(INPUT_CHANNEL_TARGET, 1), &cAudioReceivePoint::SendPointHasChanged);
    QSignalSpy sourceChanged(Source(SOURCE_KORVO_INPUT, 21), &cAudioSendPoint::ReceivePointHasChanged);
    mManager->PerformTask(Patch(INPUT_CHANNEL_TARGET, 0, SOURCE_KORVO_INPUT, 20));

    EXPECT_EQ(Target(INPUT_CHANNEL_TARGET, 1)->GetSendPoint(), Source(SOURCE_KORVO_INPUT, 21));
    // The nested cycle validated the channel again, found it right and flushed nothing itself.
    EXPECT_EQ(mLog, (std::vector<std::string>{"validate 1", "validate 1", "updated 1"}));
    EXPECT_EQ(rightChanged.count(), 1);
    EXPECT_EQ(sourceChanged.count(), 1);
    EXPECT_TRUE(mManager->IsTargetTypeDirty(INPUT_CHANNEL_TARGET));
}

TEST_F(AudioSendReceivePointManagerTest, TheUIIsToldAfterTheCycleSoItsHandlersMayStartAnother)
{
    cTestAudioPointParent channel(AUDIO_POINT_PARENT_CHANNEL, mLog);
    channel.ClaimChildTarget(INPUT_CHANNEL_TARGET, 5, mManager.get(), false);
    channel.mOnUpdated = [&] {
        if (channel.mReceiveUpdates == 1)
            mManager->PerformTaskSetTargetToHaveSource(INPUT_CHANNEL_TARGET, 5, SOURCE_KORVO_INPUT, 9);
    };
    mManager->PerformTaskSetTargetToHaveSource(INPUT_CHANNEL_TARGET, 5, SOURCE_KORVO_INPUT, 8);
    EXPECT_EQ(channel.mReceiveUpdates, 2) << "the handler's cycle was a cycle of its own and was told";
    EXPECT_EQ(Target(INPUT_CHANNEL_TARGET, 5)->GetSendPoint(), Source(SOURCE_KORVO_INPUT, 9));
}

TEST_F(AudioSendReceivePointManagerTest, AnEmptyListStillRunsTheValidationsAndFlushesTheirChanges)
{
    cTestAudioPointParent channel(AUDIO_POINT_PARENT_CHANNEL, mLog);
    channel.ClaimChildTarget(INPUT_CHANNEL_TARGET, 2, mManager.get(), true);
    mManager->PerformTaskSetTargetToHaveSource(INPUT_CHANNEL_TARGET, 2, SOURCE_KORVO_INPUT, 1);
    const int validations = channel.mReceiveValidations;
    const int updates = channel.mReceiveUpdates;

    // The channel asks to be checked again (its configuration changed) and refuses its source.
    channel.mValidator = [&] { mManager->PerformTaskUnassignReceivePoint(INPUT_CHANNEL_TARGET, 2); };
    mManager->ParentWantsToValidate(static_cast<cAudioReceivePointParent*>(&channel));
    mManager->PerformTasks({});
    EXPECT_EQ(channel.mReceiveValidations, validations + 2) << "its own pass, then the nested cycle's";
    EXPECT_EQ(Target(INPUT_CHANNEL_TARGET, 2)->GetSendPoint(), mManager->GetDefaultSendPoint());
    EXPECT_EQ(channel.mReceiveUpdates, updates + 1) << "the validator's change was flushed once";
    EXPECT_TRUE(mManager->IsTargetTypeDirty(INPUT_CHANNEL_TARGET));
}

TEST_F(AudioSendReceivePointManagerTest, TheSameTargetTwiceInOneListIsReportedOnce)
{
    cAudioReceivePoint* target = Target(FX_UNIT_INPUT_TARGET, 3);
    QSignalSpy changed(target, &cAudioReceivePoint::SendPointHasChanged);
    mManager->PerformTasks({Patch(FX_UNIT_INPUT_TARGET, 3, SOURCE_KORVO_INPUT, 1),
                            Patch(FX_UNIT_INPUT_TARGET, 3, SOURCE_KORVO_INPUT, 2)});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(target->GetSendPoint(), Source(SOURCE_KORVO_INPUT, 2));
}

TEST_F(AudioSendReceivePointManagerTest, ReleasedPointsKeepTheirPatchAndASecondParentTakesOver)
{
    std::vector<std::string> log;
    auto first = std::make_unique<cTestAudioPointParent>(AUDIO_POINT_PARENT_FX_UNIT, log);
    first->ClaimChildSource(SOURCE_FX_UNIT_OUTPUT, 4, mManager.get(), false);
    mManager->PerformTasks({Patch(INPUT_INSERT_RETURN_A_TARGET, 6, SOURCE_FX_UNIT_OUTPUT, 4),
                            Patch(KORVO_OUTPUT_TARGET, 6, SOURCE_FX_UNIT_OUTPUT, 4)});
    const QList<sASRPMTask> freed = first->CreateUnassignInsertReturnTasks();
    ASSERT_EQ(freed.size(), 1);
    EXPECT_EQ(freed.first().mReceivePoint, Target(INPUT_INSERT_RETURN_A_TARGET, 6));

    cTestAudioPointParent second(AUDIO_POINT_PARENT_CHANNEL, log);
    second.ClaimChildSource(SOURCE_FX_UNIT_OUTPUT, 4, mManager.get(), false);
    EXPECT_EQ(mSystem.Log().CountErrors("Parent already set"), 1);
    EXPECT_EQ(Source(SOURCE_FX_UNIT_OUTPUT, 4)->GetParentType(), AUDIO_POINT_PARENT_CHANNEL);
    second.ReleaseAllSendPoints();
    first.reset();
    EXPECT_EQ(Source(SOURCE_FX_UNIT_OUTPUT, 4)->GetParent(), nullptr);
    EXPECT_EQ(Target(INPUT_INSERT_RETURN_A_TARGET, 6)->GetSendPoint(), Source(SOURCE_FX_UNIT_OUTPUT, 4));
}

TEST_F(AudioSendReceivePointManagerTest, ANewMixerConfigurationRekeysOnlyThePointsThatFollowIt)
{
    // A lookup whose answers change with the "configuration" it is asked under.
    static UBYTE generation = 0;
    tManager::SetStripKeyLookups([](const sAudioSource&) { return sChannelStripKey{CST_MAIN, generation}; },
                                 [](const sAudioTarget&) { return sChannelStripKey{CST_MAIN, generation}; });
    mManager = std::make_unique<tManager>();
    generation = 1;
    mManager->NewMixerConfiguration();
    for (const cAudioSendPoint* point : {Source(SOURCE_MAIN_INSERT_SEND, 5), Source(SOURCE_MAIN_OUTPUT, 0), Source(SOURCE_FX_SEND_OUTPUT, 15)})
        EXPECT_EQ(point->GetChannelStripKey().mChannelStripTypeNumber, 1) << point->GetSourceType();
    for (const cAudioReceivePoint* point : {Target(MAIN_INSERT_RETURN_TARGET, 0), Target(MAIN_EXT_IN_TARGET, 5)})
        EXPECT_EQ(point->GetChannelStripKey().mChannelStripTypeNumber, 1) << point->GetTargetType();
    EXPECT_EQ(Source(SOURCE_INPUT_DIRECT_OUTPUT, 0)->GetChannelStripKey().mChannelStripTypeNumber, 0);
    EXPECT_EQ(Target(INPUT_CHANNEL_TARGET, 0)->GetChannelStripKey().mChannelStripTypeNumber, 0);
    tManager::SetStripKeyLookups(nullptr, nullptr);
}

} // namespace
