#include "tests/StageBox/MixerTestSystem.h"

#include "KVNet/Core/Syscall.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <vector>

// Buses of the standard test configuration.
namespace {

constexpr UBYTE kGainMonoGroup = 0;
constexpr UBYTE kGainStereoGroup = 2;
constexpr UBYTE kGainMonoAux = 5;
constexpr UBYTE kGainStereoAux = 9;
constexpr UBYTE kGainMainLeft = 11;
constexpr UBYTE kGainMainRight = 12;
constexpr UBYTE kGainPAFLLeft = 13;
constexpr UBYTE kGainPAFLRight = 14;
constexpr UBYTE kGainStereoMatrix = 18;

std::vector<GAIN> GainsOf(const cMixer& mixer, UBYTE input, std::initializer_list<UBYTE> buses)
{
    std::vector<GAIN> gains;
    for (UBYTE bus : buses)
        gains.push_back(mixer.GetRawGain(input, bus));
    return gains;
}

TEST(MixerGain, MonoInputAtZeroDecibelsInTheCentreFeedsBothMainsAtTheCentrePanLaw)
{
    cMixerTestSystem system(2);
    system.Mixer().SetMainGain(0, 0, 0);

    EXPECT_EQ(GainsOf(system.Mixer(), 0, {kGainMainLeft, kGainMainRight}), (std::vector<GAIN>{-1024, -1024}));
    EXPECT_EQ(system.Mixer().GetRawGain(0, kGainMonoGroup), GAIN_OFF);
}

TEST(MixerGain, StereoInputFeedsAMonoGroupSixDecibelsDownOnEachLeg)
{
    cMixerTestSystem system(2, cMixerTestSystem::StandardConfiguration(), {true});
    system.Mixer().SetMainGain(0, 0, 0);
    system.Mixer().SetGroupSwitch(0, kGainMonoGroup, true);

    EXPECT_EQ(system.Mixer().GetRawGain(0, kGainMonoGroup), -1536);
    EXPECT_EQ(system.Mixer().GetRawGain(1, kGainMonoGroup), -1536);
}

TEST(MixerGain, StereoInputFeedsAStereoSendLegToLegThroughTheBalanceLaw)
{
    cMixerTestSystem system(2, cMixerTestSystem::StandardConfiguration(), {true});
    cTestMixer& mixer = system.Mixer();
    mixer.SetMainGain(0, 0, 0);
    mixer.SetAuxGain(0, kGainStereoAux, -256, 0);
    mixer.SetAuxPan(mixer.GetAttributesForTest(), 0, kGainStereoAux, 0x3300, 0, false);

    // Balance index 51, right of the centre: the right leg keeps its level, the left leg -1368.
    EXPECT_EQ(GainsOf(mixer, 0, {kGainStereoAux, kGainStereoAux + 1}), (std::vector<GAIN>{-256 - 1368, GAIN_OFF}));
    EXPECT_EQ(GainsOf(mixer, 1, {kGainStereoAux, kGainStereoAux + 1}), (std::vector<GAIN>{GAIN_OFF, -256}));

    mixer.SetGroupSwitch(0, kGainStereoGroup, true);
    EXPECT_EQ(GainsOf(mixer, 0, {kGainStereoGroup, kGainStereoGroup + 1}), (std::vector<GAIN>{0, GAIN_OFF}));
    EXPECT_EQ(GainsOf(mixer, 1, {kGainStereoGroup, kGainStereoGroup + 1}), (std::vector<GAIN>{GAIN_OFF, 0}));
}

TEST(MixerGain, MutedDCATurnsOffSendsGroupsAndMainsButNotPreFaderListen)
{
    cMixerTestSystem system(2);
    cTestMixer& mixer = system.Mixer();
    mixer.SetMainGain(0, 0, 0);
    mixer.SetAuxGain(0, kGainMonoAux, -512, 0);
    mixer.SetAuxGain(0, kGainMonoAux + 1, -512, 0);
    mixer.SetAuxPreSwitch(0, kGainMonoAux + 1, true);
    mixer.SetGroupSwitch(0, kGainMonoGroup, true);
    mixer.SetPAFLState(0, 0, true);
    mixer.SetDCAGroupGain(3, 0);
    mixer.SetDCAGroupAssign(3, 0, true);
    EXPECT_EQ(GainsOf(mixer, 0, {kGainMonoAux, kGainMonoAux + 1, kGainMonoGroup, kGainMainLeft, kGainPAFLLeft}),
              (std::vector<GAIN>{-512, -512, 0, -1024, 0}));

    mixer.SetDCAGroupMute(3, true);

    EXPECT_EQ(GainsOf(mixer, 0, {kGainMonoAux, kGainMonoAux + 1, kGainMonoGroup, kGainMainLeft, kGainPAFLLeft}),
              (std::vector<GAIN>{GAIN_OFF, GAIN_OFF, GAIN_OFF, GAIN_OFF, 0}));
    EXPECT_TRUE(mixer.IsChannelMutedByDCA(0));
    EXPECT_FALSE(mixer.GetInputMute(0));
    EXPECT_EQ(mixer.mMutedByDCAChanged.back(), (std::pair<UBYTE, bool>{0, true}));
}

TEST(MixerGain, TotalMainGainAddsTheLevelsOfTheAssignedDCAs)
{
    cMixerTestSystem system(2);
    cTestMixer& mixer = system.Mixer();
    mixer.SetDCAGroupGain(7, 2560);
    mixer.SetDCAGroupAssign(7, 0, true);
    mixer.mTotalGainsInformed.clear();

    mixer.SetMainGain(0, 2560, 0);

    EXPECT_EQ(mixer.GetInputAttributes(0).mTotalMainGain, 5120);
    EXPECT_EQ(mixer.GetRawGain(0, kGainMainLeft), 5120 - 1024);
    EXPECT_EQ(mixer.mTotalGainsInformed, (std::vector<UBYTE>{0}));

    // An unchanged total is not reported again; an off DCA level turns the total off.
    mixer.SetMainGain(0, 2560, 0);
    EXPECT_EQ(mixer.mTotalGainsInformed.size(), 1u);
    mixer.SetDCAGroupGain(7, GAIN_OFF);
    EXPECT_EQ(mixer.GetInputAttributes(0).mTotalMainGain, GAIN_OFF);
    EXPECT_EQ(mixer.GetRawGain(0, kGainMainLeft), GAIN_OFF);
}

TEST(MixerGain, LCRModeSweepsLeftToCentreOverTheLeftHalfOfThePan)
{
    sMixerConfigurationSettings configuration = cMixerTestSystem::StandardConfiguration();
    configuration.mMainMixMode = MAIN_MIX_MODE_LCR;
    cMixerTestSystem system(2, configuration);
    cTestMixer& mixer = system.Mixer();
    // Mains: left 11, right 12, centre 13.
    mixer.SetMainGain(0, 0, 0);
    EXPECT_EQ(GainsOf(mixer, 0, {11, 12, 13}), (std::vector<GAIN>{GAIN_OFF, GAIN_OFF, 0}));

    mixer.SetImageControl1(mixer.GetAttributesForTest(), 0, 0x1280, 0);
    mixer.SetThisInputsGains(0);
    EXPECT_EQ(GainsOf(mixer, 0, {11, 12, 13}), (std::vector<GAIN>{-1024, GAIN_OFF, -1024}));

    mixer.SetImageControl1(mixer.GetAttributesForTest(), 0, 0x4A00, 0);
    mixer.SetThisInputsGains(0);
    EXPECT_EQ(GainsOf(mixer, 0, {11, 12, 13}), (std::vector<GAIN>{GAIN_OFF, 0, GAIN_OFF}));

    mixer.SetLCRMode(mixer.GetAttributesForTest(), 0, LCR_MODE_LR);
    mixer.SetThisInputsGains(0);
    EXPECT_EQ(GainsOf(mixer, 0, {11, 12, 13}), (std::vector<GAIN>{GAIN_OFF, 0, GAIN_OFF}));
}

struct sSurroundCase
{
    UBYTE mDivergenceIndex;
    GAIN mFront;
    GAIN mCentre;
};

TEST(MixerGain, SurroundLCRPlusSpreadsTheCentreByTheDivergence)
{
    sMixerConfigurationSettings configuration = cMixerTestSystem::StandardConfiguration();
    configuration.mMainMixMode = MAIN_MIX_MODE_5_1;
    // Mains: L 11, R 12, C 13, LFE 14, Ls 15, Rs 16.
    const sSurroundCase cases[] = {
        // Divergence 74: the centre is off and the sides take the whole front image.
        {74, -1024, GAIN_OFF},
        {37, -2048, -1024},
    };
    for (const sSurroundCase& surround : cases) {
        SCOPED_TRACE(int(surround.mDivergenceIndex));
        cMixerTestSystem system(1, configuration);
        cTestMixer& mixer = system.Mixer();
        mixer.SetMainGain(0, 0, 0);
        mixer.SetMainDivergence(mixer.GetAttributesForTest(), 0, UWORD(surround.mDivergenceIndex << 8), false);
        mixer.SetLCRMode(mixer.GetAttributesForTest(), 0, LCR_MODE_LCR_PLUS);
        mixer.SetThisInputsGains(0);

        const sInputAttributes& a = mixer.GetInputAttributes(0);
        EXPECT_EQ(a.mMainGainLeft, surround.mFront);
        EXPECT_EQ(a.mMainGainRight, surround.mFront);
        EXPECT_EQ(a.mMainGainCentre, surround.mCentre);
        // Fully front: nothing to the rear.
        EXPECT_EQ(a.mMainGainSurroundLeft, GAIN_OFF);
        EXPECT_EQ(GainsOf(mixer, 0, {11, 12, 13, 15}), (std::vector<GAIN>{surround.mFront, surround.mFront, surround.mCentre, GAIN_OFF}));
    }
}

TEST(MixerGain, FollowPanSetsTheFollowingSendPansMirroredWhenInverted)
{
    cMixerTestSystem system(2);
    cTestMixer& mixer = system.Mixer();
    system.Listen(UWORD(cTestMixer::kAuxPanBase + kGainStereoAux));
    mixer.SetImageControl1(mixer.GetAttributesForTest(), 0, 0x0A00, 0);

    // The stereo aux follows inverted: the list's arrival re-applies every input at once.
    cKVNetMessage list(12);
    const UBYTE entries[] = {5, 0, 1, 1, 7, 0, 0, 0, 11, 0, 1, 0};
    list.SetDataBufferBytes(entries, sizeof(entries), 0);
    list.mConnectionId = LOCAL_CONNECTION_ID;
    list.mDestination = system.FollowPanSettings().GetHandle();
    list.mSource = INVALID_HANDLE;
    list.mMethod = cFollowPanSettings::kSettingsMethod;
    SyscallSendMessage(list);
    system.System().DeliverAll();

    EXPECT_EQ(mixer.GetInputAttributes(0).mAuxPan[kGainStereoAux].current, 0x4000);
    EXPECT_EQ(mixer.GetInputAttributes(0).mMatrixPan[kGainStereoMatrix].current, 0x0A00);
    EXPECT_EQ(mixer.GetInputAttributes(1).mAuxPan[kGainStereoAux].current, 0x2500);
    EXPECT_TRUE(mixer.IsMixNumberFollowPanOn(kGainStereoAux));
    EXPECT_FALSE(mixer.IsMixNumberFollowPanOn(7));
    ASSERT_FALSE(system.Sent(UWORD(cTestMixer::kAuxPanBase + kGainStereoAux)).empty());
    EXPECT_EQ(PayloadOf(system.Sent(UWORD(cTestMixer::kAuxPanBase + kGainStereoAux)).front()), (std::vector<UBYTE>{0, 64}));

    // A timed pan ramps the follower towards the mirrored target.
    mixer.SetImageControl1(mixer.GetAttributesForTest(), 0, 0x2500, 10);
    mixer.UpdateFollowPan(0, mixer.GetInputAttributes(0).mImageControl1, 10);
    EXPECT_EQ(mixer.GetInputAttributes(0).mAuxPan[kGainStereoAux].target, 0x2500);
    EXPECT_EQ(mixer.GetInputAttributes(0).mAuxPan[kGainStereoAux].current, 0x4000);
    EXPECT_TRUE(mixer.IsCrossFadeActive());

    // While the editor mirrors a live rack nothing follows here.
    system.FollowPanSettings().SetSuppressEditorLocalDependencies(true);
    mixer.SetImageControl1(mixer.GetAttributesForTest(), 1, 0x0000, 0);
    mixer.UpdateFollowPan(1, mixer.GetInputAttributes(1).mImageControl1, 0);
    EXPECT_EQ(mixer.GetInputAttributes(1).mAuxPan[kGainStereoAux].current, 0x2500);
}

TEST(MixerGain, StereoPairsFollowTheLeftLegOnlyAndRightLegPansAreIgnored)
{
    cMixerTestSystem system(2, cMixerTestSystem::StandardConfiguration(), {true});
    cTestMixer& mixer = system.Mixer();
    mixer.SetImageControl1(mixer.GetAttributesForTest(), 1, 0x0000, 0);
    EXPECT_EQ(mixer.GetInputAttributes(1).mImageControl1.current, 0x2500);

    mixer.SetImageControl1(mixer.GetAttributesForTest(), 0, 0x4A00, 0);
    mixer.SetMainGain(0, 0, 0);
    EXPECT_EQ(mixer.GetInputAttributes(1).mImageControl1.current, 0x4A00);
    // Balance hard right: the left leg is off, the right leg at full level.
    EXPECT_EQ(GainsOf(mixer, 0, {kGainMainLeft, kGainMainRight}), (std::vector<GAIN>{GAIN_OFF, GAIN_OFF}));
    EXPECT_EQ(GainsOf(mixer, 1, {kGainMainLeft, kGainMainRight}), (std::vector<GAIN>{GAIN_OFF, 0}));
}

} // namespace
