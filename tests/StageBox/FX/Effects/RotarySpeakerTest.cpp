#include "FXEffectUnitRecorder.h"
#include "FXRackUnit.h"

#include "tests/StageBox/FX/FXFamilyUnit.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
// The Y words a change wrote, in order, by parameter offset; none in any other block.
std::vector<std::pair<UWORD, ULONG>> ParameterWrites(const cFXEffectUnitRecorder& unit, size_t from)
{
    std::vector<std::pair<UWORD, ULONG>> writes;
    const ULONG base = unit.GetAddresses().mParameterBase;
    for (size_t n = from; n < unit.Writes().size(); ++n)
    {
        const cFXEffectUnitRecorder::sWrite& write = unit.Writes()[n];
        if (write.mMemory == 'Y' && write.mAddress >= base && write.mAddress < base + 0x40)
        {
            writes.emplace_back(UWORD(write.mAddress - base), write.mValue);
        }
        else
        {
            writes.emplace_back(0xFFFF, write.mAddress);
        }
    }
    return writes;
}
}  // namespace

TEST(RotarySpeakerTest, SpeedSetsTheRotorIncrementAndStartsTheMotor)
{
    struct sCase
    {
        int mSpeed;
        ULONG mIncrement;
    };
    for (const sCase& c : {sCase{1, 0x01B738}, sCase{20, 0x72447A}})
    {
        SCOPED_TRACE(c.mSpeed);
        cFXEffectUnitRecorder unit(IFX_PROG_ROTATOR);
        cFXFamilyUnit family(unit);
        unit.SetStep(98, 0, c.mSpeed);
        unit.SetStep(107, 0, 0);
        const size_t from = unit.Writes().size();
        family.ProcessParameter({98, 0});
        const std::vector<std::pair<UWORD, ULONG>> expected = {{1, c.mIncrement}, {0, 1}, {2, 112440}, {5, 112440}};
        EXPECT_EQ(ParameterWrites(unit, from), expected);
        EXPECT_FALSE(unit.AnyPending());
    }
}

TEST(RotarySpeakerTest, MotorStopLeavesTheRotorWordsAlone)
{
    cFXEffectUnitRecorder unit(IFX_PROG_ROTATOR);
    cFXFamilyUnit family(unit);
    unit.SetStep(98, 0, 1);
    unit.SetStep(107, 0, 1);
    const size_t from = unit.Writes().size();
    family.ProcessParameter({107, 0});
    const std::vector<std::pair<UWORD, ULONG>> expected = {{1, 0x01B738}, {0, 0}};
    EXPECT_EQ(ParameterWrites(unit, from), expected);
    EXPECT_FALSE(unit.AnyPending());
}

TEST(RotarySpeakerTest, SwitchAndStepWords)
{
    struct sCase
    {
        const char* mName;
        ULONG mType;
        UWORD mValue;
        std::vector<std::pair<UWORD, ULONG>> mPWords;
        std::vector<std::pair<UWORD, ULONG>> mRWords;
    };
    const sCase cases[] = {
        {"50 Hz hum", 99, IFXStepToOffset(0), {}, {{6, 0xD675}}},
        {"60 Hz hum", 99, IFXStepToOffset(1), {}, {{6, 0x1015A}}},
        {"hum depth 1", 100, IFXStepToOffset(1), {}, {{37, 0x0102DE}}},
        {"hum depth 2", 100, IFXStepToOffset(2), {}, {{37, 0x0051EB}}},
        {"hum depth 3", 100, IFXStepToOffset(3), {}, {{37, 0}}},
        {"balance hard left", 101, IFXStepToOffset(0), {}, {{26, 0x0147AE}, {27, kFXUnityWord}}},
        {"balance left of centre", 101, IFXStepToOffset(19), {}, {{26, 0x799999}, {27, kFXUnityWord}}},
        {"balance centre", 101, IFXStepToOffset(20), {}, {{26, kFXUnityWord}, {27, kFXUnityWord}}},
        {"balance right of centre", 101, IFXStepToOffset(21), {}, {{26, kFXUnityWord}, {27, 0x799999}}},
        {"balance hard right", 101, IFXStepToOffset(40), {}, {{26, kFXUnityWord}, {27, 0x0147AE}}},
        {"back panel off", 102, IFXStepToOffset(0), {{17, 0}}, {}},
        {"back panel on", 102, IFXStepToOffset(1), {{17, kFXUnityWord}}, {}},
        {"widest", 103, IFXStepToOffset(20), {}, {{28, kFXUnityWord}, {29, 0}}},
        {"deflectors off", 104, IFXStepToOffset(0), {{18, kFXUnityWord}}, {{17, 19}}},
        {"deflectors on", 104, IFXStepToOffset(1), {{18, 0}}, {{17, 29}}},
        {"first microphone", 105, IFXStepToOffset(1), {{15, kFXUnityWord}, {16, 0}}, {}},
        {"both microphones", 105, IFXStepToOffset(2), {{15, kFXUnityWord}, {16, kFXUnityWord}}, {}},
        {"second microphone", 105, IFXStepToOffset(3), {{15, 0}, {16, kFXUnityWord}}, {}},
        {"microphones far apart", 106, 0xFFF0, {{14, 2047}}, {}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cFXEffectUnitRecorder unit(IFX_PROG_ROTATOR);
        cFXFamilyUnit family(unit);
        unit.Set(c.mType, 0, c.mValue);
        family.ProcessParameter({c.mType, 0});
        for (const auto& [offset, word] : c.mPWords)
        {
            EXPECT_EQ(unit.Y(FX_BLOCK_P, offset), word) << "P+" << offset;
        }
        for (const auto& [offset, word] : c.mRWords)
        {
            EXPECT_EQ(unit.Y(FX_BLOCK_R, offset), word) << "R+" << offset;
        }
        EXPECT_FALSE(unit.AnyPending());
    }
}

TEST(RotarySpeakerTest, BackPanelLiftsTheFourthBand)
{
    cFXEffectUnitRecorder unit(IFX_PROG_ROTATOR);
    cFXFamilyUnit family(unit);
    unit.SetStep(102, 0, 1);
    family.ProcessParameter({102, 0});
    EXPECT_EQ(unit.mBands[3].mGain, 0x8600);
    unit.SetStep(102, 0, 0);
    family.ProcessParameter({102, 0});
    EXPECT_EQ(unit.mBands[3].mGain, 0x8000);
}

TEST(RotarySpeakerTest, DriveCurve)
{
    struct sCase
    {
        const char* mName;
        UWORD mDrive;
        int mDriveBy;
        SLONG mWords[7];
    };
    const sCase cases[] = {
        {"drive 1000", IFXStepToOffset(1000), 1, {917504, -1572864, -1572864, 2097152, 2097152, 0, 0}},
        {"drive 850", IFXStepToOffset(850), 1, {1032192, 4096, -196608, 4096, 262144, 0, 3584}},
        {"drive bypassed", IFXStepToOffset(1000), 0, {0x0C0000, 0, 0, 0, 0, 0, 0}},
        // Beyond the range the curve's terms overflow to the most negative word.
        {"drive 2047",
         0xFFF0,
         1,
         {SLONG(0x80000000), SLONG(0x80000000), SLONG(0x80000000), SLONG(0x80000000), SLONG(0x80000000), 0,
          SLONG(0x80000000)}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cFXEffectUnitRecorder unit(IFX_PROG_ROTATOR);
        cFXFamilyUnit family(unit);
        unit.Set(108, 0, c.mDrive);
        unit.SetStep(109, 0, c.mDriveBy);
        family.ProcessParameter({109, 0});
        for (UWORD n = 0; n < 7; ++n)
        {
            EXPECT_EQ(unit.Y(FX_BLOCK_R, UWORD(30 + n)), ULONG(c.mWords[n])) << "R+" << 30 + n;
        }
        EXPECT_FALSE(unit.AnyPending());
    }
}

TEST(RotarySpeakerTest, BadTypesAndStepsWriteNothing)
{
    struct sCase
    {
        ULONG mType;
        UWORD mValue;
        const char* mTrace;
    };
    const sCase cases[] = {
        {97, 0x8000, "No Rotary parameters handled: param type 0x61"},
        {110, 0x8000, "No Rotary parameters handled: param type 0x6E"},
        {98, IFXStepToOffset(0), "Speed step 0 out of range"},
        {98, IFXStepToOffset(21), "Speed step 21 out of range"},
        {99, IFXStepToOffset(2), "Mains frequency step 2 out of range"},
        {101, IFXStepToOffset(41), "Balance step 41 out of range"},
        {101, 0x7FF0, "Balance step -1 out of range"},
        {103, IFXStepToOffset(0), "Width step 0 out of range"},
        {105, IFXStepToOffset(4), "Microphones step 4 out of range"},
        {105, IFXStepToOffset(0), "Microphones step 0 out of range"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mTrace);
        cRecordingEventLogger log;
        cFXEffectUnitRecorder unit(IFX_PROG_ROTATOR);
        cFXFamilyUnit family(unit);
        unit.Set(c.mType, 0, c.mValue);
        const size_t before = unit.Writes().size();
        family.ProcessParameter({c.mType, 0});
        EXPECT_EQ(unit.Writes().size(), before);
        EXPECT_TRUE(log.HasError(c.mTrace));
    }
}

TEST(RotarySpeakerTest, ConstantsOfAnEvenUnit)
{
    cFXEffectUnitRecorder unit(IFX_PROG_ROTATOR, 2);
    cFXFamilyUnit family(unit);
    family.ConstIni();

    EXPECT_EQ(unit.LastX(2), 0u);
    const ULONG configuration[13] = {0,      0x920,  0x800 + 119, 0x4000, 0x4000, 0xC80, 0xD80,
                                     0x1000, 0x6000, 0x6040,      0x1000, 0x1800, 0x200 + 29};
    for (UWORD n = 0; n < 13; ++n)
    {
        EXPECT_EQ(unit.X(FX_BLOCK_K, n), configuration[n]) << "K+" << n;
    }
    const std::pair<UWORD, ULONG> parameters[] = {{0, 0},        {1, 2048},  {3, 896},  {6, 128},  {8, 0},
                                                  {9, kFXUnityWord}, {17, kFXUnityWord}, {18, 0}, {19, 256},
                                                  {23, 448},     {25, 48},   {28, 0}};
    for (const auto& [offset, word] : parameters)
    {
        EXPECT_EQ(unit.Y(FX_BLOCK_P, offset), word) << "P+" << offset;
    }
    const std::pair<UWORD, ULONG> ramp[] = {{4, kFXUnityWord}, {7, 0x2CCCCC}, {8, 0x266666}, {17, 29}, {18, 29},
                                            {25, 0x5A8240},   {28, kFXUnityWord}, {29, 0},  {37, 0}};
    for (const auto& [offset, word] : ramp)
    {
        EXPECT_EQ(unit.Y(FX_BLOCK_R, offset), word) << "R+" << offset;
    }
    for (UWORD offset : {0, 2, 5})
    {
        EXPECT_EQ(unit.X(FX_BLOCK_R, offset), 0x200000u);
        EXPECT_EQ(unit.Y(FX_BLOCK_R, UWORD(offset + 1)), 2048u);
    }

    // The first all-pass section (1500 Hz) and the shelf, negative words sign-extended.
    const std::pair<UWORD, ULONG> filters[] = {
        {119, 0xFFC16077}, {120, 0x7C30AE}, {121, 0x400000}, {122, 0xFF83CF52}, {123, 0x3E9F89},
        {139, 0},          {140, 0x0DE49A}, {141, 0},        {142, 0xFFFE6547}, {143, 0x03B61F},
    };
    for (const auto& [offset, word] : filters)
    {
        EXPECT_EQ(unit.Y(FX_BLOCK_R, offset), word) << "R+" << offset;
        EXPECT_EQ(unit.X(FX_BLOCK_R, offset), word) << "R+" << offset;
    }
}

// "Rotator" as the rack runs it: loaded into "FX Manager 01" by a record, changed by parameter
// messages, its words read back from the unit's core.
class RotarySpeakerRackTest : public ::testing::Test, protected cFXRackUnit
{
};

TEST_F(RotarySpeakerRackTest, LoadWritesEveryParameterAndMotorStopOnlyTheMotor)
{
    // Every value at its type's lowest: the slowest rotor, 50 Hz hum at depth 1, drive off.
    ASSERT_TRUE(Load(IFX_PROG_ROTATOR, {}));
    cDSPM5637x& core = mRack.CoreOf(0);
    const std::pair<ULONG, ULONG> words[] = {
        {kP + 0, 1},        {kP + 1, 112440},   {kP + 2, 112440},   {kP + 5, 112440},
        {kR + 6, 0xD675},   {kR + 37, 0x0102DE}, {kR + 26, 0x0147AE}, {kR + 30, 0x0C0000},
        {kP + 15, kFXUnityWord}, {kP + 16, 0},  {kP + 14, 1},       {kR + 119, 0xFFC16077},
    };
    for (const auto& [address, word] : words)
    {
        EXPECT_EQ(core.GetLastYMemWord(address), word) << std::hex << "Y:0x" << address;
    }
    EXPECT_EQ(core.GetLastXMemWord(kR + 119), 0xFFC16077u);
    EXPECT_EQ(core.GetLastYMemWord(kReturnMute), kFXUnityWord);

    core.ClearWrites();
    Send(9, 0x8010);
    const std::vector<cDSPM5637x::sMemoryWrite> expected = {{kP + 1, 112440}, {kP + 0, 0}};
    EXPECT_EQ(core.GetYMemWrites(), expected);
    EXPECT_FALSE(mSystem.Log().HasError("mParameterPendingChange not invalidated"));
}
