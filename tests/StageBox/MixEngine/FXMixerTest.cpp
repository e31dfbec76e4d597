#include "tests/StageBox/CoreMixerTestSystem.h"

#include "StageBox/Core/AudioObjects/CrossFadeTime.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

// The "FX Return Mixer": 16 stereo returns as 32 legs, answered by parameter number, written as
// FX-to-mix coefficients unless the return is inserted elsewhere, reported to MIDI by return.

namespace {

using FXBuses = cRackMixerTestSystem;
using tFXCheck = std::function<bool(const sInputAttributes&, const cFXMixer&, UBYTE leg)>;

constexpr ULONG kFXCoefficient0dB = 8388608;
constexpr ULONG kFXCoefficientMinus6dB = 4204263;

struct sFXFamilyCase
{
    const char* mName;
    UWORD mBase;
    int mPerLeg;
    int mIndex;
    std::vector<UBYTE> mPayload;
    tFXCheck mCheck;
};

std::vector<sFXFamilyCase> FXMixerFamilies()
{
    using S = sInputAttributes;
    using M = cFXMixer;
    return {
        {"raw gain", M::kRawGainBase, 64, 63, {0x80, 0x00}, [](const S&, const M& m, UBYTE l) { return m.GetRawGain(l, 63) == 0; }},
        {"main gain", M::kMainGainBase, 1, 0, {0x7D, 0x00}, [](const S& a, const M&, UBYTE) { return a.mMainGain.current == -768; }},
        {"main on", M::kMainOnBase, 1, 0, {0}, [](const S& a, const M&, UBYTE) { return !a.mMainOn; }},
        {"main mono on", M::kMainMonoOnBase, 1, 0, {0}, [](const S& a, const M&, UBYTE) { return !a.mMainMonoOn; }},
        {"mute", M::kMuteBase, 1, 0, {1}, [](const S& a, const M&, UBYTE) { return a.mMute; }},
        {"image control 1", M::kImageControl1Base, 1, 0, {0, 10},
         [](const S& a, const M&, UBYTE) { return a.mImageControl1.current == 0x0A00; }},
        {"image control 2", M::kImageControl2Base, 1, 0, {0, 20},
         [](const S& a, const M&, UBYTE) { return a.mImageControl2.current == 0x1400; }},
        {"LCR mode", M::kLCRModeBase, 1, 0, {2}, [](const S& a, const M&, UBYTE) { return a.mLCRMode == LCR_MODE_LCR_PLUS; }},
        {"divergence", M::kDivergenceBase, 1, 0, {0, 30}, [](const S& a, const M&, UBYTE) { return a.mDivergence == 0x1E00; }},
        {"LFE send", M::kLFESendBase, 1, 0, {0x70, 0x00}, [](const S& a, const M&, UBYTE) { return a.mLFESend == -4096; }},
        {"non-LFE level", M::kNonLFELevelBase, 1, 0, {0x78, 0x00}, [](const S& a, const M&, UBYTE) { return a.mNonLFELevel == -2048; }},
        {"PAFL state", M::kPAFLStateBase, 10, 1, {1}, [](const S& a, const M&, UBYTE) { return a.mPAFLOn[1]; }},
        {"group on", M::kGroupOnBase, 64, 1, {1}, [](const S& a, const M&, UBYTE) { return a.mGroupOn[1]; }},
        {"aux on", M::kAuxOnBase, 64, 5, {0}, [](const S& a, const M&, UBYTE) { return !a.mAuxOn[5]; }},
        {"aux pre", M::kAuxPreBase, 64, 5, {1}, [](const S& a, const M&, UBYTE) { return a.mAuxPre[5]; }},
        {"aux gain", M::kAuxGainBase, 64, 5, {0x7F, 0x00}, [](const S& a, const M&, UBYTE) { return a.mAuxGain[5].current == -256; }},
        {"aux pan", M::kAuxPanBase, 64, 9, {0, 60}, [](const S& a, const M&, UBYTE) { return a.mAuxPan[9].current == 0x3C00; }},
        {"DCA assign", M::kInDCAGroupBase, 32, 30, {1}, [](const S& a, const M&, UBYTE) { return a.mInDCAGroup[30]; }},
        {"wedge", M::kWedgeBase, 1, 0, {1}, [](const S& a, const M&, UBYTE) { return a.mWedgeOn; }},
        {"IEM", M::kIEMBase, 1, 0, {1}, [](const S& a, const M&, UBYTE) { return a.mIEMOn; }},
        {"matrix on", M::kMatrixOnBase, 64, 17, {0}, [](const S& a, const M&, UBYTE) { return !a.mMatrixOn[17]; }},
        {"matrix pre", M::kMatrixPreBase, 64, 17, {1}, [](const S& a, const M&, UBYTE) { return a.mMatrixPre[17]; }},
        {"matrix gain", M::kMatrixGainBase, 64, 17, {0x7E, 0x00},
         [](const S& a, const M&, UBYTE) { return a.mMatrixGain[17].current == -512; }},
        {"matrix pan", M::kMatrixPanBase, 64, 18, {0, 50}, [](const S& a, const M&, UBYTE) { return a.mMatrixPan[18].current == 0x3200; }},
    };
}

// Returns 0, 8 and 15 on their left legs, where the whole return is set.
TEST(FXMixerMessages, EveryFamilyIsAnsweredForTheFirstMiddleAndLastReturnAndPassedOnWithoutEcho)
{
    cFXMixerTestSystem system;
    EXPECT_EQ(std::string(system.Mixer().GetName()), "FX Return Mixer");
    EXPECT_EQ(system.Mixer().GetNumberOfParameters(), 22432);
    for (const sFXFamilyCase& family : FXMixerFamilies()) {
        for (UBYTE leg : {UBYTE(0), UBYTE(16), UBYTE(30)}) {
            const UWORD method = UWORD(family.mBase + family.mPerLeg * leg + family.mIndex);
            SCOPED_TRACE(std::string(family.mName) + ", leg " + std::to_string(leg));
            system.Listen(method);
            system.LinkSender(system.Mixer(), method);
            system.ClearSent();

            system.Send(system.Mixer(), method, family.mPayload, true);

            EXPECT_TRUE(family.mCheck(system.Mixer().GetInputAttributes(leg), system.Mixer(), leg));
            const std::vector<cKVNetMessage> passedOn = system.Sent(method);
            ASSERT_GE(passedOn.size(), 1u);
            EXPECT_EQ(PayloadOf(passedOn.back()), family.mPayload);
            EXPECT_TRUE(system.Sender().ReceivedWithMethod(method).size() == passedOn.size() - 1)
                << "only the mixer's own reports reach the sender";
        }
    }
    EXPECT_EQ(system.Log().ErrorCount(), 0);
}

TEST(FXMixerMessages, EveryLegIsOneLegOfAStereoReturnWithItsDefaultsAndTheRightLegIsSetAlone)
{
    cFXMixerTestSystem system;
    cFXMixer& mixer = system.Mixer();
    for (UBYTE leg : {0, 3, 31}) {
        const sInputAttributes& a = mixer.GetInputAttributes(leg);
        EXPECT_TRUE(a.mStereo);
        EXPECT_EQ(a.mLeftOfPair, leg % 2 == 0);
        EXPECT_EQ(a.mLCRMode, LCR_MODE_LR);
        EXPECT_EQ(a.mAuxPanGainLeft[FXBuses::kStereoAux], 0);
        EXPECT_EQ(a.mMatrixPanGainRight[FXBuses::kStereoMatrix], 0);
    }

    system.Send(UWORD(cFXMixer::kMainGainBase + 2), {0x80, 0x00});
    system.Send(UWORD(cFXMixer::kAuxGainBase + 64 * 2 + FXBuses::kMonoAux), {0x80, 0x00});
    EXPECT_EQ(system.Coefficient(2, FXBuses::kMainLeft), kFXCoefficient0dB) << "balance at the centre";
    EXPECT_EQ(system.Coefficient(2, FXBuses::kMainRight), 0u);
    EXPECT_EQ(system.Coefficient(3, FXBuses::kMainRight), kFXCoefficient0dB);
    EXPECT_EQ(system.Coefficient(3, FXBuses::kMonoAux), kFXCoefficientMinus6dB) << "each leg into a mono send";

    system.Send(UWORD(cFXMixer::kImageControl1Base + 3), {0, 5});
    system.Send(UWORD(cFXMixer::kMainOnBase + 3), {0});
    EXPECT_EQ(mixer.GetInputAttributes(3).mImageControl1.current, 0x2500) << "the right leg follows its left";
    EXPECT_FALSE(mixer.GetInputAttributes(3).mMainOn);
    EXPECT_TRUE(mixer.GetInputAttributes(2).mMainOn);
}

TEST(FXMixerMessages, ChangesAreReportedToMIDIByReturnAndMIDIChangesAreAppliedOnTheLeftLeg)
{
    cFXMixerTestSystem system;
    cFXMixer& mixer = system.Mixer();
    system.Send(UWORD(cFXMixer::kMainGainBase + 5), {0x7C, 0x00});
    system.Send(UWORD(cFXMixer::kMainOnBase + 5), {0});
    system.Send(UWORD(cFXMixer::kMuteBase + 5), {2});
    system.Send(UWORD(cFXMixer::kAuxGainBase + 64 * 5 + FXBuses::kMonoAux), {0x7A, 0x00});
    system.Send(UWORD(cFXMixer::kInDCAGroupBase + 32 * 5 + 4), {1});
    system.Send(UWORD(cFXMixer::kMatrixGainBase + 64 * 5 + FXBuses::kMonoMatrix), {0x7A, 0x00});
    // FX return 2 is number 34 on channel 15; mix 5 is mono aux 0 (channel 13). 0x7C00 is MIDI
    // value 99, 0x7A00 is 95. The matrix send is not reported.
    EXPECT_EQ(system.MIDIOutput().Messages(),
              (std::vector<std::vector<UBYTE>>{MIDINRPN(15, 34, 0x17, 99), MIDINRPN(15, 34, 0x18, 0),
                                               MIDIMute(15, 34, true), MIDISendLevel(15, 34, 13, 0, 95),
                                               MIDINRPN(15, 34, 0x40, 64 + 4)}));

    system.MIDIOutput().Clear();
    system.Listen(UWORD(cFXMixer::kMainGainBase + 4));
    system.Listen(UWORD(cFXMixer::kInDCAGroupBase + 32 * 7 + 1));
    mixer.MIDISetMainGain(5, 0x7000);
    mixer.MIDISetMainMute(9, true);
    mixer.MIDISetDCAGroupAssign(1, 7, true);
    EXPECT_EQ(mixer.GetInputAttributes(4).mMainGain.current, -4096);
    EXPECT_EQ(mixer.GetInputAttributes(5).mMainGain.current, -4096);
    EXPECT_EQ(PayloadOf(system.Sent(UWORD(cFXMixer::kMainGainBase + 4)).front()), (std::vector<UBYTE>{0x70, 0x00}));
    EXPECT_TRUE(mixer.GetInputMute(8));
    EXPECT_TRUE(mixer.GetInputAttributes(7).mInDCAGroup[1]);
    EXPECT_FALSE(mixer.GetInputAttributes(6).mInDCAGroup[1]) << "the assignment stays on the leg given";
    EXPECT_EQ(PayloadOf(system.Sent(UWORD(cFXMixer::kInDCAGroupBase + 32 * 7 + 1)).front()), (std::vector<UBYTE>{1}));
    EXPECT_TRUE(system.MIDIOutput().Messages().empty());
}

TEST(FXMixerMessages, MuteIsSentAgainOnlyWhenItChanges)
{
    cFXMixerTestSystem system;
    const UWORD mute = UWORD(cFXMixer::kMuteBase + 6);
    system.Listen(mute);

    system.Send(mute, {1});
    EXPECT_EQ(system.Sent(mute).size(), 2u) << "the mixer's own report and the message passed on";
    system.ClearSent();
    system.Send(mute, {1});
    EXPECT_EQ(system.Sent(mute).size(), 1u);
    EXPECT_EQ(system.MIDIOutput().Messages().size(), 2u);
}

TEST(FXMixerMessages, TimedImageControlRampsToTheTargetAndAllLegsSwitchTouchesOnlyLegsThatDiffer)
{
    cFXMixerTestSystem system;
    cFXMixer& mixer = system.Mixer();
    gCrossFadeTimeInFrames = 0;
    system.Send(UWORD(cFXMixer::kImageControl1Base + 4), {0, 70, 0, 40, 0, 25});
    EXPECT_EQ(mixer.GetInputAttributes(4).mImageControl1.current, 0x2500);
    EXPECT_EQ(mixer.GetInputAttributes(4).mImageControl1.target, 0x2800);
    EXPECT_TRUE(mixer.IsCrossFadeActive());
    system.System().Tick(40);
    EXPECT_EQ(mixer.GetInputAttributes(4).mImageControl1.current, 0x2800);

    const UWORD allAuxOn = UWORD(cFXMixer::kAllAuxOnBase + 3);
    system.Listen(allAuxOn);
    system.Listen(UWORD(cFXMixer::kAuxOnBase + 3));
    system.Send(allAuxOn, {1});
    EXPECT_EQ(system.Sent(allAuxOn).size(), 1u);
    EXPECT_TRUE(system.Sent(UWORD(cFXMixer::kAuxOnBase + 3)).empty());
    system.Send(allAuxOn, {0});
    EXPECT_EQ(system.Sent(UWORD(cFXMixer::kAuxOnBase + 3)).size(), 1u);
    EXPECT_FALSE(mixer.GetInputAttributes(31).mAuxOn[3]);
}

TEST(FXMixerMessages, SendPanFollowingTheReturnIsAnsweredWithTheCurrentPan)
{
    cFXMixerTestSystem system;
    system.SetFollowPans({5, 0, 1, 0});
    const UWORD auxPan = UWORD(cFXMixer::kAuxPanBase + 64 * 2 + FXBuses::kStereoAux);
    system.LinkSender(system.Mixer(), auxPan);
    system.ClearSent();

    system.Send(system.Mixer(), auxPan, {0, 3}, true);
    EXPECT_EQ(system.Mixer().GetInputAttributes(2).mAuxPan[FXBuses::kStereoAux].current, 0x2500);
    EXPECT_EQ(PayloadOf(system.Sender().ReceivedWithMethod(auxPan).at(0)), (std::vector<UBYTE>{0, 37}));

    system.FollowPanSettings().SetSuppressEditorLocalDependencies(true);
    system.Send(system.Mixer(), auxPan, {0, 3}, true);
    EXPECT_EQ(system.Mixer().GetInputAttributes(2).mAuxPan[FXBuses::kStereoAux].current, 0x0300);
}

TEST(FXMixerMessages, RefreshAfterANewConfigurationSendsTheLeftLegsOnly)
{
    cFXMixerTestSystem system;
    for (UWORD method : {UWORD(cFXMixer::kMainGainBase + 0), UWORD(cFXMixer::kMainGainBase + 1),
                         UWORD(cFXMixer::kAuxPanBase + 64 * 30 + 63), UWORD(cFXMixer::kAuxPanBase + 64 * 31)})
        system.Listen(method);

    sMixerConfigurationSettings moreGroups = cFXMixerTestSystem::StandardConfiguration();
    moreGroups.mNumberOfMonoGroups = UBYTE(moreGroups.mNumberOfMonoGroups + 2);
    system.Identity().SetMixerConfiguration(moreGroups);
    system.Deliver();

    EXPECT_EQ(system.Sent(UWORD(cFXMixer::kMainGainBase + 0)).size(), 1u);
    EXPECT_TRUE(system.Sent(UWORD(cFXMixer::kMainGainBase + 1)).empty());
    EXPECT_EQ(system.Sent(UWORD(cFXMixer::kAuxPanBase + 64 * 30 + 63)).size(), 1u);
    EXPECT_TRUE(system.Sent(UWORD(cFXMixer::kAuxPanBase + 64 * 31)).empty());
    EXPECT_TRUE(system.Mixer().GetInputAttributes(31).mStereo);
}

TEST(FXMixerMessages, NewLinksReceiveTheCurrentValue)
{
    cFXMixerTestSystem system;
    system.Mixer().SetMatrixGain(6, FXBuses::kMonoMatrix, -256, 0);
    system.Mixer().SetDCAGroupGain(3, 0);
    system.Mixer().SetDCAGroupAssign(3, 6, true);
    system.Mixer().SetDCAGroupMute(3, true);
    for (const auto& [method, payload] : std::vector<std::pair<UWORD, std::vector<UBYTE>>>{
             {UWORD(cFXMixer::kMatrixGainBase + 64 * 6 + FXBuses::kMonoMatrix), {0x7F, 0x00}},
             {UWORD(cFXMixer::kMutedByDCABase + 6), {1}},
             {UWORD(cFXMixer::kLCRModeBase + 6), {0}},
             {UWORD(cFXMixer::kImageControl2Base + 6), {0, 0}},
             {UWORD(cFXMixer::kPAFLStateBase + 10 * 6 + 9), {0}},
         }) {
        system.ClearSent();
        AddListener(system.System(), system.Mixer(), method, system.Listener(), method, true);
        ASSERT_EQ(system.Sent(method).size(), 1u) << method;
        EXPECT_EQ(PayloadOf(system.Sent(method).front()), payload) << method;
    }
    EXPECT_EQ(system.Log().ErrorCount(), 0);
}

TEST(FXMixerDriver, ShortReturnOffSilencesBothLegsUntilItIsOnAgain)
{
    cFXMixerTestSystem system;
    system.Send(UWORD(cFXMixer::kMainGainBase + 4), {0x80, 0x00});
    system.Send(UWORD(cFXMixer::kMainGainBase + 6), {0x80, 0x00});
    ASSERT_EQ(system.Coefficient(4, FXBuses::kMainLeft), kFXCoefficient0dB);

    system.Driver().TurnOnShortReturn(2, false);
    for (UBYTE bus = 0; bus < 20; ++bus) {
        EXPECT_EQ(system.FPGA().GetLastLongFXMixWord(4, bus), 0u) << int(bus);
        EXPECT_EQ(system.FPGA().GetLastLongFXMixWord(5, bus), 0u) << int(bus);
    }
    system.Send(UWORD(cFXMixer::kAuxGainBase + 64 * 4 + FXBuses::kMonoAux), {0x80, 0x00});
    EXPECT_EQ(system.Coefficient(4, FXBuses::kMonoAux), 0u);
    EXPECT_EQ(system.Mixer().GetRawGain(4, FXBuses::kMonoAux), -1536) << "the mixer keeps its crosspoint";
    EXPECT_EQ(system.Coefficient(6, FXBuses::kMainLeft), kFXCoefficient0dB) << "other returns are untouched";

    const ULONG writes = system.FPGA().GetNumberOfCoefficientWrites();
    system.Driver().TurnOnShortReturn(2, false);
    EXPECT_EQ(system.FPGA().GetNumberOfCoefficientWrites(), writes);
    system.Driver().TurnOnShortReturn(2, true);
    EXPECT_EQ(system.Coefficient(4, FXBuses::kMainLeft), kFXCoefficient0dB);
    EXPECT_EQ(system.Coefficient(4, FXBuses::kMonoAux), kFXCoefficientMinus6dB);

    system.Driver().TurnOnShortReturn(16, false);
    EXPECT_EQ(system.Log().CountErrors("FX return 16 out of range"), 1);
}

TEST(FXMixerDriver, GainsBelowTheLowestCoefficientAreWrittenAsSilence)
{
    cFXMixerTestSystem system;
    system.Send(UWORD(cFXMixer::kRawGainBase + 64 * 9), {0x18, 0x15});
    EXPECT_EQ(system.Coefficient(9, 0), 53u);
    system.Send(UWORD(cFXMixer::kRawGainBase + 64 * 9), {0x18, 0x14});
    EXPECT_EQ(system.FPGA().GetLastLongFXMixWord(9, 0), 0u);
}

class FXMixerScene : public ::testing::Test
{
protected:
    FXMixerScene() { gCrossFadeTimeInFrames = 0; }

    std::vector<UBYTE> Get(UWORD method, const std::vector<UBYTE>& payload)
    {
        const auto reply = mSystem.Request(mSystem.Mixer(), method, payload);
        mLastReply = reply.first;
        return reply.second;
    }

    cFXMixerTestSystem mSystem;
    UWORD mLastReply = 0;
};

TEST_F(FXMixerScene, RecordCarries32LegsAndIsRecalledWithTheReturnSafes)
{
    cFXMixer& mixer = mSystem.Mixer();
    mixer.SetMainGain(2, -1280, 0);
    mixer.SetMainGain(4, -1280, 0);
    const std::vector<UBYTE> stored = Get(M_ALL_GET_CURRENT_STORE, {});
    ASSERT_EQ(mLastReply, M_REPLY_OK);
    EXPECT_EQ(stored.size(), size_t(12 + 32 * 81));
    mixer.SetMainGain(2, 0, 0);
    mixer.SetMainGain(4, 0, 0);
    mSystem.RecallFilter().mFXReturn[2].mGain = true;

    mSystem.Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, stored);
    EXPECT_EQ(mixer.GetInputAttributes(2).mMainGain.current, 0);
    EXPECT_EQ(mixer.GetInputAttributes(4).mMainGain.current, -1280);
    EXPECT_EQ(mixer.GetInputAttributes(5).mMainGain.current, -1280) << "the right leg follows";

    mSystem.Send(M_ALL_SET_CURRENT_STORE, stored);
    EXPECT_EQ(Get(M_ALL_GET_CURRENT_STORE, {}), stored);

    Get(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_TRUE(Get(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored).empty());
    EXPECT_EQ(mLastReply, M_REPLY_FAIL);
    mSystem.Send(UWORD(cFXMixer::kMainGainBase + 2), {0x76, 0x00});
    std::vector<UBYTE> twoRecords = stored;
    twoRecords.insert(twoRecords.end(), stored.begin(), stored.end());
    const std::vector<UBYTE> updated = Get(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, twoRecords);
    ASSERT_EQ(mLastReply, M_REPLY_OK);
    EXPECT_EQ(updated, Get(M_ALL_GET_CURRENT_STORE, {})) << "reference and stored alike: the current fader";

    const std::vector<UBYTE> truncated(stored.begin(), stored.end() - 1);
    mSystem.Send(M_ALL_SET_CURRENT_STORE, truncated);
    EXPECT_EQ(mixer.GetInputAttributes(2).mMainGain.current, -2560);
    EXPECT_EQ(mSystem.Log().CountErrors("expected 2604"), 1);
}

TEST(FXMixerMessages, BadPayloadsAreRefusedWithATraceAndChangeNothing)
{
    cFXMixerTestSystem system;
    cFXMixer& mixer = system.Mixer();
    struct sBadCase
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        const char* mError;
    };
    const std::vector<sBadCase> cases = {
        {UWORD(cFXMixer::kMainGainBase + 4), {0x80}, "payload length 1, expected 2"},
        {UWORD(cFXMixer::kMatrixGainBase + 64 * 4 + 17), {0x80, 0x00, 0x00}, "payload length 3, expected 4"},
        {UWORD(cFXMixer::kMuteBase + 4), {}, "payload length 0, expected 1"},
        {UWORD(cFXMixer::kImageControl2Base + 4), {0, 1, 0, 2, 0}, "payload length 5, expected 6"},
        {UWORD(cFXMixer::kMatrixPanBase + 64 * 4 + 18), {0x01, 0x25}, "pan index 293 beyond 74"},
        {UWORD(cFXMixer::kNonLFELevelBase + 4), {0x80}, "payload length 1, expected 2"},
        {UWORD(cFXMixer::kAllGroupOnBase + 1), {}, "payload length 0, expected 1"},
        {UWORD(cFXMixer::kMutedByDCABase + 4), {1}, "Unknown Method"},
    };
    const sInputAttributes before = mixer.GetInputAttributes(4);
    for (const sBadCase& bad : cases) {
        SCOPED_TRACE(bad.mError);
        system.Listen(bad.mMethod);
        system.ClearSent();
        const int errors = system.Log().CountErrors(bad.mError);
        system.Send(bad.mMethod, bad.mPayload);
        EXPECT_EQ(system.Log().CountErrors(bad.mError), errors + 1);
        EXPECT_TRUE(system.Sent(bad.mMethod).empty());
    }
    EXPECT_EQ(std::memcmp(&before, &mixer.GetInputAttributes(4), sizeof(sInputAttributes)), 0);
    EXPECT_TRUE(system.MIDIOutput().Messages().empty());

    mixer.MIDISetMainGain(32, 0x8000);
    mixer.MIDISetAuxGain(0, 64, 0x8000);
    EXPECT_EQ(system.Log().CountErrors("Input 32 out of range"), 1);
    EXPECT_EQ(system.Log().CountErrors("Mix bus 64 out of range"), 1);
}

} // namespace
