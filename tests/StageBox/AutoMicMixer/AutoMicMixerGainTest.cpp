#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/CoeffLookup.h"
#include "tests/StageBox/AutoMicMixer/AutoMicMixerTestRack.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace AutoMicMixer;

namespace {

constexpr SWORD kLoud = -1280;   // -5 dB: opens an input with best mic off
constexpr SWORD kMinus30 = -7680;

ULONG CoefficientOf(SWORD gain)
{
    return ULONG(COEFF_LOOKUP.GetCoeffS3d24(gain, 0, 0)) & ~0xFu;
}

std::vector<SWORD> GainsOf(cAutoMicMixer& amm, std::initializer_list<int> inputs)
{
    const auto gains = amm.GetOutputGains();
    std::vector<SWORD> result;
    for (int input : inputs)
        result.push_back(gains[input]);
    return result;
}

// A rack whose syscall thread takes the messages while the test's own thread stands in for
// the USB manager's.
class AutoMicMixerGains : public ::testing::Test
{
protected:
    void SetUp() override { mRack.StartSyscallThread(); }

    cAutoMicMixer& AMM() { return mRack.AMM(); }
    cMeteredAutoMicMixer& Meters() { return mRack.AMM(); }

    cAutoMicMixerTestRack mRack;
};

TEST_F(AutoMicMixerGains, OpenMicsAreAttenuatedByTheirNumber)
{
    mRack.PostSlotList(SlotsWith(0, {0, 1, 2}));
    mRack.PostUBYTE(cAutoMicMixer::kBestMicOnBase, 0);
    Meters().SetAllLevels(kFloor);
    for (int input : {0, 1, 2})
        Meters().SetLevel(input, kLoud, kLoud);
    struct sCase
    {
        UBYTE mStep;
        SWORD mGain;
    };
    for (const sCase& c : {sCase{0, -1221}, sCase{1, -1832}, sCase{2, -2442}, sCase{3, -1221}}) {
        mRack.PostUBYTE(cAutoMicMixer::kAttenPerOpenMicMethod, c.mStep);
        mRack.RunUSBCycles(2);
        EXPECT_EQ(GainsOf(AMM(), {0, 1, 2}), std::vector<SWORD>(3, c.mGain)) << int(c.mStep);
        EXPECT_EQ(mRack.InputProc().GetLastCoefficientWord(cFPGAInputProc::GetChannelBaseAddress(1)),
                  CoefficientOf(c.mGain));
    }
    EXPECT_TRUE(mRack.HasError("Unhandled mAttenPerOpenMic: 3"));
}

TEST_F(AutoMicMixerGains, BestMicOpensAloneAndTheOthersGetTheGateDepth)
{
    mRack.PostSlotList(SlotsWith(0, {4, 5}));
    Meters().SetAllLevels(kFloor);
    Meters().SetLevel(4, -7936, -7936);  // -31 dB
    Meters().SetLevel(5, kMinus30, kMinus30);
    mRack.RunUSBCycles(1);
    EXPECT_EQ(GainsOf(AMM(), {4, 5}), std::vector<SWORD>({-10240, 0}));

    // The best mic keeps its place against an input less than 2 dB louder.
    Meters().SetLevel(4, -7424, -7424);  // -29 dB
    mRack.RunUSBCycles(1);
    EXPECT_EQ(GainsOf(AMM(), {4, 5}), std::vector<SWORD>({-10240, 0}));
}

TEST_F(AutoMicMixerGains, AnInputStaysOpenForItsHoldTime)
{
    mRack.PostSlotList(SlotsWith(0, {0, 1}));
    mRack.PostUBYTE(cAutoMicMixer::kBestMicOnBase, 0);
    mRack.PostUWORD(cAutoMicMixer::kHoldTimeMethod, 6);
    Meters().SetAllLevels(kLoud);
    mRack.RunUSBCycles(1);
    EXPECT_EQ(GainsOf(AMM(), {0, 1}), std::vector<SWORD>({-770, -770}));
    Meters().SetLevel(1, kFloor, kFloor);
    for (int pass = 1; pass <= 2; ++pass) {
        mRack.RunUSBCycles(1);
        EXPECT_EQ(GainsOf(AMM(), {0, 1}), std::vector<SWORD>({-770, -770})) << pass;
    }
    // The closing input takes itself off the count of those before it, so this pass counts no
    // open mic and sets only the last to close.
    mRack.RunUSBCycles(1);
    EXPECT_EQ(GainsOf(AMM(), {0, 1}), std::vector<SWORD>({-770, 0}));
    mRack.RunUSBCycles(1);
    EXPECT_EQ(GainsOf(AMM(), {0, 1}), std::vector<SWORD>({0, -10240}));

    // All closed: only the last to close is set, to 0 dB.
    Meters().SetLevel(0, kFloor, kFloor);
    mRack.RunUSBCycles(3);
    EXPECT_EQ(GainsOf(AMM(), {0, 1}), std::vector<SWORD>({0, -10240}));
}

TEST_F(AutoMicMixerGains, ChairDucksTheOtherOpenInputs)
{
    mRack.PostSlotList(SlotsWith(0, {0, 1, 2}));
    mRack.PostUBYTE(cAutoMicMixer::kBestMicOnBase, 0);
    mRack.PostUBYTE(UWORD(cAutoMicMixer::kChairBase + 2), 1);
    Meters().SetAllLevels(kFloor);
    Meters().SetLevel(0, kLoud, kLoud);
    Meters().SetLevel(2, kFloor, -9984);  // -39 dB, above the -40 dB chair threshold
    mRack.RunUSBCycles(1);
    // Two open mics (3 dB), and the chair's duck of -10 dB on the other one.
    EXPECT_EQ(GainsOf(AMM(), {0, 1, 2}), std::vector<SWORD>({-770 - 2560, -10240, -770}));
    // A duck at the bottom of the range holds the ducked input at off instead of wrapping loud.
    mRack.PostUWORD(cAutoMicMixer::kChairOverrideGainMethod, 1);
    mRack.RunUSBCycles(1);
    EXPECT_EQ(GainsOf(AMM(), {0})[0], kGainOff);
}

TEST_F(AutoMicMixerGains, SoloGivesTheOthersTheFloor)
{
    mRack.PostSlotList(SlotsWith(0, {0, 1, 2}));
    mRack.PostUBYTE(cAutoMicMixer::kBestMicOnBase, 0);
    mRack.PostUBYTE(UWORD(cAutoMicMixer::kSoloBase + 1), 1);
    Meters().SetAllLevels(kLoud);
    mRack.RunUSBCycles(1);
    EXPECT_EQ(GainsOf(AMM(), {0, 1, 2}), std::vector<SWORD>({kFloor, 0, kFloor}));
}

TEST_F(AutoMicMixerGains, GainSharingKeepsTheSumAtUnity)
{
    mRack.PostUBYTE(cAutoMicMixer::kModeMethod, 0);
    mRack.PostSlotList(SlotsWith(0, {0, 1}));
    Meters().SetAllLevels(kFloor);
    struct sCase
    {
        SWORD mLevel;
        SWORD mGain;
    };
    for (const sCase& c : {sCase{kMinus30, -771}, sCase{0, -770}}) {
        Meters().SetLevel(0, c.mLevel, c.mLevel);
        Meters().SetLevel(1, c.mLevel, c.mLevel);
        mRack.RunUSBCycles(1);
        EXPECT_EQ(GainsOf(AMM(), {0, 1}), std::vector<SWORD>(2, c.mGain)) << c.mLevel;
    }
    // Priority raises an input's share.
    mRack.PostUWORD(cAutoMicMixer::kPriorityBase + 1, GainToUWORD(1536));
    mRack.RunUSBCycles(1);
    const auto gains = GainsOf(AMM(), {0, 1});
    EXPECT_EQ(gains[1] - gains[0], 1536);

    // A quiet input with a deep negative priority stays at the bottom instead of wrapping loud.
    mRack.PostUWORD(cAutoMicMixer::kPriorityBase + 1, GainToUWORD(-20000));
    Meters().SetLevel(0, 0, 0);
    Meters().SetLevel(1, -20000, -20000);
    mRack.RunUSBCycles(1);
    EXPECT_EQ(GainsOf(AMM(), {0, 1}), std::vector<SWORD>({0, kFloor}));
}

TEST_F(AutoMicMixerGains, GainSharingWritesOnlyFallsBeyondTheHoldBand)
{
    mRack.PostUBYTE(cAutoMicMixer::kModeMethod, 0);
    mRack.PostSlotList(SlotsWith(0, {0, 1}));
    const auto word = [this](int input) {
        return mRack.InputProc().GetLastCoefficientWord(cFPGAInputProc::GetChannelBaseAddress(UBYTE(input)));
    };
    Meters().SetAllLevels(kFloor);
    Meters().SetLevel(0, kMinus30, kMinus30);
    Meters().SetLevel(1, kMinus30, kMinus30);
    mRack.RunUSBCycles(1);
    // -3 dB each from 0 dB: a fall within 6 dB is not applied.
    EXPECT_EQ(word(0), CoefficientOf(0));
    EXPECT_EQ(word(1), CoefficientOf(0));

    Meters().SetLevel(1, -5632, -5632);  // -22 dB
    mRack.RunUSBCycles(1);
    const auto gains = GainsOf(AMM(), {0, 1});
    EXPECT_LT(gains[0], -1536);
    EXPECT_GT(gains[1], -1536);
    EXPECT_EQ(word(0), CoefficientOf(gains[0]));
    EXPECT_EQ(word(1), CoefficientOf(0));

    mRack.PostUBYTE(UWORD(cAutoMicMixer::kMainMuteBase + 1), 1);
    mRack.RunUSBCycles(1);
    EXPECT_EQ(word(1), 0u) << "a muted input gets coefficient 0";
}

TEST_F(AutoMicMixerGains, BypassedUnassignedAndInactiveInputsPassAtUnity)
{
    mRack.PostSlotList(SlotsWith(0, {0, 1}));
    std::vector<UWORD> slots = SlotsWith(0, {0, 1});
    slots[40] = 2;
    mRack.PostSlotList(slots);
    mRack.PostUBYTE(cAutoMicMixer::kBestMicOnBase, 0);
    mRack.PostUBYTE(UWORD(cAutoMicMixer::kBypassBase + 1), 1);
    mRack.PostUBYTE(UWORD(cAutoMicMixer::kActiveBase + 1), 0);
    Meters().SetAllLevels(kLoud);
    mRack.RunUSBCycles(2);
    const auto word = [this](int input) {
        return mRack.InputProc().GetLastCoefficientWord(cFPGAInputProc::GetChannelBaseAddress(UBYTE(input)));
    };
    EXPECT_EQ(word(0), CoefficientOf(0));
    EXPECT_EQ(word(1), 0x10000000u);
    EXPECT_EQ(word(2), 0x10000000u);
    EXPECT_EQ(word(100), 0x10000000u);
}

TEST_F(AutoMicMixerGains, MessagesWhileTheCycleRunsReachItWhole)
{
    mRack.PostUBYTE(cAutoMicMixer::kBestMicOnBase, 0);
    Meters().SetAllLevels(kLoud);
    std::atomic<bool> stop{false};
    cAutoMicMixer& amm = AMM();
    std::thread usb([&amm, &stop] {
        while (!stop)
            cAutoMicMixerTestRack::RunUSBCycle(amm);
    });
    for (int round = 0; round < 40; ++round) {
        mRack.PostSlotList(SlotsWith(round % 8, {UWORD(round % 5), 20, 21}));
        mRack.PostUBYTE(cAutoMicMixer::kModeMethod, UBYTE(round % 2));
        mRack.PostUWORD(UWORD(cAutoMicMixer::kFaderGainBase + 20), GainToUWORD(SWORD(-256 * round)));
        mRack.PostUBYTE(UWORD(cAutoMicMixer::kMainMuteBase + 21), UBYTE(round % 3 == 0));
        mRack.PostUWORD(UWORD(cAutoMicMixer::kPriorityBase + 20), GainToUWORD(SWORD(128 * round)));
        mRack.PostUBYTE(UWORD(cAutoMicMixer::kBypassBase), UBYTE(round % 4 == 0));
        mRack.PostUBYTE(cAutoMicMixer::kNumberOfAMMsMethod, round % 6 == 5 ? 4 : 2);
    }
    stop = true;
    usb.join();

    mRack.PostUBYTE(cAutoMicMixer::kNumberOfAMMsMethod, 2);
    mRack.PostUBYTE(UWORD(cAutoMicMixer::kBypassBase), 0);
    mRack.PostUBYTE(cAutoMicMixer::kModeMethod, 1);
    mRack.PostUBYTE(UWORD(cAutoMicMixer::kMainMuteBase + 21), 0);
    mRack.PostSlotList(SlotsWith(0, {3, 20, 21}));
    mRack.RunUSBCycles(2);
    EXPECT_EQ(GainsOf(AMM(), {3, 20, 21}), std::vector<SWORD>(3, -1221));
}

TEST(AutoMicMixerMeters, ReplyParsing)
{
    UBYTE reply[cAutoMicMixer::kMeterReplyLength] = {};
    for (int i = 0; i < cAutoMicMixer::kMeterReplyLength; ++i)
        reply[i] = UBYTE(i * 7 + 1);
    ULONG words[128] = {};
    ASSERT_TRUE(cAutoMicMixer::ExtractFDSPMeterDataOnUSB(reply, sizeof(reply), words, 128));
    for (int i : {0, 1, 127})
        EXPECT_EQ(words[i], (ULONG(reply[5 + 6 * i]) << 16) | (ULONG(reply[6 + 6 * i]) << 8) | reply[7 + 6 * i]) << i;

    ULONG untouched[128] = {};
    EXPECT_FALSE(cAutoMicMixer::ExtractFDSPMeterDataOnUSB(reply, 769, untouched, 128));
    EXPECT_FALSE(cAutoMicMixer::ExtractFDSPMeterDataOnUSB(nullptr, 770, untouched, 128));
    EXPECT_EQ(untouched[0], 0u);
}

// Meter words are levels of the rack's meter table (15 bits of the word's upper 18), not plain
// logarithms of the 18 bits: a word from half scale up reads 0 dB (a logarithm: -6 dB), and
// 0x140000 reads -4 dB (a logarithm: -22 dB), which opens an input with best mic off (above
// -10 dB) that a logarithm would leave closed.
TEST_F(AutoMicMixerGains, MeterWordsAreReadThroughTheRacksMeterTable)
{
    mRack.PostSlotList(SlotsWith(0, {0, 1}));
    mRack.PostUBYTE(cAutoMicMixer::kBestMicOnBase, 0);
    Meters().SetAllLevels(kFloor);
    Meters().SetMeterWord(0, 0x140000);
    Meters().SetMeterWord(1, 0x800000);
    mRack.RunUSBCycles(1);
    // Both open: two open mics, 3 dB off each.
    EXPECT_EQ(GainsOf(AMM(), {0, 1}), std::vector<SWORD>({-770, -770}));
}

} // namespace
