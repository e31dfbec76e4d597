#include "tests/StageBox/CoreMixerTestSystem.h"

#include "KVNet/Core/UnitConversions.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

// The "Input Mixer" answering its parameters by number: the value lands in the input's record
// (and in the crosspoints), the message goes on to the other links and never back to its sender.

namespace {

using tInputMixerCheck = std::function<bool(const sInputAttributes&, const cInputMixer&, UBYTE input)>;

struct sInputMixerFamilyCase
{
    const char* mName;
    UWORD mBase;
    // Methods per input, and the index within the input's block used here.
    int mPerInput;
    int mIndex;
    std::vector<UBYTE> mPayload;
    tInputMixerCheck mCheck;
};

std::vector<sInputMixerFamilyCase> InputMixerFamilies()
{
    using S = sInputAttributes;
    return {
        {"raw gain", cInputMixer::kRawGainBase, 64, 63, {0x80, 0x00},
         [](const S&, const cInputMixer& m, UBYTE i) { return m.GetRawGain(i, 63) == 0; }},
        {"main gain", cInputMixer::kMainGainBase, 1, 0, {0x7D, 0x00},
         [](const S& a, const cInputMixer&, UBYTE) { return a.mMainGain.current == -768; }},
        {"main on", cInputMixer::kMainOnBase, 1, 0, {0}, [](const S& a, const cInputMixer&, UBYTE) { return !a.mMainOn; }},
        {"main mono on", cInputMixer::kMainMonoOnBase, 1, 0, {0},
         [](const S& a, const cInputMixer&, UBYTE) { return !a.mMainMonoOn; }},
        {"mute", cInputMixer::kMuteBase, 1, 0, {1}, [](const S& a, const cInputMixer&, UBYTE) { return a.mMute; }},
        {"image control 1", cInputMixer::kImageControl1Base, 1, 0, {0, 10},
         [](const S& a, const cInputMixer&, UBYTE) { return a.mImageControl1.current == 0x0A00; }},
        {"image control 2", cInputMixer::kImageControl2Base, 1, 0, {0, 20},
         [](const S& a, const cInputMixer&, UBYTE) { return a.mImageControl2.current == 0x1400; }},
        {"LCR mode", cInputMixer::kLCRModeBase, 1, 0, {2},
         [](const S& a, const cInputMixer&, UBYTE) { return a.mLCRMode == LCR_MODE_LCR_PLUS; }},
        {"divergence", cInputMixer::kDivergenceBase, 1, 0, {0, 30},
         [](const S& a, const cInputMixer&, UBYTE) { return a.mDivergence == 0x1E00; }},
        {"LFE send", cInputMixer::kLFESendBase, 1, 0, {0x70, 0x00},
         [](const S& a, const cInputMixer&, UBYTE) { return a.mLFESend == -4096; }},
        {"non-LFE level", cInputMixer::kNonLFELevelBase, 1, 0, {0x78, 0x00},
         [](const S& a, const cInputMixer&, UBYTE) { return a.mNonLFELevel == -2048; }},
        {"PAFL state", cInputMixer::kPAFLStateBase, 10, 1, {1},
         [](const S& a, const cInputMixer&, UBYTE) { return a.mPAFLOn[1]; }},
        {"group on", cInputMixer::kGroupOnBase, 64, 1, {1},
         [](const S& a, const cInputMixer&, UBYTE) { return a.mGroupOn[1]; }},
        {"aux on", cInputMixer::kAuxOnBase, 64, 5, {0}, [](const S& a, const cInputMixer&, UBYTE) { return !a.mAuxOn[5]; }},
        {"aux pre", cInputMixer::kAuxPreBase, 64, 5, {1}, [](const S& a, const cInputMixer&, UBYTE) { return a.mAuxPre[5]; }},
        {"aux gain", cInputMixer::kAuxGainBase, 64, 5, {0x7F, 0x00},
         [](const S& a, const cInputMixer&, UBYTE) { return a.mAuxGain[5].current == -256; }},
        {"aux pan", cInputMixer::kAuxPanBase, 64, 9, {0, 60},
         [](const S& a, const cInputMixer&, UBYTE) { return a.mAuxPan[9].current == 0x3C00; }},
        {"DCA assign", cInputMixer::kInDCAGroupBase, 32, 30, {1},
         [](const S& a, const cInputMixer&, UBYTE) { return a.mInDCAGroup[30]; }},
        {"wedge", cInputMixer::kWedgeBase, 1, 0, {5}, [](const S& a, const cInputMixer&, UBYTE) { return a.mWedgeOn; }},
        {"IEM", cInputMixer::kIEMBase, 1, 0, {1}, [](const S& a, const cInputMixer&, UBYTE) { return a.mIEMOn; }},
    };
}

TEST(InputMixerMessages, EveryFamilyIsAnsweredForTheFirstMiddleAndLastInputAndPassedOnWithoutEcho)
{
    cInputMixerTestSystem system;
    for (const sInputMixerFamilyCase& family : InputMixerFamilies()) {
        for (UBYTE input : {UBYTE(0), UBYTE(64), UBYTE(127)}) {
            const UWORD method = UWORD(family.mBase + family.mPerInput * input + family.mIndex);
            SCOPED_TRACE(std::string(family.mName) + ", input " + std::to_string(input));
            system.Listen(method);
            system.LinkSender(system.Mixer(), method);
            system.ClearSent();

            system.Send(system.Mixer(), method, family.mPayload, true);

            EXPECT_TRUE(family.mCheck(system.Mixer().GetInputAttributes(input), system.Mixer(), input));
            const std::vector<cKVNetMessage> passedOn = system.Sent(method);
            ASSERT_EQ(passedOn.size(), 1u);
            EXPECT_EQ(PayloadOf(passedOn.front()), family.mPayload);
            EXPECT_TRUE(system.Sender().ReceivedWithMethod(method).empty()) << "echoed to its sender";
        }
    }
    EXPECT_EQ(system.Log().ErrorCount(), 0) << "the wedge takes any byte but 0 as on";
}

TEST(InputMixerMessages, ObjectsAreNamedAndSizedAsTheSystemAddressesThem)
{
    cInputMixerTestSystem system;
    EXPECT_EQ(system.Mixer().GetNumberOfParameters(), 56640);
    EXPECT_EQ(std::string(system.Mixer().GetName()), "Input Mixer");
    EXPECT_EQ(std::string(system.Proxy().GetName()), "Input to Matrix Proxy");
    EXPECT_EQ(system.Proxy().GetNumberOfParameters(), 32768);
}

// The automatic mic mixer's status reaches the driver through its own links and goes nowhere
// else; with it, the input feeds the listen buses from the AMM source point.
TEST(InputMixerMessages, AutoMicMixerStatusIsLinkedAppliedToTheDriverAndNotPassedOn)
{
    cInputMixerTestSystem system;
    for (UWORD n : {0, 127})
        EXPECT_EQ(system.AutoMicMixer().GetNumberOfInformListItems(UWORD(cInputMixer::kAutoMicMixerStatusBase + n)), 1);

    cInputMixer& mixer = system.Mixer();
    mixer.SetMainGain(6, 0, 0);
    mixer.SetPAFLState(6, 0, true);
    const std::optional<ULONG> mainWord = system.Word(6, cInputMixerTestSystem::kMainLeft);
    system.Driver().SetAMMSendSourcePoint(cInputMixerTestSystem::kPAFLLeft, IMSSI_POST_PREAMP);
    system.Driver().SetAMMSendSourcePoint(cInputMixerTestSystem::kPAFLRight, IMSSI_POST_PREAMP);
    const UWORD method = UWORD(cInputMixer::kAMMInputStatusBase + 6);
    system.Listen(method);

    system.Send(method, {1});

    EXPECT_TRUE(system.Driver().GetAMMInputStatus(6));
    EXPECT_TRUE(system.Sent(method).empty());
    EXPECT_EQ(system.Word(6, cInputMixerTestSystem::kPAFLLeft), InputMixerTestWord(8388608, IMSSI_POST_PREAMP));
    EXPECT_EQ(system.Word(6, cInputMixerTestSystem::kMainLeft), mainWord) << "other buses keep their source";
    EXPECT_EQ(system.Word(7, cInputMixerTestSystem::kPAFLLeft), InputMixerTestWord(0)) << "other inputs keep the bus's source";
}

// Each input that differs from the requested state is set and sent on its own parameter, then
// the command itself is passed on.
TEST(InputMixerMessages, AllInputsSwitchSendsOnlyTheInputsItChanges)
{
    cInputMixerTestSystem system(cInputMixerTestSystem::StandardConfiguration(), {2});
    cInputMixer& mixer = system.Mixer();
    constexpr UBYTE kMix = cInputMixerTestSystem::kMonoGroup;
    mixer.SetGroupSwitch(10, kMix, true);
    for (UBYTE input : {0, 4, 5, 10, 127})
        system.Listen(UWORD(cInputMixer::kGroupOnBase + 64 * input + kMix));
    system.Listen(UWORD(cInputMixer::kAllGroupOnBase + kMix));

    system.Send(UWORD(cInputMixer::kAllGroupOnBase + kMix), {1});

    for (UBYTE input = 0; input < 128; ++input)
        EXPECT_TRUE(mixer.GetInputAttributes(input).mGroupOn[kMix]) << int(input);
    EXPECT_EQ(system.Sent(UWORD(cInputMixer::kGroupOnBase + kMix)).size(), 1u);
    EXPECT_EQ(system.Sent(UWORD(cInputMixer::kGroupOnBase + 64 * 4 + kMix)).size(), 1u);
    EXPECT_TRUE(system.Sent(UWORD(cInputMixer::kGroupOnBase + 64 * 5 + kMix)).empty()) << "the right leg followed its left";
    EXPECT_TRUE(system.Sent(UWORD(cInputMixer::kGroupOnBase + 64 * 10 + kMix)).empty()) << "already on";
    EXPECT_EQ(system.Sent(UWORD(cInputMixer::kGroupOnBase + 64 * 127 + kMix)).size(), 1u);
    EXPECT_EQ(system.Sent(UWORD(cInputMixer::kAllGroupOnBase + kMix)).size(), 1u);
}

// A newly linked object gets the current value in the parameter's own form.
TEST(InputMixerMessages, NewLinksReceiveTheCurrentValueInTheParametersForm)
{
    cInputMixerTestSystem system;
    cInputMixer& mixer = system.Mixer();
    mixer.SetMainGain(3, -512, 0);
    mixer.SetDCAGroupGain(2, 0);
    mixer.SetDCAGroupAssign(2, 3, true);
    mixer.SetDCAGroupMute(2, true);
    mixer.SetMatrixGain(3, cInputMixerTestSystem::kMonoMatrix, -256, 0);

    struct sSyncCase
    {
        const cNetObject* mObject;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
    };
    const std::vector<sSyncCase> cases = {
        {&mixer, UWORD(cInputMixer::kMainGainBase + 3), {0x7E, 0x00}},
        {&mixer, UWORD(cInputMixer::kLCRModeBase + 3), {1}},
        {&mixer, UWORD(cInputMixer::kImageControl1Base + 3), {0, 37}},
        {&mixer, UWORD(cInputMixer::kDivergenceBase + 3), {0, 74}},
        {&mixer, UWORD(cInputMixer::kMutedByDCABase + 3), {1}},
        {&mixer, UWORD(cInputMixer::kTotalMainGainBase + 3), {0x00, 0x00}},
        {&mixer, UWORD(cInputMixer::kAuxOnBase + 64 * 3 + 5), {1}},
        {&system.Proxy(), UWORD(cInputToMatrixProxy::kMatrixGainBase + 64 * 3 + cInputMixerTestSystem::kMonoMatrix), {0x7F, 0x00}},
        {&system.Proxy(), UWORD(cInputToMatrixProxy::kMatrixPanBase + 64 * 3 + cInputMixerTestSystem::kStereoMatrix), {0, 37}},
    };
    for (const sSyncCase& syncCase : cases) {
        SCOPED_TRACE(syncCase.mMethod);
        system.ClearSent();
        AddListener(system.System(), *syncCase.mObject, syncCase.mMethod, system.Listener(), syncCase.mMethod, true);
        const std::vector<cKVNetMessage> answers = system.Sent(syncCase.mMethod);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(PayloadOf(answers.front()), syncCase.mPayload);
    }
    EXPECT_EQ(system.Log().ErrorCount(), 0);
}

// The pan of a send that follows the input's pan cannot be set while the rack works on its own:
// the current pan goes back out to every link, the message goes no further.
TEST(InputMixerMessages, SendPanFollowingTheInputIsRefusedUnlessTheEditorMirrorsALiveRack)
{
    cInputMixerTestSystem system;
    system.SetFollowPans({5, 0, 1, 0, 11, 0, 1, 0});

    const UWORD auxPan = UWORD(cInputMixer::kAuxPanBase + 64 * 2 + cInputMixerTestSystem::kStereoAux);
    const UWORD matrixPan = UWORD(cInputToMatrixProxy::kMatrixPanBase + 64 * 2 + cInputMixerTestSystem::kStereoMatrix);
    system.Listen(auxPan);
    system.ListenTo(system.Proxy(), matrixPan);
    system.LinkSender(system.Mixer(), auxPan);
    system.LinkSender(system.Proxy(), matrixPan);
    system.ClearSent();

    system.Send(system.Mixer(), auxPan, {0, 10}, true);
    system.Send(system.Proxy(), matrixPan, {0, 10}, true);

    EXPECT_EQ(system.Mixer().GetInputAttributes(2).mAuxPan[cInputMixerTestSystem::kStereoAux].current, 0x2500);
    EXPECT_EQ(system.Mixer().GetInputAttributes(2).mMatrixPan[cInputMixerTestSystem::kStereoMatrix].current, 0x2500);
    for (UWORD method : {auxPan, matrixPan}) {
        ASSERT_EQ(system.Sender().ReceivedWithMethod(method).size(), 1u) << "the sender's control snaps back";
        EXPECT_EQ(PayloadOf(system.Sender().ReceivedWithMethod(method).front()), (std::vector<UBYTE>{0, 37}));
    }

    system.FollowPanSettings().SetSuppressEditorLocalDependencies(true);
    system.ClearSent();
    system.Send(system.Mixer(), auxPan, {0, 10}, true);
    system.Send(system.Proxy(), matrixPan, {0, 10}, true);

    EXPECT_EQ(system.Mixer().GetInputAttributes(2).mAuxPan[cInputMixerTestSystem::kStereoAux].current, 0x0A00);
    EXPECT_EQ(system.Mixer().GetInputAttributes(2).mMatrixPan[cInputMixerTestSystem::kStereoMatrix].current, 0x0A00);
    EXPECT_EQ(PayloadOf(system.Sent(auxPan).at(0)), (std::vector<UBYTE>{0, 10}));
    EXPECT_EQ(PayloadOf(system.Sent(matrixPan).at(0)), (std::vector<UBYTE>{0, 10}));
    EXPECT_TRUE(system.Sender().ReceivedWithMethod(auxPan).empty());
}

// Short payloads, half a crossfade time, pan indexes beyond the law and methods that are only
// sent: refused with a trace, nothing changed, nothing passed on.
TEST(InputMixerMessages, BadPayloadsAreRefusedWithATraceAndChangeNothing)
{
    cInputMixerTestSystem system;
    cInputMixer& mixer = system.Mixer();
    struct sBadCase
    {
        const cNetObject* mObject;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        const char* mError;
    };
    const std::vector<sBadCase> cases = {
        {&mixer, UWORD(cInputMixer::kMainGainBase + 4), {0x80}, "payload length 1, expected 2"},
        {&mixer, UWORD(cInputMixer::kMainGainBase + 4), {0x80, 0x00, 0x00}, "payload length 3, expected 4"},
        {&mixer, UWORD(cInputMixer::kAuxGainBase + 64 * 4 + 5), {0x80, 0x00, 0x01}, "payload length 3, expected 4"},
        {&mixer, UWORD(cInputMixer::kMuteBase + 4), {}, "payload length 0, expected 1"},
        {&mixer, UWORD(cInputMixer::kRawGainBase + 64 * 4), {0x80}, "payload length 1, expected 2"},
        {&mixer, UWORD(cInputMixer::kLFESendBase + 4), {0x80}, "payload length 1, expected 2"},
        {&mixer, UWORD(cInputMixer::kImageControl1Base + 4), {0, 0, 0, 10}, "payload length 4, expected 6"},
        {&mixer, UWORD(cInputMixer::kImageControl1Base + 4), {0, 75}, "pan index 75 beyond 74"},
        {&mixer, UWORD(cInputMixer::kAuxPanBase + 64 * 4 + 9), {0, 0, 0, 200, 0, 0}, "pan index 200 beyond 74"},
        {&mixer, UWORD(cInputMixer::kDivergenceBase + 4), {1, 0}, "pan index 256 beyond 74"},
        {&mixer, UWORD(cInputMixer::kInDCAGroupBase + 32 * 4), {}, "payload length 0, expected 1"},
        {&mixer, UWORD(cInputMixer::kAllAuxOnBase + 5), {}, "payload length 0, expected 1"},
        {&mixer, UWORD(cInputMixer::kAMMInputStatusBase + 4), {}, "payload length 0, expected 1"},
        {&mixer, UWORD(cInputMixer::kMutedByDCABase + 4), {1}, "Unknown Method"},
        {&mixer, UWORD(cInputMixer::kTotalMainGainBase + 4), {0x80, 0x00}, "Unknown Method"},
        {&system.Proxy(), UWORD(cInputToMatrixProxy::kMatrixGainBase + 64 * 4 + 17), {0x80, 0x00, 0x00}, "payload length 3, expected 4"},
        {&system.Proxy(), UWORD(cInputToMatrixProxy::kMatrixPanBase + 64 * 4 + 18), {0, 99}, "pan index 99 beyond 74"},
        {&system.Proxy(), UWORD(cInputToMatrixProxy::kMatrixOnBase + 64 * 4 + 17), {}, "payload length 0, expected 1"},
    };
    const std::vector<UBYTE> before = system.Request(mixer, M_ALL_GET_CURRENT_STORE, {}).second;
    const sInputAttributes attributesBefore = mixer.GetInputAttributes(4);
    const ULONG writesBefore = system.FPGA().GetNumberOfCoefficientWrites();
    for (const sBadCase& bad : cases) {
        SCOPED_TRACE(bad.mError);
        system.ListenTo(*bad.mObject, bad.mMethod);
        system.ClearSent();
        const int errors = system.Log().CountErrors(bad.mError);

        system.Send(*bad.mObject, bad.mMethod, bad.mPayload);

        EXPECT_EQ(system.Log().CountErrors(bad.mError), errors + 1);
        EXPECT_TRUE(system.Sent(bad.mMethod).empty());
    }
    EXPECT_EQ(system.Request(mixer, M_ALL_GET_CURRENT_STORE, {}).second, before);
    EXPECT_EQ(std::memcmp(&attributesBefore, &mixer.GetInputAttributes(4), sizeof(sInputAttributes)), 0);
    EXPECT_EQ(system.FPGA().GetNumberOfCoefficientWrites(), writesBefore);
    EXPECT_TRUE(system.MIDIOutput().Messages().empty());
    EXPECT_FALSE(system.Driver().GetAMMInputStatus(4));
}

} // namespace
