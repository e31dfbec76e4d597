#include "tests/StageBox/DCARackTestSystem.h"

#include "KVNet/Core/UnitConversions.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using tDCATestPayloads = cDCARackTestSystem::tPayloads;

constexpr UWORD kDCATestGain = 0x1000;
constexpr UWORD kDCATestMute = 0x1020;
constexpr UWORD kDCATestListen = 0x1040;
constexpr UWORD kDCATestAddMode = 0x1180;
constexpr UWORD kDCATestActive = 0x118A;
constexpr UWORD kDCATestClear = 0x1194;
constexpr UWORD kDCATestInputAFL = 0x119E;
constexpr UWORD kDCATestOutputAFL = 0x11A8;
constexpr UWORD kDCATestForce = 0x11B2;

// The members every test can use, one per mixer: input 3, FX return leg 2, FX send 4, mono aux 5.
constexpr UBYTE kDCATestInput = 3;
constexpr UBYTE kDCATestLeg = 2;
constexpr UBYTE kDCATestSend = 4;
constexpr UBYTE kDCATestAux = 5;

constexpr UWORD DCATestListen(UBYTE group, UBYTE bus)
{
    return UWORD(kDCATestListen + 10 * group + bus);
}

std::vector<UBYTE> DCATestWord(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value & 0xFF)};
}

std::vector<UBYTE> DCATestGain(GAIN gain)
{
    return DCATestWord(GainToUWORD(gain));
}

std::vector<UBYTE> DCATestGainFade(GAIN gain, UWORD frames)
{
    std::vector<UBYTE> bytes = DCATestGain(gain);
    bytes.push_back(UBYTE(frames >> 8));
    bytes.push_back(UBYTE(frames & 0xFF));
    return bytes;
}

// A member of another kind than the mixers, as processing and FX units will be: it records the
// levels it is given and reports an input-side listen when told to.
class cDCATestMember : public cControlGroupMember
{
public:
    void SetDCAGroupGain(UBYTE group, GAIN gain) override { mGains.push_back({group, gain}); }
    void SetDCAGroupMute(UBYTE, bool) override {}
    void SetDCAGroupPAFLState(UBYTE, UBYTE, bool) override {}
    void CancelPAFLs(UBYTE, bool) override {}
    bool IsInputSidePAFLActive(UBYTE paflBus) const override { return mListening && paflBus == 0; }

    std::vector<std::pair<UBYTE, GAIN>> mGains;
    bool mListening = false;
};

class DCALevelsAndMutesTest : public ::testing::Test
{
protected:
    cDCALevelsAndMutes& DCA() { return mRack.DCA(); }
    void SendDCA(UWORD method, const std::vector<UBYTE>& payload) { mRack.Send(DCA(), method, payload); }

    // Puts the four members at 0 dB into the group.
    void AssignMembers(UBYTE group)
    {
        mRack.Send(mRack.Inputs(), UWORD(cInputMixer::kMainGainBase + kDCATestInput), DCATestGain(0));
        mRack.Send(mRack.Inputs(), UWORD(cInputMixer::kInDCAGroupBase + 32 * kDCATestInput + group), {1});
        mRack.Send(mRack.FXReturns(), UWORD(cFXMixer::kMainGainBase + kDCATestLeg), DCATestGain(0));
        mRack.Send(mRack.FXReturns(), UWORD(cFXMixer::kInDCAGroupBase + 32 * kDCATestLeg + group), {1});
        mRack.Send(mRack.FXSends(), UWORD(cFXSendMixer::kGainBaseMethod + kDCATestSend), DCATestGain(0));
        mRack.Send(mRack.FXSends(), UWORD(cFXSendMixer::kDCAGroupAssignBaseMethod + 16 * group + kDCATestSend), {1});
        mRack.Send(mRack.Mixes(), UWORD(cMixMixer::kMixGain + kDCATestAux), DCATestGain(0));
        mRack.Send(mRack.Mixes(), UWORD(cMixMixer::kDCAAssign + 64 * group + kDCATestAux), {1});
        mRack.MIDIOutput().Clear();
    }
    // The members' total gains: input, FX return leg, FX send (with its own mute), aux.
    std::vector<GAIN> MemberTotals()
    {
        return {mRack.Inputs().CalculateTotalMainGain(kDCATestInput),
                mRack.FXReturns().CalculateTotalMainGain(kDCATestLeg), mRack.FXSends().CalculateTotalGain(kDCATestSend),
                mRack.Mixes().CalculateTotalMainGain(kDCATestAux)};
    }
    std::vector<GAIN> AllMembers(GAIN gain) { return {gain, gain, gain, gain}; }

    cDCARackTestSystem mRack;
};

TEST_F(DCALevelsAndMutesTest, AGroupScalesAndMutesItsMembersInEveryMixer)
{
    AssignMembers(2);
    EXPECT_EQ(MemberTotals(), AllMembers(0)) << "the stored 0 dB was pushed into every mixer";
    mRack.Watch(DCA(), kDCATestGain + 2);
    mRack.Watch(DCA(), kDCATestMute + 2);

    SendDCA(kDCATestGain + 2, DCATestGain(-1536));
    EXPECT_EQ(MemberTotals(), AllMembers(-1536));
    EXPECT_EQ(mRack.SentBy(DCA(), kDCATestGain + 2), (tDCATestPayloads{{0x7A, 0x00}}));

    SendDCA(kDCATestMute + 2, {1});
    EXPECT_EQ(MemberTotals(), AllMembers(GAIN_OFF));
    EXPECT_TRUE(mRack.Inputs().IsChannelMutedByDCA(kDCATestInput));
    EXPECT_TRUE(mRack.FXReturns().IsChannelMutedByDCA(kDCATestLeg));
    EXPECT_TRUE(mRack.FXSends().IsChannelMutedByDCA(kDCATestSend));
    EXPECT_TRUE(mRack.Mixes().IsChannelMutedByDCA(kDCATestAux));
    EXPECT_EQ(mRack.SentBy(DCA(), kDCATestMute + 2), (tDCATestPayloads{{1}}));
    SendDCA(kDCATestMute + 2, {0});
    EXPECT_EQ(MemberTotals(), AllMembers(-1536));

    // DCA 2 is number 56 on channel 15; 0x7A00 is MIDI value 95.
    const std::vector<std::vector<UBYTE>> midi = {MIDINRPN(15, 56, 0x17, 95), MIDIMute(15, 56, true),
                                                  MIDIMute(15, 56, false)};
    EXPECT_EQ(mRack.MIDIOutput().Messages(), midi);

    // The first mute group works the same way.
    mRack.Send(mRack.Inputs(), UWORD(cInputMixer::kInDCAGroupBase + 32 * 9 + 24), {1});
    mRack.Send(mRack.Inputs(), UWORD(cInputMixer::kMainGainBase + 9), DCATestGain(-256));
    SendDCA(kDCATestMute + 24, {1});
    EXPECT_EQ(mRack.Inputs().CalculateTotalMainGain(9), GAIN_OFF);
    EXPECT_EQ(mRack.Inputs().CalculateTotalMainGain(kDCATestInput), -1536) << "other groups' members are untouched";
    EXPECT_EQ(mRack.Log().ErrorCount(), 0);
}

TEST_F(DCALevelsAndMutesTest, AMemberOfTwoGroupsTakesTheSumOfTheirLevels)
{
    AssignMembers(2);
    AssignMembers(5);
    SendDCA(kDCATestGain + 2, DCATestGain(-768));
    SendDCA(kDCATestGain + 5, DCATestGain(-1536));
    EXPECT_EQ(MemberTotals(), AllMembers(-2304));

    SendDCA(kDCATestGain + 5, DCATestWord(0));
    EXPECT_EQ(MemberTotals(), AllMembers(GAIN_OFF)) << "a group at off silences its members";
    EXPECT_FALSE(mRack.FXSends().IsChannelMutedByDCA(kDCATestSend)) << "but does not mute them";
}

TEST_F(DCALevelsAndMutesTest, AForcedGroupStaysAtZerodBAndPutsItsSendersBack)
{
    for (UBYTE group = 0; group < 32; ++group)
        EXPECT_EQ(DCA().GetDCAAttributes(group).mForceToZerodB, group >= 25) << int(group);

    // A forced group answers a level other than 0 dB with 0 dB, to the sender too.
    mRack.LinkSender(DCA(), kDCATestGain + 26);
    mRack.Watch(DCA(), kDCATestGain + 26);
    mRack.Send(DCA(), kDCATestGain + 26, {0x80, 0x00}, true);
    EXPECT_TRUE(mRack.Sender().ReceivedWithMethod(kDCATestGain + 26).empty()) << "0 dB itself is not even echoed";
    EXPECT_TRUE(mRack.SentBy(DCA(), kDCATestGain + 26).empty());
    mRack.Send(DCA(), kDCATestGain + 26, {0x70, 0x00}, true);
    mRack.System().DeliverAll();
    const std::vector<cKVNetMessage> toSender = mRack.Sender().ReceivedWithMethod(kDCATestGain + 26);
    ASSERT_EQ(toSender.size(), 1u);
    EXPECT_EQ(PayloadOf(toSender[0]), (std::vector<UBYTE>{0x80, 0x00}));
    EXPECT_EQ(mRack.SentBy(DCA(), kDCATestGain + 26), (tDCATestPayloads{{0x80, 0x00}}));
    EXPECT_EQ(DCA().GetDCAAttributes(26).mGain.target, 0);
    DCA().MIDISetDCAGroupGain(26, 0x7000);
    EXPECT_EQ(DCA().GetDCAAttributes(26).mGain.current, 0) << "MIDI is refused too";
    EXPECT_TRUE(mRack.MIDIOutput().Messages().empty());

    // Forcing a group at 0 dB only passes the force on.
    mRack.Watch(DCA(), kDCATestGain + 3);
    mRack.Watch(DCA(), kDCATestForce + 3);
    SendDCA(kDCATestForce + 3, {1});
    EXPECT_EQ(mRack.SentBy(DCA(), kDCATestForce + 3), (tDCATestPayloads{{1}}));
    EXPECT_TRUE(mRack.SentBy(DCA(), kDCATestGain + 3).empty());

    // Forcing a group elsewhere brings it and its members to 0 dB and tells everyone.
    AssignMembers(4);
    mRack.Watch(DCA(), kDCATestGain + 4);
    SendDCA(kDCATestGain + 4, DCATestGain(-2560));
    mRack.ClearWatched();
    mRack.MIDIOutput().Clear();
    SendDCA(kDCATestForce + 4, {1});
    EXPECT_EQ(MemberTotals(), AllMembers(0));
    EXPECT_EQ(mRack.SentBy(DCA(), kDCATestGain + 4), (tDCATestPayloads{{0x80, 0x00}}));
    EXPECT_EQ(mRack.MIDIOutput().Messages(), (std::vector<std::vector<UBYTE>>{MIDINRPN(15, 58, 0x17, 107)}))
        << "0 dB is MIDI value 107";
    SendDCA(kDCATestForce + 4, {0});
    EXPECT_EQ(MemberTotals(), AllMembers(0)) << "releasing the force changes no level";

    // A fade that has only just left 0 dB is stopped by the force as well.
    SendDCA(kDCATestGain + 4, DCATestGainFade(-2560, 40));
    ASSERT_EQ(DCA().GetDCAAttributes(4).mGain.current, 0);
    SendDCA(kDCATestForce + 4, {1});
    mRack.System().Tick(40);
    EXPECT_EQ(DCA().GetDCAAttributes(4).mGain.current, 0);
    EXPECT_EQ(DCA().GetDCAAttributes(4).mGain.target, 0);
    EXPECT_EQ(MemberTotals(), AllMembers(0));
}

TEST_F(DCALevelsAndMutesTest, LevelsFadeEveryFourthTickUnlessAMirroredSystemHoldsThem)
{
    AssignMembers(2);
    SendDCA(kDCATestGain + 2, DCATestGain(-512));
    EXPECT_EQ(MemberTotals(), AllMembers(-512)) << "two bytes apply at once";
    SendDCA(kDCATestGain + 2, DCATestGainFade(-1024, 0));
    EXPECT_EQ(MemberTotals(), AllMembers(-1024)) << "so does a time of 0";

    mRack.Watch(DCA(), kDCATestGain + 2);
    SendDCA(kDCATestGain + 2, DCATestGainFade(-2048, 10));
    EXPECT_EQ(MemberTotals(), AllMembers(-1024)) << "the mixers keep the old level until the ramp moves";
    EXPECT_TRUE(DCA().IsCrossFadeActive());
    mRack.System().Tick(3);
    EXPECT_EQ(MemberTotals(), AllMembers(-1024));
    mRack.System().Tick(1);
    EXPECT_EQ(MemberTotals(), AllMembers(-1024 - 4 * 102)) << "four frames' worth per step";
    mRack.System().Tick(8);
    EXPECT_EQ(MemberTotals(), AllMembers(-2048));
    mRack.System().Tick(4);
    EXPECT_FALSE(DCA().IsCrossFadeActive());
    EXPECT_EQ(mRack.SentBy(DCA(), kDCATestGain + 2), (tDCATestPayloads{{0x78, 0x00, 0x00, 0x0A}}))
        << "only the message itself is passed on, no intermediate levels";

    DCA().SetSuppressEditorLocalDependencies(true);
    SendDCA(kDCATestGain + 2, DCATestGainFade(0, 8));
    mRack.System().Tick(12);
    EXPECT_EQ(DCA().GetDCAAttributes(2).mGain.current, -2048) << "a mirrored live rack fades by itself";
    DCA().SetSuppressEditorLocalDependencies(false);
    mRack.System().Tick(12);
    EXPECT_EQ(MemberTotals(), AllMembers(0));
}

TEST_F(DCALevelsAndMutesTest, MIDIChangesReachTheMixersAndTheLinksButNotMIDIOrTheChangeMarks)
{
    AssignMembers(2);
    mRack.Request(DCA(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    mRack.Watch(DCA(), kDCATestGain + 2);
    mRack.Watch(DCA(), kDCATestMute + 2);
    DCA().MIDISetDCAGroupGain(2, 0x7600);
    DCA().MIDISetDCAGroupMute(2, true);
    EXPECT_EQ(DCA().GetDCAAttributes(2).mGain.target, -2560);
    EXPECT_TRUE(DCA().GetDCAAttributes(2).mMute);
    EXPECT_EQ(MemberTotals(), AllMembers(GAIN_OFF));
    EXPECT_EQ(mRack.SentBy(DCA(), kDCATestGain + 2), (tDCATestPayloads{{0x76, 0x00}}));
    EXPECT_EQ(mRack.SentBy(DCA(), kDCATestMute + 2), (tDCATestPayloads{{1}}));
    EXPECT_TRUE(mRack.MIDIOutput().Messages().empty());
    EXPECT_FALSE(DCA().GetDirty());
}

TEST_F(DCALevelsAndMutesTest, BadMessagesAndIndexesAreRefusedAndChangeNothing)
{
    struct sDCATestBadMessage
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        const char* mTrace;
    };
    const sDCATestBadMessage cases[] = {
        {kDCATestGain + 1, {0x70}, "payload length 1, expected 2"},
        {kDCATestGain + 1, {0x70, 0x00, 0x00}, "payload length 3, expected 4"},
        {kDCATestMute + 1, {}, "payload length 0, expected 1"},
        {DCATestListen(1, 0), {}, "payload length 0, expected 1"},
        {kDCATestForce + 1, {}, "payload length 0, expected 1"},
        {kDCATestActive + 1, {1}, "the PAFL active indication is not set from outside"},
        {0x11D2, {1}, "Unknown Method: 4562"},
    };
    for (const sDCATestBadMessage& bad : cases) {
        mRack.Watch(DCA(), bad.mMethod < 0x11D2 ? bad.mMethod : kDCATestGain);
        const int before = mRack.Log().CountErrors(bad.mTrace);
        SendDCA(bad.mMethod, bad.mPayload);
        EXPECT_EQ(mRack.Log().CountErrors(bad.mTrace), before + 1) << bad.mTrace;
        EXPECT_TRUE(mRack.SentBy(DCA(), bad.mMethod).empty()) << "refused messages are not passed on";
    }
    const sDCAAttributes fresh;
    EXPECT_EQ(DCA().GetDCAAttributes(1).mGain.target, fresh.mGain.target);
    EXPECT_FALSE(DCA().GetDCAAttributes(1).mMute);
    EXPECT_FALSE(DCA().GetDCAAttributes(1).mForceToZerodB);
    EXPECT_FALSE(DCA().IsPAFLActive(1));

    // Indexes beyond the last group or bus, from the rack's own objects.
    const int errors = mRack.Log().ErrorCount();
    DCA().SetDCAGroupMute(32, true);
    DCA().SetDCAGroupForceToZerodB(40, true);
    DCA().MIDISetDCAGroupGain(32, 0x7000);
    DCA().CancelPAFLs(true, 10);
    DCA().ClearPAFLs(10);
    DCA().SetPAFLActiveLEDS(12);
    EXPECT_FALSE(DCA().IsPFLTrimActive(10));
    EXPECT_FALSE(DCA().SetDCAGroupGain(32, 0x8000, 0));
    EXPECT_EQ(mRack.Log().ErrorCount(), errors + 8);
    EXPECT_EQ(DCA().GetDCAAttributes(32).mGain.target, 0) << "a group beyond the last reads as a fresh one";

    // A listen on a bus the configuration does not have is ignored but passed on.
    mRack.Watch(DCA(), DCATestListen(3, 4));
    SendDCA(DCATestListen(3, 4), {1});
    EXPECT_FALSE(DCA().GetDCAAttributes(3).mPAFLState[4]);
    EXPECT_EQ(mRack.SentBy(DCA(), DCATestListen(3, 4)), (tDCATestPayloads{{1}}));
}

// --- Listening --------------------------------------------------------------------------------

constexpr UWORD DCATestInputListen(UBYTE input, UBYTE bus)
{
    return UWORD(cInputMixer::kPAFLStateBase + 10 * input + bus);
}

constexpr UWORD DCATestLegListen(UBYTE leg, UBYTE bus)
{
    return UWORD(cFXMixer::kPAFLStateBase + 10 * leg + bus);
}

constexpr UWORD DCATestSendListen(UBYTE send, UBYTE bus)
{
    return UWORD(cFXSendMixer::kPAFLStateBaseMethod + 10 * send + bus);
}

constexpr UWORD DCATestMixListen(UBYTE mix, UBYTE bus)
{
    return UWORD(cMixMixer::kPAFLState + 10 * mix + bus);
}

TEST_F(DCALevelsAndMutesTest, AnInputListenPutsTheOutputListensAsideUntilTheLastInputListenEnds)
{
    SendDCA(kDCATestAddMode + 0, {1});
    mRack.Send(mRack.Mixes(), DCATestMixListen(kDCATestAux, 0), {1});
    mRack.Send(mRack.FXSends(), DCATestSendListen(3, 0), {1});
    mRack.Watch(mRack.Mixes(), DCATestMixListen(kDCATestAux, 0));
    mRack.Watch(mRack.FXSends(), DCATestSendListen(3, 0));
    mRack.Watch(DCA(), kDCATestActive + 0);

    mRack.Send(mRack.Inputs(), DCATestInputListen(7, 0), {1});
    EXPECT_TRUE(DCA().IsPAFLOverride(0));
    EXPECT_FALSE(mRack.Mixes().GetMixAttributes(kDCATestAux).mPAFL[0]);
    EXPECT_FALSE(mRack.FXSends().GetFXSendAttributes(3).mPAFLOn[0]);
    EXPECT_EQ(mRack.SentBy(mRack.Mixes(), DCATestMixListen(kDCATestAux, 0)), (tDCATestPayloads{{0}}));
    EXPECT_EQ(mRack.SentBy(mRack.FXSends(), DCATestSendListen(3, 0)), (tDCATestPayloads{{0}}));

    mRack.Send(mRack.FXReturns(), DCATestLegListen(kDCATestLeg, 0), {1});
    mRack.Send(mRack.Inputs(), DCATestInputListen(7, 0), {0});
    EXPECT_FALSE(mRack.Mixes().GetMixAttributes(kDCATestAux).mPAFL[0]) << "an FX return still listens";
    mRack.ClearWatched();
    mRack.Send(mRack.FXReturns(), DCATestLegListen(kDCATestLeg, 0), {0});
    EXPECT_FALSE(DCA().IsPAFLOverride(0));
    EXPECT_TRUE(mRack.Mixes().GetMixAttributes(kDCATestAux).mPAFL[0]);
    EXPECT_TRUE(mRack.FXSends().GetFXSendAttributes(3).mPAFLOn[0]);
    EXPECT_EQ(mRack.SentBy(mRack.Mixes(), DCATestMixListen(kDCATestAux, 0)), (tDCATestPayloads{{1}}));
    EXPECT_EQ(mRack.SentBy(mRack.FXSends(), DCATestSendListen(3, 0)), (tDCATestPayloads{{1}}));
    EXPECT_EQ(mRack.SentBy(DCA(), kDCATestActive + 0), (tDCATestPayloads{{1}})) << "the bus never stopped listening";

    // A group listen puts them aside too, but only when the group has input-side members.
    SendDCA(DCATestListen(6, 0), {1});
    EXPECT_TRUE(mRack.Mixes().GetMixAttributes(kDCATestAux).mPAFL[0]) << "group 6 has no members";
    SendDCA(DCATestListen(6, 0), {0});
    mRack.Send(mRack.Inputs(), UWORD(cInputMixer::kInDCAGroupBase + 32 * 7 + 6), {1});
    SendDCA(DCATestListen(6, 0), {1});
    EXPECT_FALSE(mRack.Mixes().GetMixAttributes(kDCATestAux).mPAFL[0]);
    EXPECT_TRUE(mRack.Inputs().IsPAFLActive(7, 0));
    SendDCA(DCATestListen(6, 0), {0});
    EXPECT_TRUE(mRack.Mixes().GetMixAttributes(kDCATestAux).mPAFL[0]);
}

TEST_F(DCALevelsAndMutesTest, AnOutputListenPressedMeanwhileKeepsTheOthersAside)
{
    SendDCA(kDCATestAddMode + 0, {1});
    mRack.Send(mRack.Mixes(), DCATestMixListen(kDCATestAux, 0), {1});
    mRack.Send(mRack.Inputs(), DCATestInputListen(7, 0), {1});
    ASSERT_TRUE(DCA().IsPAFLOverride(0));
    mRack.Send(mRack.FXSends(), DCATestSendListen(3, 0), {1});
    EXPECT_FALSE(DCA().IsPAFLOverride(0)) << "an FX send listen cancels the override";
    mRack.Send(mRack.Inputs(), DCATestInputListen(7, 0), {0});
    EXPECT_FALSE(mRack.Mixes().GetMixAttributes(kDCATestAux).mPAFL[0]);
    EXPECT_TRUE(mRack.FXSends().GetFXSendAttributes(3).mPAFLOn[0]);
}

TEST_F(DCALevelsAndMutesTest, AnExclusiveBusEndsEveryOtherListenAndAnAdditiveOneKeepsThem)
{
    AssignMembers(2);
    mRack.Watch(mRack.Inputs(), DCATestInputListen(7, 0));
    mRack.Watch(DCA(), DCATestListen(2, 0));
    mRack.Send(mRack.Inputs(), DCATestInputListen(7, 0), {1});
    SendDCA(DCATestListen(2, 0), {1});
    EXPECT_FALSE(mRack.Inputs().GetInputAttributes(7).mPAFLOn[0]);
    EXPECT_EQ(mRack.SentBy(mRack.Inputs(), DCATestInputListen(7, 0)), (tDCATestPayloads{{1}, {0}}))
        << "passed on, then cleared by the group's listen";
    EXPECT_TRUE(mRack.Inputs().IsPAFLActive(kDCATestInput, 0)) << "input 3 listens through its group";
    EXPECT_TRUE(mRack.FXSends().IsPAFLActive(kDCATestSend, 0));

    mRack.ClearWatched();
    mRack.Send(mRack.FXSends(), DCATestSendListen(9, 0), {1});
    EXPECT_FALSE(DCA().GetDCAAttributes(2).mPAFLState[0]);
    EXPECT_EQ(mRack.SentBy(DCA(), DCATestListen(2, 0)), (tDCATestPayloads{{0}})) << "cleared by the FX send's listen";
    EXPECT_FALSE(mRack.Inputs().IsPAFLActive(kDCATestInput, 0));
    EXPECT_TRUE(mRack.FXSends().GetFXSendAttributes(9).mPAFLOn[0]);

    SendDCA(kDCATestAddMode + 1, {1});
    mRack.Send(mRack.Inputs(), DCATestInputListen(7, 1), {1});
    mRack.Send(mRack.FXReturns(), DCATestLegListen(kDCATestLeg, 1), {1});
    SendDCA(DCATestListen(2, 1), {1});
    mRack.Send(mRack.Mixes(), DCATestMixListen(0, 1), {1});
    EXPECT_TRUE(mRack.Inputs().GetInputAttributes(7).mPAFLOn[1]);
    EXPECT_TRUE(mRack.FXReturns().GetInputAttributes(kDCATestLeg).mPAFLOn[1]);
    EXPECT_TRUE(DCA().GetDCAAttributes(2).mPAFLState[1]);
    EXPECT_TRUE(mRack.Mixes().GetMixAttributes(0).mPAFL[1]);
    EXPECT_TRUE(mRack.FXSends().GetFXSendAttributes(9).mPAFLOn[0]) << "bus 0 is not touched by bus 1";
}

TEST_F(DCALevelsAndMutesTest, AGroupListenOnOneBusIsStillHeardAfterAnotherBusIsCleared)
{
    AssignMembers(2);
    SendDCA(DCATestListen(2, 1), {1});
    const UBYTE paflLeft1 = UBYTE(mRack.Inputs().GetStartOfPAFLBusNumber() + 2);
    ASSERT_EQ(mRack.Inputs().GetRawGain(kDCATestInput, paflLeft1), 0);
    mRack.Send(mRack.Inputs(), DCATestInputListen(7, 0), {1});
    SendDCA(kDCATestClear + 0, {});
    EXPECT_FALSE(mRack.Inputs().GetInputAttributes(7).mPAFLOn[0]);
    EXPECT_TRUE(DCA().GetDCAAttributes(2).mPAFLState[1]);
    EXPECT_TRUE(mRack.Inputs().IsPAFLActive(kDCATestInput, 1));
    EXPECT_EQ(mRack.Inputs().GetRawGain(kDCATestInput, paflLeft1), 0);
    EXPECT_TRUE(mRack.FXReturns().IsPAFLActive(kDCATestLeg, 1));
    EXPECT_TRUE(mRack.Mixes().IsPAFLActive(kDCATestAux, 1));
}

TEST_F(DCALevelsAndMutesTest, TheActiveIndicationAndThePFLTrimFollowTheListensAndAFLModes)
{
    mRack.Watch(DCA(), kDCATestActive + 0);
    SendDCA(DCATestListen(6, 0), {1});
    EXPECT_EQ(mRack.SentBy(DCA(), kDCATestActive + 0), (tDCATestPayloads{{0}})) << "a group without members";
    SendDCA(DCATestListen(6, 0), {0});

    mRack.ClearWatched();
    mRack.Send(mRack.Inputs(), DCATestInputListen(7, 0), {1});
    EXPECT_TRUE(DCA().IsPAFLActive(0));
    EXPECT_TRUE(DCA().IsPFLTrimActive(0)) << "inputs listen before their fader by default";
    SendDCA(kDCATestInputAFL + 0, {1});
    EXPECT_TRUE(DCA().GetInputAFLMode(0));
    EXPECT_FALSE(DCA().IsPFLTrimActive(0));
    mRack.Send(mRack.Inputs(), DCATestInputListen(7, 0), {0});
    EXPECT_EQ(mRack.SentBy(DCA(), kDCATestActive + 0), (tDCATestPayloads{{1}, {0}}));

    mRack.Send(mRack.FXSends(), DCATestSendListen(3, 0), {1});
    EXPECT_TRUE(DCA().IsPAFLActive(0));
    EXPECT_FALSE(DCA().IsPFLTrimActive(0)) << "outputs listen after their fader by default";
    SendDCA(kDCATestOutputAFL + 0, {0});
    EXPECT_TRUE(DCA().IsPFLTrimActive(0));
}

TEST_F(DCALevelsAndMutesTest, AFLModesReachTheMixersOfTheirSide)
{
    mRack.Send(mRack.Mixes(), UWORD(cMixMixer::kMixGain + kDCATestAux), DCATestGain(-1536));
    mRack.Send(mRack.Mixes(), DCATestMixListen(kDCATestAux, 0), {1});
    const UBYTE paflLeft0 = mRack.kPAFLLeft;
    EXPECT_EQ(mRack.Mixes().GetRawGain(kDCATestAux, paflLeft0), -1536) << "after the fader";
    SendDCA(kDCATestOutputAFL + 0, {0});
    EXPECT_EQ(mRack.Mixes().GetRawGain(kDCATestAux, paflLeft0), 0) << "before the fader";

    mRack.Send(mRack.Mixes(), UWORD(cMixMixer::kMixGain + 2), DCATestGain(-256));
    mRack.Send(mRack.Mixes(), DCATestMixListen(2, 1), {1});
    EXPECT_EQ(mRack.Mixes().GetRawGain(2, UBYTE(paflLeft0 + 2)), 0);
    SendDCA(kDCATestInputAFL + 1, {1});
    EXPECT_EQ(mRack.Mixes().GetRawGain(2, UBYTE(paflLeft0 + 2)), -256);

    mRack.Watch(DCA(), kDCATestInputAFL + 5);
    SendDCA(kDCATestInputAFL + 5, {1});
    EXPECT_TRUE(DCA().GetInputAFLMode(5)) << "stored for a bus the configuration may have later";
    EXPECT_EQ(mRack.SentBy(DCA(), kDCATestInputAFL + 5), (tDCATestPayloads{{1}}));
    EXPECT_EQ(mRack.Log().ErrorCount(), 0);
}

TEST_F(DCALevelsAndMutesTest, AnyMemberAddedTakesTheLevelsAndCountsForTheListens)
{
    AssignMembers(4);
    cDCATestMember member;
    DCA().AddControlGroupMember(&member);
    DCA().AddControlGroupMember(&member);
    SendDCA(kDCATestGain + 4, DCATestGain(-1536));
    EXPECT_EQ(member.mGains, (std::vector<std::pair<UBYTE, GAIN>>{{4, -1536}})) << "added twice, told once";
    EXPECT_EQ(MemberTotals(), AllMembers(-1536));

    member.mListening = true;
    DCA().SetPAFLActiveLEDS(0);
    EXPECT_TRUE(DCA().IsPAFLActive(0));
    EXPECT_TRUE(DCA().IsPFLTrimActive(0)) << "heard on the input side, before the fader by default";

    DCA().RemoveControlGroupMember(&member);
    SendDCA(kDCATestGain + 4, DCATestGain(0));
    EXPECT_EQ(member.mGains.size(), 1u);
    EXPECT_EQ(MemberTotals(), AllMembers(0)) << "the mixers are members still";
    DCA().SetPAFLActiveLEDS(0);
    EXPECT_FALSE(DCA().IsPAFLActive(0));
}

TEST_F(DCALevelsAndMutesTest, ANewLinkIsToldTheCurrentValues)
{
    SendDCA(kDCATestGain + 2, DCATestGain(-1536));
    SendDCA(kDCATestMute + 2, {1});
    SendDCA(kDCATestAddMode + 1, {1});
    mRack.Send(mRack.Inputs(), DCATestInputListen(7, 0), {1});
    for (UWORD method : {UWORD(kDCATestGain + 2), UWORD(kDCATestMute + 2), UWORD(kDCATestAddMode + 1),
                         UWORD(kDCATestActive + 0), UWORD(kDCATestOutputAFL + 0), UWORD(kDCATestForce + 30)})
        mRack.Watch(DCA(), method, true);
    EXPECT_EQ(mRack.SentBy(DCA(), kDCATestGain + 2), (tDCATestPayloads{{0x7A, 0x00}}));
    EXPECT_EQ(mRack.SentBy(DCA(), kDCATestMute + 2), (tDCATestPayloads{{1}}));
    EXPECT_EQ(mRack.SentBy(DCA(), kDCATestAddMode + 1), (tDCATestPayloads{{1}}));
    EXPECT_EQ(mRack.SentBy(DCA(), kDCATestActive + 0), (tDCATestPayloads{{1}}));
    EXPECT_EQ(mRack.SentBy(DCA(), kDCATestOutputAFL + 0), (tDCATestPayloads{{1}}));
    EXPECT_EQ(mRack.SentBy(DCA(), kDCATestForce + 30), (tDCATestPayloads{{1}}));
}

} // namespace
