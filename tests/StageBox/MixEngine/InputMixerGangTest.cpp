#include "tests/StageBox/CoreMixerTestSystem.h"
#include "tests/StageBox/RackMixerTestSystem.h"

#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <vector>

// Gangs, MIDI and stereo pairs: a change made by a message is copied to the other members of the
// input's gang and reported to MIDI for the addressed input only; MIDI's own changes are applied
// on the left input of a pair and not reported back.

namespace {

using InputBuses = cInputMixerTestSystem;

TEST(InputMixerGangs, FaderChangeReachesEveryMemberWithItsCrossfadeAndOnlyTheAddressedInputIsReported)
{
    cInputMixerGangTestSystem system;
    system.Gangs().SetInputGang(4, {3, 7, 9}, true, false, false, false);
    for (UBYTE input : {3, 7, 9})
        system.Listen(UWORD(cInputMixer::kMainGainBase + input));

    system.Send(UWORD(cInputMixer::kMainGainBase + 7), {0x78, 0x00, 0x00, 25});

    for (UBYTE input : {3, 7, 9}) {
        EXPECT_EQ(system.Mixer().GetInputAttributes(input).mMainGain.target, -2048) << int(input);
        EXPECT_NE(system.Mixer().GetInputAttributes(input).mMainGain.delta, 0) << "ramps over 25 frames";
    }
    for (UBYTE member : {3, 9}) {
        ASSERT_EQ(system.Sent(UWORD(cInputMixer::kMainGainBase + member)).size(), 1u);
        EXPECT_EQ(PayloadOf(system.Sent(UWORD(cInputMixer::kMainGainBase + member)).front()),
                  (std::vector<UBYTE>{0x78, 0x00, 0x00, 25}));
    }
    EXPECT_EQ(PayloadOf(system.Sent(UWORD(cInputMixer::kMainGainBase + 7)).front()),
              (std::vector<UBYTE>{0x78, 0x00, 0x00, 25})) << "the received message passed on";
    EXPECT_EQ(system.MIDIOutput().Messages(),
              (std::vector<std::vector<UBYTE>>{MIDINRPN(11, 7, 0x17, 91)}))
        << "0x7800 is MIDI value 91";

    // A 2-byte message reaches the members as 4 bytes with no crossfade.
    system.ClearSent();
    system.Send(UWORD(cInputMixer::kMainGainBase + 3), {0x80, 0x00});
    EXPECT_EQ(system.Mixer().GetInputAttributes(9).mMainGain.current, 0);
    EXPECT_EQ(PayloadOf(system.Sent(UWORD(cInputMixer::kMainGainBase + 9)).front()), (std::vector<UBYTE>{0x80, 0x00, 0, 0}));
}

TEST(InputMixerGangs, EachChangeFollowsItsOwnAttributeAndTimedPansStayOnTheAddressedInput)
{
    cInputMixerGangTestSystem system;
    system.Gangs().SetInputGang(0, {20, 21, 22}, false, true, true, false);
    system.Mixer().SetMainMute(22, true);

    system.Send(UWORD(cInputMixer::kMainGainBase + 20), {0x80, 0x00});
    system.Send(UWORD(cInputMixer::kAuxGainBase + 64 * 20 + InputBuses::kMonoAux), {0x80, 0x00});
    EXPECT_EQ(system.Mixer().GetInputAttributes(21).mMainGain.current, GAIN_OFF) << "Fader clear";
    EXPECT_EQ(system.Mixer().GetInputAttributes(21).mAuxGain[InputBuses::kMonoAux].current, GAIN_OFF) << "Routing clear";

    const UWORD muteOf22 = UWORD(cInputMixer::kMuteBase + 22);
    system.Listen(muteOf22);
    system.Send(UWORD(cInputMixer::kMuteBase + 21), {0});
    EXPECT_FALSE(system.Mixer().GetInputMute(20));
    ASSERT_EQ(system.Sent(muteOf22).size(), 1u);
    EXPECT_EQ(PayloadOf(system.Sent(muteOf22).front()), (std::vector<UBYTE>{0}));

    system.Send(UWORD(cInputMixer::kImageControl1Base + 20), {0, 37, 0, 10, 0, 50});
    EXPECT_EQ(system.Mixer().GetInputAttributes(20).mImageControl1.target, 0x0A00);
    EXPECT_EQ(system.Mixer().GetInputAttributes(21).mImageControl1.target, 0x2500) << "a timed pan is not copied";
    system.Send(UWORD(cInputMixer::kAuxPanBase + 64 * 20 + InputBuses::kStereoAux), {0, 60});
    system.Send(UWORD(cInputMixer::kImageControl2Base + 20), {0, 12});
    for (UBYTE member : {21, 22}) {
        EXPECT_EQ(system.Mixer().GetInputAttributes(member).mAuxPan[InputBuses::kStereoAux].current, 0x3C00);
        EXPECT_EQ(system.Mixer().GetInputAttributes(member).mImageControl2.current, 0x0C00);
    }

    system.Gangs().mPreventLinking = true;
    system.Send(UWORD(cInputMixer::kMuteBase + 20), {1});
    EXPECT_FALSE(system.Mixer().GetInputMute(21)) << "no gang while linking is prevented";
}

TEST(InputMixerGangs, RoutingCopiesSwitchesSendsAndDCAsAndTheProxyCopiesMatrixSends)
{
    cInputMixerGangTestSystem system;
    system.Gangs().SetInputGang(1, {40, 41 | sChannelGang::kMemberFlag}, false, false, false, true);
    const UWORD matrixGain41 = UWORD(cInputToMatrixProxy::kMatrixGainBase + 64 * 41 + InputBuses::kMonoMatrix);
    system.ListenTo(system.Proxy(), matrixGain41);
    system.Listen(UWORD(cInputMixer::kInDCAGroupBase + 32 * 41 + 3));

    system.Send(UWORD(cInputMixer::kGroupOnBase + 64 * 40 + InputBuses::kMonoGroup), {1});
    system.Send(UWORD(cInputMixer::kAuxGainBase + 64 * 40 + InputBuses::kMonoAux), {0x7C, 0x00, 0, 8});
    system.Send(UWORD(cInputMixer::kInDCAGroupBase + 32 * 40 + 3), {1});
    system.Send(system.Proxy(), UWORD(cInputToMatrixProxy::kMatrixGainBase + 64 * 40 + InputBuses::kMonoMatrix),
                {0x7E, 0x00, 0, 5});

    const sInputAttributes& member = system.Mixer().GetInputAttributes(41);
    EXPECT_TRUE(member.mGroupOn[InputBuses::kMonoGroup]);
    EXPECT_EQ(member.mAuxGain[InputBuses::kMonoAux].target, -1024);
    EXPECT_TRUE(member.mInDCAGroup[3]);
    EXPECT_EQ(member.mMatrixGain[InputBuses::kMonoMatrix].target, -512);
    EXPECT_EQ(PayloadOf(system.Sent(matrixGain41).front()), (std::vector<UBYTE>{0x7E, 0x00, 0, 5}));
    EXPECT_EQ(PayloadOf(system.Sent(UWORD(cInputMixer::kInDCAGroupBase + 32 * 41 + 3)).front()), (std::vector<UBYTE>{1}));
    EXPECT_EQ(system.MIDIOutput().Messages(),
              (std::vector<std::vector<UBYTE>>{MIDISendLevel(11, 40, 13, 0, 99), MIDINRPN(11, 40, 0x40, 64 + 3),
                                               MIDISendLevel(11, 40, 14, 0, 103)}))
        << "the mono aux is number 0 on channel 13, the mono matrix number 0 on channel 14";
}

TEST(InputMixerGangs, FormingAGangCopiesTheLeadersSettingsOntoTheMember)
{
    cInputMixerGangTestSystem system;
    cInputMixer& mixer = system.Mixer();
    for (UBYTE mix = 0; mix < 4; ++mix)
        system.Send(UWORD(cInputMixer::kAuxPanBase + 64 * 10 + mix), {0, UBYTE(10 + mix)});
    mixer.SetMainGain(10, -300, 0);
    mixer.SetMainMute(10, true);
    mixer.SetGroupSwitch(10, InputBuses::kMonoGroup, true);
    mixer.SetDCAGroupAssign(7, 10, true);
    mixer.SetMatrixGain(10, InputBuses::kMonoMatrix, -700, 0);
    const UWORD auxPanOfMix1 = UWORD(cInputMixer::kAuxPanBase + 64 * 11 + 1);
    system.Listen(auxPanOfMix1);
    system.Listen(UWORD(cInputMixer::kAuxPanBase + 64 * 11 + 2));

    mixer.SyncMainGain(10, 11);
    mixer.SyncMainMute(10, 11);
    mixer.SyncAuxPans(10, 11);
    mixer.SyncMainRouting(10, 11);

    const sInputAttributes& member = mixer.GetInputAttributes(11);
    EXPECT_EQ(member.mMainGain.current, -300);
    EXPECT_TRUE(member.mMute);
    EXPECT_EQ(member.mAuxPan[0].current, 0x0A00);
    EXPECT_EQ(member.mAuxPan[1].current, 0x2500) << "odd mixes are panned on their left bus";
    EXPECT_EQ(member.mAuxPan[2].current, 0x0C00);
    EXPECT_TRUE(member.mGroupOn[InputBuses::kMonoGroup]);
    EXPECT_TRUE(member.mInDCAGroup[7]);
    EXPECT_EQ(member.mMatrixGain[InputBuses::kMonoMatrix].current, -700);
    EXPECT_TRUE(system.Sent(auxPanOfMix1).empty());
    EXPECT_EQ(PayloadOf(system.Sent(UWORD(cInputMixer::kAuxPanBase + 64 * 11 + 2)).front()), (std::vector<UBYTE>{0, 12}));
    EXPECT_TRUE(system.MIDIOutput().Messages().empty());

    mixer.SyncMainGain(10, 128);
    EXPECT_EQ(system.Log().CountErrors("Input 128 out of range"), 1);
}

TEST(InputMixerGangs, ConstructionLinksTheMixerIntoTheGangTable)
{
    cInputMixerGangTestSystem system;
    EXPECT_EQ(system.Gangs().mInputMixer, &system.Mixer());
}

TEST(InputMixerMIDI, ChangesFromMIDIAreAppliedOnTheLeftInputSentOnAndNotReportedBack)
{
    cInputMixerGangTestSystem system(cInputMixerTestSystem::StandardConfiguration(), {2});
    cInputMixer& mixer = system.Mixer();
    system.Gangs().SetInputGang(0, {4, 8}, true, true, true, true);
    for (UWORD method : {UWORD(cInputMixer::kMainGainBase + 4), UWORD(cInputMixer::kMainGainBase + 5),
                         UWORD(cInputMixer::kAuxGainBase + 64 * 4 + InputBuses::kMonoAux), UWORD(cInputMixer::kMuteBase + 4),
                         UWORD(cInputMixer::kMainOnBase + 4), UWORD(cInputMixer::kInDCAGroupBase + 32 * 5 + 6)})
        system.Listen(method);

    mixer.MIDISetMainGain(5, 0x7000);
    mixer.MIDISetAuxGain(5, InputBuses::kMonoAux, 0x7100);
    mixer.MIDISetMainMute(5, true);
    mixer.MIDISetMainOnSwitch(5, false);
    mixer.MIDISetDCAGroupAssign(6, 5, true);

    EXPECT_EQ(mixer.GetInputAttributes(4).mMainGain.current, -4096);
    EXPECT_EQ(mixer.GetInputAttributes(5).mMainGain.current, -4096) << "the right leg follows";
    EXPECT_EQ(PayloadOf(system.Sent(UWORD(cInputMixer::kMainGainBase + 4)).front()), (std::vector<UBYTE>{0x70, 0x00}));
    EXPECT_TRUE(system.Sent(UWORD(cInputMixer::kMainGainBase + 5)).empty());
    EXPECT_EQ(PayloadOf(system.Sent(UWORD(cInputMixer::kAuxGainBase + 64 * 4 + InputBuses::kMonoAux)).front()),
              (std::vector<UBYTE>{0x71, 0x00}));
    EXPECT_EQ(PayloadOf(system.Sent(UWORD(cInputMixer::kMuteBase + 4)).front()), (std::vector<UBYTE>{1}));
    EXPECT_EQ(PayloadOf(system.Sent(UWORD(cInputMixer::kMainOnBase + 4)).front()), (std::vector<UBYTE>{0}));
    EXPECT_TRUE(mixer.GetInputAttributes(5).mInDCAGroup[6]) << "DCA assignment on the input given";
    EXPECT_FALSE(mixer.GetInputAttributes(4).mInDCAGroup[6]);
    EXPECT_EQ(PayloadOf(system.Sent(UWORD(cInputMixer::kInDCAGroupBase + 32 * 5 + 6)).front()), (std::vector<UBYTE>{1}));
    EXPECT_TRUE(system.MIDIOutput().Messages().empty());
    EXPECT_EQ(mixer.GetInputAttributes(8).mMainGain.current, GAIN_OFF) << "no gang copy";

    mixer.SetMIDIManager(nullptr);
    system.Send(UWORD(cInputMixer::kMainGainBase + 4), {0x80, 0x00});
    EXPECT_EQ(mixer.GetInputAttributes(4).mMainGain.current, 0) << "no MIDI manager: nothing reported, still applied";
}

TEST(InputMixerStereo, LeftSettingsReachTheRightLegWhichStaysSilentInTheRefresh)
{
    cInputMixerGangTestSystem system(cInputMixerTestSystem::StandardConfiguration(), {3});
    cInputMixer& mixer = system.Mixer();
    system.Send(UWORD(cInputMixer::kAuxGainBase + 64 * 6 + InputBuses::kMonoAux), {0x7F, 0x00});
    system.Send(UWORD(cInputMixer::kMuteBase + 6), {1});
    EXPECT_EQ(mixer.GetInputAttributes(7).mAuxGain[InputBuses::kMonoAux].current, -256);
    EXPECT_TRUE(mixer.GetInputAttributes(7).mMute);

    for (UWORD method : {UWORD(cInputMixer::kMainGainBase + 6), UWORD(cInputMixer::kMainGainBase + 7),
                         UWORD(cInputMixer::kTotalMainGainBase + 7), UWORD(cInputMixer::kMainGainBase + 8)})
        system.Listen(method);
    system.Driver().NewMixerConfiguration();

    EXPECT_EQ(system.Sent(UWORD(cInputMixer::kMainGainBase + 6)).size(), 1u);
    EXPECT_TRUE(system.Sent(UWORD(cInputMixer::kMainGainBase + 7)).empty());
    EXPECT_TRUE(system.Sent(UWORD(cInputMixer::kTotalMainGainBase + 7)).empty());
    EXPECT_EQ(system.Sent(UWORD(cInputMixer::kMainGainBase + 8)).size(), 1u);
    EXPECT_TRUE(mixer.GetInputAttributes(7).mStereo) << "the pairing is made again after the reset";
}

TEST(InputMixerStereo, PairsThatChangeStartFromTheirDefaultsAndOthersKeepTheirSettings)
{
    cInputMixerGangTestSystem system(cInputMixerTestSystem::StandardConfiguration(), {1});
    cInputMixer& mixer = system.Mixer();
    for (UBYTE input : {2, 4, 6})
        mixer.SetMainGain(input, -100, 0);
    system.Send(UWORD(cInputMixer::kAuxPanBase + 64 * 4 + InputBuses::kStereoAux), {0, 16});
    system.Listen(UWORD(cInputMixer::kMainGainBase + 4));
    system.Listen(UWORD(cInputMixer::kMainGainBase + 5));

    sIPStereoConfigurationData pairs;
    pairs.mIsStereo[2] = 1;
    system.Identity().SetInputStereoConfiguration(pairs);
    system.Driver().NewInputStereoConfiguration();

    const sInputAttributes& left = mixer.GetInputAttributes(4);
    EXPECT_TRUE(left.mStereo && left.mLeftOfPair && mixer.GetInputAttributes(5).IsRightLeg());
    EXPECT_EQ(left.mMainGain.current, GAIN_OFF);
    EXPECT_EQ(left.mLCRMode, LCR_MODE_LR);
    EXPECT_EQ(left.mAuxPanGainLeft[InputBuses::kStereoAux], 0);
    EXPECT_EQ(left.mMatrixPanGainRight[InputBuses::kStereoMatrix], 0);
    EXPECT_EQ(left.mMainGainLeft, 0);
    EXPECT_EQ(mixer.GetInputAttributes(2).mLCRMode, LCR_MODE_LCR) << "pair 1 became mono";
    EXPECT_FALSE(mixer.GetInputAttributes(2).mStereo);
    EXPECT_EQ(mixer.GetInputAttributes(2).mMainGain.current, GAIN_OFF);
    EXPECT_EQ(mixer.GetInputAttributes(6).mMainGain.current, -100) << "an unchanged pair keeps its settings";
    EXPECT_EQ(system.Sent(UWORD(cInputMixer::kMainGainBase + 4)).size(), 1u) << "the refresh";
    EXPECT_TRUE(system.Sent(UWORD(cInputMixer::kMainGainBase + 5)).empty());
}

// The proxy keeps nothing of its own: levels and pans are the input mixer's, the store protocol
// is not answered here.
TEST(InputMatrixProxy, LevelsCrossfadeOnRequestAndTheStoreProtocolIsNotItsOwn)
{
    cInputMixerGangTestSystem system;
    cInputMixer& mixer = system.Mixer();
    const UWORD level = UWORD(cInputToMatrixProxy::kMatrixGainBase + 64 * 12 + InputBuses::kMonoMatrix);
    system.ListenTo(system.Proxy(), level);

    system.Send(system.Proxy(), level, {0x7F, 0x00});
    EXPECT_EQ(mixer.GetInputAttributes(12).mMatrixGain[InputBuses::kMonoMatrix].current, -256);
    system.Send(system.Proxy(), level, {0x70, 0x00, 0, 40});
    EXPECT_EQ(mixer.GetInputAttributes(12).mMatrixGain[InputBuses::kMonoMatrix].current, -256);
    EXPECT_EQ(mixer.GetInputAttributes(12).mMatrixGain[InputBuses::kMonoMatrix].target, -4096);
    EXPECT_EQ(system.Sent(level).size(), 2u);

    const UWORD pan = UWORD(cInputToMatrixProxy::kMatrixPanBase + 64 * 12 + InputBuses::kStereoMatrix);
    system.ListenTo(system.Proxy(), pan);
    system.Send(system.Proxy(), pan, {0, 37, 0, 20, 0, 16});
    EXPECT_EQ(mixer.GetInputAttributes(12).mMatrixPan[InputBuses::kStereoMatrix].target, 0x1400);
    system.ClearSent();
    mixer.InformObjectsOfNewMatrixPanSetting(12, InputBuses::kStereoMatrix, mixer.GetInputAttributes(12).mMatrixPan[InputBuses::kStereoMatrix], 16);
    EXPECT_EQ(PayloadOf(system.Sent(pan).front()), (std::vector<UBYTE>{0, 37, 0, 20, 0, 16}));

    const std::vector<UBYTE> record = system.Request(mixer, M_ALL_GET_CURRENT_STORE, {}).second;
    for (UWORD method : {M_ALL_SET_CURRENT_STORE, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, M_ALL_GET_CURRENT_STORE})
        EXPECT_EQ(system.Request(system.Proxy(), method, method == M_ALL_GET_CURRENT_STORE ? std::vector<UBYTE>{} : record).first, 0);
    EXPECT_EQ(system.Log().CountErrors("ObjectName: \"Input to Matrix Proxy\""), 3);
}

} // namespace
