#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "tests/QRVCommon/TouchScreen/Channels/ChannelModelFixture.h"
#include "tests/support/RecordingNetObject.h"

#include <QSignalSpy>

#include <memory>

#include <gtest/gtest.h>

namespace {

// FX unit 0 over the channel pool of a rack configuration, as the UI manager holder makes them.
class cFXUnitPatchingTest : public cChannelModelTest
{
protected:
    void SetUp() override
    {
        cChannelModelTest::SetUp();
        mPoints = std::make_unique<cAudioSendReceivePointManager>();
        cMessagesPollLocker lock;
        mUnit = std::make_unique<cFXUnit>(0, mPoints.get());
    }
    void TearDown() override
    {
        mChannels.reset();
        {
            cMessagesPollLocker lock;
            mUnit.reset();
        }
        mPoints.reset();
        cChannelModelTest::TearDown();
    }
    void Configure(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs)
    {
        StoreRackConfiguration(mixer, inputs);
        mChannels = std::make_unique<cChannelManager>(mPoints.get(), mixer, inputs);
    }
    cChannel* Input(int number) const { return mChannels->GetAllInputChannels()[number]; }
    void Patch(ULONG targetType, int target, ULONG sourceType, int source)
    {
        mPoints->PerformTaskSetTargetToHaveSource(eAudioTargetType(targetType), UWORD(target),
                                                  eAudioSourceType(sourceType), UWORD(source));
    }
    sAudioSource FeedOf(ULONG type, int number) const
    {
        return mPoints->GetReceivePoint(eAudioTargetType(type), UWORD(number))->GetSendPoint()->GetAudioSource();
    }

    std::unique_ptr<cAudioSendReceivePointManager> mPoints;
    std::unique_ptr<cFXUnit> mUnit;
    std::unique_ptr<cChannelManager> mChannels;
};

const sAudioSource kUnassigned{SOURCE_MUTED_CHANNEL, 0};

sAudioSource Output(int n)
{
    return sAudioSource{SOURCE_FX_RETURN, UWORD(n)};
}

TEST_F(cFXUnitPatchingTest, AHalfMadeInsertBecomesTheChannelsWholeInsert)
{
    Configure(TestMixer(4, 2, 4, 2), {});
    cRecordingNetObject rack("FX Inserted Listener", 8);
    CreateAssignmentsUtility(mUnit->GetName(), cFXUnit::kFXIsInsertedMethod, rack.GetName(), 0x1004, false, 0, 0);
    mSystem.DeliverAll();
    ASSERT_EQ(FeedOf(FX_RETURN_CHANNEL_TARGET, 0), Output(0)) << "an unused unit feeds its own return";
    // Input 8's insert return, left from before.
    Patch(INSERT_A_RETURN_TARGET, 7, SOURCE_FX_RETURN, 0);
    EXPECT_EQ(FeedOf(FX_RETURN_CHANNEL_TARGET, 0), kUnassigned) << "an insert return is no place for a system FX";

    Patch(FX_UNIT_INPUT_TARGET, 0, SOURCE_INSERT_A_SEND, 4);
    mSystem.DeliverAll();
    EXPECT_EQ(FeedOf(FX_UNIT_INPUT_TARGET, 0), (sAudioSource{SOURCE_INSERT_A_SEND, 4}));
    EXPECT_EQ(FeedOf(FX_UNIT_INPUT_TARGET, 1), (sAudioSource{SOURCE_INSERT_A_SEND, 4}));
    EXPECT_EQ(FeedOf(INSERT_A_RETURN_TARGET, 4), Output(0));
    EXPECT_EQ(FeedOf(INSERT_A_RETURN_TARGET, 7), kUnassigned) << "the unit left its earlier insert";
    EXPECT_EQ(FeedOf(FX_RETURN_CHANNEL_TARGET, 0), kUnassigned);
    EXPECT_EQ(FeedOf(FX_RETURN_CHANNEL_TARGET, 1), kUnassigned);
    EXPECT_TRUE(mUnit->IsFXInserted());
    EXPECT_FALSE(mUnit->IsFXReturnShort());
    EXPECT_FALSE(mUnit->IsFXDualMonoInsert());
    const std::vector<cKVNetMessage> posted = rack.ReceivedWithMethod(0x1004);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].GetDataBufferUBYTE(0), 1);

    // Unassigning one input alone would leave a half-made insert, which is completed again.
    Patch(FX_UNIT_INPUT_TARGET, 0, SOURCE_MUTED_CHANNEL, 0);
    EXPECT_EQ(FeedOf(FX_UNIT_INPUT_TARGET, 0), (sAudioSource{SOURCE_INSERT_A_SEND, 4}));

    // Taken out of every patch, the unit feeds its own return again.
    mPoints->PerformTasks(mUnit->CreateFullyUnassignTasks());
    EXPECT_EQ(FeedOf(INSERT_A_RETURN_TARGET, 4), kUnassigned);
    EXPECT_EQ(FeedOf(FX_RETURN_CHANNEL_TARGET, 0), Output(0));
    EXPECT_EQ(FeedOf(FX_RETURN_CHANNEL_TARGET, 1), Output(1));
    EXPECT_TRUE(mUnit->IsFXReturnShort());
    EXPECT_FALSE(mUnit->IsFXInserted());

    // Insert B, fed on the second input only; then a group's insert send, at A.
    Patch(FX_UNIT_INPUT_TARGET, 1, SOURCE_INSERT_B_SEND, 2);
    EXPECT_EQ(FeedOf(FX_UNIT_INPUT_TARGET, 0), (sAudioSource{SOURCE_INSERT_B_SEND, 2}));
    EXPECT_EQ(FeedOf(INSERT_B_RETURN_TARGET, 2), Output(0));
    mPoints->PerformTasks(mUnit->CreateFullyUnassignTasks());
    Patch(FX_UNIT_INPUT_TARGET, 0, SOURCE_MONO_GROUP_INSERT_SEND, 1);
    EXPECT_EQ(FeedOf(FX_UNIT_INPUT_TARGET, 1), (sAudioSource{SOURCE_MONO_GROUP_INSERT_SEND, 1}));
    EXPECT_EQ(FeedOf(MONO_GROUP_INSERT_RETURN_TARGET, 1), Output(0)) << "mono group 2's insert return";
    EXPECT_EQ(FeedOf(INSERT_B_RETURN_TARGET, 2), kUnassigned);
}

TEST_F(cFXUnitPatchingTest, TwoMonoChannelsShareTheUnitSideBySide)
{
    Configure(TestMixer(4, 2, 4, 2), TestInputs({2}));
    QSignalSpy dualMono(mUnit.get(), &cFXUnit::FXIsDualMonoInsert);
    mPoints->PerformTasks(mUnit->CreateDualMonoChannelInsertTasks(Input(3), Input(8), cChannel::INSERT_A));
    EXPECT_EQ(FeedOf(FX_UNIT_INPUT_TARGET, 0), (sAudioSource{SOURCE_INSERT_A_SEND, 3}));
    EXPECT_EQ(FeedOf(FX_UNIT_INPUT_TARGET, 1), (sAudioSource{SOURCE_INSERT_A_SEND, 8}));
    EXPECT_EQ(FeedOf(INSERT_A_RETURN_TARGET, 3), Output(0));
    EXPECT_EQ(FeedOf(INSERT_A_RETURN_TARGET, 8), Output(1));
    EXPECT_TRUE(mUnit->IsFXDualMonoInsert());
    EXPECT_EQ(dualMono.count(), 1);

    // Input 8 joining a stereo pair ends the dual-mono insert when the configuration is checked.
    QSignalSpy inputs(mUnit.get(), QOverload<cFXUnit*>::of(&cFXUnit::ReceivePointUpdated));
    StoreRackConfiguration(TestMixer(4, 2, 4, 2), TestInputs({2, 4}));
    mUnit->ReCheckIfDualMonoInsert();
    EXPECT_FALSE(mUnit->IsFXDualMonoInsert());
    EXPECT_EQ(dualMono.count(), 2);
    EXPECT_EQ(inputs.count(), 0);
    StoreRackConfiguration(TestMixer(4, 2, 4, 2), TestInputs({2}));

    // The same channel twice, or a stereo first channel: the first channel's standard insert.
    // Input 5 is the right leg of the pair 4 and 5.
    mPoints->PerformTasks(mUnit->CreateDualMonoChannelInsertTasks(Input(6), Input(6), cChannel::INSERT_A));
    EXPECT_EQ(FeedOf(FX_UNIT_INPUT_TARGET, 1), (sAudioSource{SOURCE_INSERT_A_SEND, 6}));
    EXPECT_EQ(FeedOf(INSERT_A_RETURN_TARGET, 3), kUnassigned);
    EXPECT_FALSE(mUnit->IsFXDualMonoInsert());
    mPoints->PerformTasks(mUnit->CreateDualMonoChannelInsertTasks(Input(5), Input(6), cChannel::INSERT_A));
    EXPECT_EQ(FeedOf(FX_UNIT_INPUT_TARGET, 0), (sAudioSource{SOURCE_INSERT_A_SEND, 4}))
        << "the right leg's insert is its pair's";
    EXPECT_EQ(FeedOf(FX_UNIT_INPUT_TARGET, 1), (sAudioSource{SOURCE_INSERT_A_SEND, 5}));
    EXPECT_EQ(FeedOf(INSERT_A_RETURN_TARGET, 4), Output(0));
    EXPECT_EQ(FeedOf(INSERT_A_RETURN_TARGET, 5), Output(1));
    EXPECT_EQ(FeedOf(INSERT_A_RETURN_TARGET, 6), kUnassigned);
    EXPECT_FALSE(mUnit->IsFXDualMonoInsert());
}

TEST_F(cFXUnitPatchingTest, TheReturnIsShortOnlyBesideOutputs)
{
    Configure(TestMixer(4, 2, 4, 2), {});
    QSignalSpy returns(mUnit.get(), &cFXUnit::FXReturnIsShort);
    Patch(LOCAL_OUTPUT_TARGET, 3, SOURCE_FX_RETURN, 0);
    EXPECT_TRUE(mUnit->IsFXReturnShort()) << "outputs beside the return";
    EXPECT_TRUE(mUnit->CheckIfMultipleTargets());
    EXPECT_NE(mUnit->GetReceivePointForFirstAudioSendPoint(), nullptr);

    // An input channel's source is no place for a system FX: its return is cut.
    Patch(INPUT_CHANNEL_TARGET, 6, SOURCE_FX_RETURN, 0);
    EXPECT_EQ(FeedOf(FX_RETURN_CHANNEL_TARGET, 0), kUnassigned);
    EXPECT_EQ(FeedOf(FX_RETURN_CHANNEL_TARGET, 1), kUnassigned);
    EXPECT_FALSE(mUnit->IsFXReturnShort());
    EXPECT_EQ(returns.count(), 1);

    // Fed from an FX send mix, the send is short.
    QSignalSpy sends(mUnit.get(), &cFXUnit::FXSendIsShort);
    Patch(FX_UNIT_INPUT_TARGET, 0, SOURCE_FX_SEND, 0);
    EXPECT_TRUE(mUnit->IsFXSendShort());
    EXPECT_EQ(sends.count(), 1);

    cRecordingEventLogger log;
    EXPECT_EQ(mUnit->GetAudioReceivePoint(2), nullptr);
    EXPECT_EQ(mUnit->GetAudioSendPoint(2), nullptr);
    EXPECT_TRUE(log.HasError("GetAudioReceivePoint(FXInputNumber:2) out of range"));
    EXPECT_TRUE(log.HasError("GecAudioSendPoint(FXOutputNumber:2) out of range"));
}

TEST_F(cFXUnitPatchingTest, StereoFollowsTheRacksConfiguration)
{
    Configure(TestMixer(4, 2, 2, 4), TestInputs({2}));
    struct sSourceCase
    {
        eAudioSourceType mType;
        int mNumber;
        bool mStereo;
    };
    const sSourceCase sources[] = {
        {SOURCE_FX_SEND, 1, false},        {SOURCE_FX_SEND, 2, true},       {SOURCE_FX_SEND, 6, false},
        {SOURCE_INSERT_A_SEND, 4, true},   {SOURCE_DIRECT_OUT, 5, true},    {SOURCE_INSERT_B_SEND, 6, false},
        {SOURCE_STEREO_GROUP, 0, true},    {SOURCE_MONO_GROUP, 0, false},   {SOURCE_FX_RETURN, 3, true},
        {SOURCE_MAIN, 0, true},            {SOURCE_LOCAL_INPUT, 0, false},
    };
    for (const sSourceCase& c : sources)
        EXPECT_EQ(cFXUnit::TreatSourceAsStereo({c.mType, UWORD(c.mNumber)}), c.mStereo) << c.mType << " " << c.mNumber;
    EXPECT_TRUE(cFXUnit::TreatTargetAsStereo({INPUT_CHANNEL_TARGET, 4}));
    EXPECT_FALSE(cFXUnit::TreatTargetAsStereo({VIRTUAL_SOUNDCHECK_INPUT_TARGET, 4}));
    EXPECT_TRUE(cFXUnit::TreatTargetAsStereo({FX_UNIT_INPUT_TARGET, 0}));
    EXPECT_FALSE(cFXUnit::TreatTargetAsStereo({LOCAL_OUTPUT_TARGET, 0}));
    EXPECT_TRUE(cFXUnit::IsAudioSourceStereoMixSend({SOURCE_STEREO_AUX, 0}));
    EXPECT_FALSE(cFXUnit::IsAudioSourceStereoMixSend({SOURCE_FX_SEND, 2}));
    EXPECT_EQ(cFXUnit::GetInsertPointForAudioSourceType(SOURCE_INSERT_B_SEND), cChannel::INSERT_B);
    EXPECT_EQ(cFXUnit::GetInsertPointForAudioTargetType(INSERT_A_RETURN_TARGET), cChannel::INSERT_A);
    EXPECT_TRUE(cFXUnit::IsSourceAvailable(Input(0)->GetInsertSendPoint(cChannel::INSERT_A)));
    EXPECT_FALSE(cFXUnit::IsSourceAvailable(mPoints->GetSendPoint(SOURCE_PAFL, 0)));

    // Two dual-mono candidates that are a stereo pair's legs are no dual-mono insert.
    Patch(FX_UNIT_INPUT_TARGET, 0, SOURCE_INSERT_A_SEND, 4);
    Patch(FX_UNIT_INPUT_TARGET, 1, SOURCE_INSERT_A_SEND, 5);
    EXPECT_FALSE(mUnit->IsFXDualMonoInsert());
}

} // namespace
