#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/CoeffLookup.h"
#include "tests/StageBox/AutoMicMixer/AutoMicMixerTestRack.h"

#include <gtest/gtest.h>

using namespace AutoMicMixer;

namespace {

std::vector<UWORD> SlotListOf(const sCrossThreadMembers& members)
{
    return std::vector<UWORD>(std::begin(members.mSlotList), std::end(members.mSlotList));
}

UWORD Active(int input)
{
    return UWORD(cAutoMicMixer::kActiveBase + input);
}
UWORD Solo(int input)
{
    return UWORD(cAutoMicMixer::kSoloBase + input);
}
UWORD Chair(int input)
{
    return UWORD(cAutoMicMixer::kChairBase + input);
}
UWORD Priority(int input)
{
    return UWORD(cAutoMicMixer::kPriorityBase + input);
}

// Every state the assignment operations keep consistent.
void ExpectConsistent(const sCrossThreadMembers& m)
{
    int active[kMaximumAMMs] = {};
    bool anyActive = false;
    for (int input = 0; input < kNumberOfInputs; ++input) {
        if (!m.IsAssigned(input)) {
            EXPECT_EQ(m.mAMMOfInput[input], ULONG(kNoAMM)) << input;
            EXPECT_EQ(m.mActive[input], 0) << input;
            continue;
        }
        EXPECT_EQ(m.mSlotList[m.mSlotOfInput[input]], input);
        EXPECT_EQ(m.mAMMOfInput[input], ULONG(m.mSlotOfInput[input] / m.mSlotsPerAMM));
        if (m.mActive[input] != 0) {
            ++active[m.mAMMOfInput[input]];
            anyActive = true;
        }
    }
    for (int amm = 0; amm < kMaximumAMMs; ++amm) {
        EXPECT_EQ(m.mActivePerAMM[amm], active[amm]) << amm;
        if (m.mSoloChannel[amm] != kNoSolo) {
            EXPECT_EQ(m.mAMMOfInput[m.mSoloChannel[amm]], ULONG(amm));
        }
    }
    EXPECT_EQ(m.mAnyAMMActive != 0, anyActive);
}

} // namespace

TEST(AutoMicMixerAssignment, SlotListPlacesAnInputInTheAMMOfItsSlot)
{
    cAutoMicMixerTestRack rack;
    rack.Listen({Active(5), cAutoMicMixer::kSlotListMethod});
    const std::vector<UWORD> slots = SlotsWith(40, {5});
    rack.PostSlotList(slots);
    const Heard expected = {{Active(5), {1}}, {cAutoMicMixer::kSlotListMethod, SlotListBytes(slots)}};
    EXPECT_EQ(rack.Heard(), expected);
    const sCrossThreadMembers& m = rack.AMM().SyscallMembers();
    EXPECT_EQ(m.mAMMOfInput[5], 1u);
    EXPECT_EQ(m.mInputsToProcess[32], 5);
    EXPECT_EQ(m.mInputsPerAMM[1], 1);
    ExpectConsistent(m);

    // Moving it within one message empties the old slot first.
    rack.PostSlotList(SlotsWith(3, {5}));
    EXPECT_EQ(rack.AMM().SyscallMembers().mSlotOfInput[5], 3);
    ExpectConsistent(rack.AMM().SyscallMembers());
}

TEST(AutoMicMixerAssignment, RefusedEntriesAnswerWithTheListAsItStands)
{
    struct sCase
    {
        const char* mName;
        std::vector<UWORD> mSent;
        std::vector<UWORD> mResult;
        const char* mTrace;
    };
    std::vector<UWORD> twice = SlotsWith(0, {7});
    twice[20] = 7;
    std::vector<UWORD> invalid = SlotsWith(0, {7, 200});
    const sCase cases[] = {
        {"same input in two slots", twice, SlotsWith(0, {7}), nullptr},
        {"input of a stereo pair", SlotsWith(0, {7, 8}), SlotsWith(0, {7}), nullptr},
        {"no such input", invalid, SlotsWith(0, {7}), "Invalid input number: 200"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        cAutoMicMixerTestRack rack({4});
        rack.Listen({cAutoMicMixer::kSlotListMethod});
        rack.PostSlotList(c.mSent);
        EXPECT_EQ(SlotListOf(rack.AMM().SyscallMembers()), c.mResult);
        EXPECT_EQ(rack.Heard(cAutoMicMixer::kSlotListMethod).back(), SlotListBytes(c.mResult));
        if (c.mTrace != nullptr) {
            EXPECT_TRUE(rack.HasError(c.mTrace));
        }
        ExpectConsistent(rack.AMM().SyscallMembers());
    }
}

TEST(AutoMicMixerAssignment, GoingToFourAMMsKeepsTheFirstSixteenOfEach)
{
    cAutoMicMixerTestRack rack;
    std::vector<UWORD> slots(kNumberOfSlots, kEmptySlot);
    slots[0] = 10;
    slots[20] = 11;
    slots[33] = 12;
    slots[50] = 13;
    rack.PostSlotList(slots);
    rack.Listen({cAutoMicMixer::kNumberOfAMMsMethod, cAutoMicMixer::kSlotListMethod, Active(11), Active(13),
                 UWORD(cAutoMicMixer::kBypassBase + 2), UWORD(cAutoMicMixer::kBypassBase + 3),
                 UWORD(cAutoMicMixer::kBestMicOnBase + 2), UWORD(cAutoMicMixer::kBestMicOnBase + 3)});
    rack.PostUBYTE(cAutoMicMixer::kNumberOfAMMsMethod, 4);

    std::vector<UWORD> result(kNumberOfSlots, kEmptySlot);
    result[0] = 10;
    result[17] = 12;
    const Heard expected = {
        {Active(11), {0}},
        {Active(13), {0}},
        {UWORD(cAutoMicMixer::kBypassBase + 2), {0}},
        {UWORD(cAutoMicMixer::kBestMicOnBase + 2), {1}},
        {UWORD(cAutoMicMixer::kBypassBase + 3), {0}},
        {UWORD(cAutoMicMixer::kBestMicOnBase + 3), {1}},
        {cAutoMicMixer::kNumberOfAMMsMethod, {4}},
        {cAutoMicMixer::kSlotListMethod, SlotListBytes(result)},
    };
    EXPECT_EQ(rack.Heard(), expected);
    const sCrossThreadMembers& m = rack.AMM().SyscallMembers();
    EXPECT_EQ(m.mAMMOfInput[12], 1u);
    EXPECT_EQ(m.mSlotsPerAMM, 16);
    ExpectConsistent(m);

    // And back to one: everything beyond slot 15 leaves, AMMs 1 to 3 are held bypassed.
    rack.ClearHeard();
    rack.PostUBYTE(cAutoMicMixer::kNumberOfAMMsMethod, 1);
    EXPECT_EQ(SlotListOf(m), SlotsWith(0, {10}));
    EXPECT_EQ(std::vector<UBYTE>(std::begin(m.mBypass), std::end(m.mBypass)), std::vector<UBYTE>({0, 1, 1, 1}));
    EXPECT_EQ(std::vector<UBYTE>(std::begin(m.mBestMicOn), std::end(m.mBestMicOn)), std::vector<UBYTE>({1, 0, 0, 0}));
    EXPECT_EQ(rack.Heard(UWORD(cAutoMicMixer::kBypassBase + 3)), std::vector<std::vector<UBYTE>>({{1}}));
    ExpectConsistent(m);

    // Changes to an AMM beyond the number are refused with the value held.
    rack.ClearHeard();
    rack.PostUBYTE(UWORD(cAutoMicMixer::kBypassBase + 3), 0);
    rack.PostUBYTE(UWORD(cAutoMicMixer::kBestMicOnBase + 3), 1);
    EXPECT_EQ(rack.Heard(UWORD(cAutoMicMixer::kBypassBase + 3)), std::vector<std::vector<UBYTE>>({{1}}));
    EXPECT_EQ(rack.Heard(UWORD(cAutoMicMixer::kBestMicOnBase + 3)), std::vector<std::vector<UBYTE>>({{0}}));
    EXPECT_EQ(m.mBypass[3], 1);
}

TEST(AutoMicMixerAssignment, NumbersOfAMMsOtherThanOneTwoOrFourAreRefused)
{
    cAutoMicMixerTestRack rack;
    rack.Listen({cAutoMicMixer::kNumberOfAMMsMethod, cAutoMicMixer::kSlotListMethod});
    for (UBYTE number : {UBYTE(0), UBYTE(3), UBYTE(5), UBYTE(255)}) {
        rack.PostUBYTE(cAutoMicMixer::kNumberOfAMMsMethod, number);
        EXPECT_TRUE(rack.HasError(("Invalid number of AMMs: " + std::to_string(number)).c_str()));
    }
    rack.PostUBYTE(cAutoMicMixer::kNumberOfAMMsMethod, 2);
    EXPECT_TRUE(rack.Heard().empty());
    EXPECT_EQ(rack.AMM().SyscallMembers().mNumberOfAMMs, 2);
}

TEST(AutoMicMixerAssignment, SoloAndChairNeedAnActiveInput)
{
    cAutoMicMixerTestRack rack;
    rack.PostSlotList(SlotsWith(0, {3, 7, 9}));
    rack.PostUBYTE(Active(9), 0);
    rack.Listen({Solo(3), Solo(7), Solo(9), Chair(7), Chair(9), Active(7)});

    rack.PostUBYTE(Solo(3), 1);
    rack.PostUBYTE(Solo(7), 1);
    rack.PostUBYTE(Solo(9), 1);
    rack.PostUBYTE(Chair(9), 1);
    rack.PostUBYTE(Chair(7), 1);
    const Heard soloed = {{Solo(3), {1}}, {Solo(3), {0}}, {Solo(7), {1}}, {Solo(9), {0}}, {Chair(9), {0}},
                          {Chair(7), {1}}};
    EXPECT_EQ(rack.Heard(), soloed);
    EXPECT_EQ(rack.AMM().SyscallMembers().mSoloChannel[0], 7);

    // Switching the soloed chair off clears both.
    rack.ClearHeard();
    rack.PostUBYTE(Active(7), 0);
    const Heard off = {{Chair(7), {0}}, {Solo(7), {0}}, {Active(7), {0}}};
    EXPECT_EQ(rack.Heard(), off);
    EXPECT_EQ(rack.AMM().SyscallMembers().mSoloChannel[0], kNoSolo);
    EXPECT_EQ(rack.AMM().SyscallMembers().mChair[7], 0);
    ExpectConsistent(rack.AMM().SyscallMembers());

    // An unassigned input cannot be switched on.
    rack.ClearHeard();
    rack.Listen({Active(100)});
    rack.PostUBYTE(Active(100), 1);
    EXPECT_EQ(rack.Heard(), Heard({{Active(100), {0}}}));
}

TEST(AutoMicMixerAssignment, MutesCombineMainAndDCA)
{
    cAutoMicMixerTestRack rack;
    const UWORD mute = UWORD(cAutoMicMixer::kMuteBase + 12);
    rack.Listen({mute, UWORD(cAutoMicMixer::kMainMuteBase + 12), UWORD(cAutoMicMixer::kMutedByDCABase + 12)});
    rack.PostUBYTE(UWORD(cAutoMicMixer::kMainMuteBase + 12), 1);
    EXPECT_EQ(rack.Heard(), Heard({{mute, {1}}}));
    rack.ClearHeard();
    rack.PostUBYTE(UWORD(cAutoMicMixer::kMutedByDCABase + 12), 1);
    rack.PostUBYTE(UWORD(cAutoMicMixer::kMainMuteBase + 12), 0);
    EXPECT_TRUE(rack.Heard().empty()) << "still muted by DCA";
    rack.PostUBYTE(UWORD(cAutoMicMixer::kMutedByDCABase + 12), 0);
    EXPECT_EQ(rack.Heard(), Heard({{mute, {0}}}));
    EXPECT_EQ(rack.AMM().SyscallMembers().mMute[12], 0);
}

TEST(AutoMicMixerAssignment, FollowFaderSetsTheInputGainStage)
{
    cAutoMicMixerTestRack rack;
    const UWORD address = UWORD(cFPGAInputProc::GetChannelBaseAddress(20) + cAutoMicMixer::kInputGainOffset);
    rack.PostUBYTE(UWORD(cAutoMicMixer::kMainMuteBase + 20), 0);
    struct sCase
    {
        UWORD mFader;
        bool mFollow;
        std::optional<ULONG> mWord;
    };
    const sCase cases[] = {
        {GainToUWORD(-2560), true, ULONG(COEFF_LOOKUP.GetCoeffS3d24(-2560, 0, 0)) & ~0xFu},
        {GainToUWORD(-27000), true, 0u},
        {GainToUWORD(-27000), false, ULONG(COEFF_LOOKUP.GetCoeffS3d24(0, 0, 0)) & ~0xFu},
    };
    for (const sCase& c : cases) {
        rack.PostUBYTE(cAutoMicMixer::kFollowFaderMethod, c.mFollow ? 1 : 0);
        rack.PostUWORD(UWORD(cAutoMicMixer::kFaderGainBase + 20), c.mFader);
        EXPECT_EQ(rack.InputProc().GetLastCoefficientWord(address), c.mWord) << c.mFader << c.mFollow;
    }
}

TEST(AutoMicMixerAssignment, NewStereoPairLeavesItsAMM)
{
    cAutoMicMixerTestRack rack;
    rack.PostSlotList(SlotsWith(0, {1, 2, 3}));
    rack.PostUBYTE(Chair(2), 1);
    rack.PostUWORD(Priority(3), GainToUWORD(768));
    rack.Listen({Active(2), Active(3), Solo(2), Solo(3), Chair(2), Chair(3), Priority(2), Priority(3),
                 cAutoMicMixer::kSlotListMethod});
    rack.SetStereoPairs({1});
    rack.AMM().NewInputStereoConfiguration();
    rack.Settle();
    const Heard expected = {
        {Solo(2), {0}},   {Chair(2), {0}},        {Active(2), {0}}, {Priority(2), {0x80, 0}},
        {Solo(3), {0}},   {Active(3), {0}},       {Priority(3), {0x80, 0}},
        {cAutoMicMixer::kSlotListMethod, SlotListBytes(SlotsWith(0, {1}))},
    };
    EXPECT_EQ(rack.Heard(), expected);
    EXPECT_EQ(rack.AMM().SyscallMembers().mPriority[3], 0);
    ExpectConsistent(rack.AMM().SyscallMembers());
}
