#include "FXEffectUnitRecorder.h"

#include "StageBox/Core/FX/FXPEQBands.h"
#include "tests/StageBox/FX/FXFamilyUnit.h"
#include "tests/StageBox/FX/FXTestRack.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
enum : ULONG
{
    kInput = 69,
    kCoef = 70,
    kFreqLR = 71,
    kFreqSubHigh = 72,
    kFreqSubLow = 73,
    kDelay = 74,
    kMute = 75,
    kXover = 76,
    kShapeLR = 77,
    kShapeSubHigh = 78,
    kShapeSubLow = 79,
};

constexpr UWORD k1kHz = 0x8F63;
constexpr UWORD k50Hz = 0x4197;
constexpr UWORD k10kHz = 0xCB2E;

struct sRow
{
    UWORD mFrequency;
    UWORD mQ;
    ULONG mType;
};
constexpr sRow kFlat1k{k1kHz, 181, 9};

// The crossover shapes are made of each band's Q as well.
void ExpectBand(const cFXEffectUnitRecorder& unit, UBYTE band, const sRow& row)
{
    SCOPED_TRACE(testing::Message() << "band " << int(band));
    const auto found = unit.mBands.find(band);
    ASSERT_NE(found, unit.mBands.end());
    EXPECT_EQ(found->second.mGain, 0x8000);
    EXPECT_EQ(found->second.mFrequency, row.mFrequency);
    EXPECT_EQ(unit.mQ.count(band) ? unit.mQ.at(band) : 0, row.mQ);
    EXPECT_EQ(found->second.mType, row.mType);
}
}  // namespace

TEST(SpeakerMatrixTest, LoadWritesTheConstantsAndFlatBands)
{
    struct sCase
    {
        UBYTE mUnit;
        ULONG mSide;
        ULONG mOutputSlotBase;
    };
    // Units 0 to 7 have slots of their own, the second four repeating the first; 8 to 15 have
    // none laid out and take the first, saying so.
    const sCase cases[] = {{0, 0, 112}, {1, 1, 116}, {2, 0, 120}, {3, 1, 124}, {4, 0, 112}, {5, 1, 116},
                           {7, 1, 124}, {8, 0, 112}, {9, 1, 112}, {12, 0, 112}, {14, 0, 112}, {15, 1, 112}};
    cRecordingEventLogger log;
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "unit " << int(c.mUnit));
        log.Clear();
        cFXEffectUnitRecorder unit(IFX_PROG_SPKR_MATRIX, c.mUnit);
        cFXFamilyUnit family(unit);
        unit.mState = PROGRAM_LOADING;
        family.ConstIni();
        const std::string invalid = "invalid fx num, " + std::to_string(int(c.mUnit));
        EXPECT_EQ(log.CountErrors(invalid), c.mUnit >= 8 ? 1 : 0);
        EXPECT_EQ(log.CountErrors("invalid fx num"), c.mUnit >= 8 ? 1 : 0);

        const bool odd = c.mUnit & 1;
        const std::vector<ULONG> k = {c.mSide,
                                      odd ? 0x9B0u : 0x920u,
                                      0x2000,
                                      odd ? 0x6000u : 0x4000u,
                                      odd ? 0x8000u : 0x4000u,
                                      odd ? 0xD00u : 0xC80u,
                                      odd ? 0xDC0u : 0xD80u,
                                      0,
                                      c.mOutputSlotBase};
        for (UWORD n = 0; n < k.size(); ++n)
        {
            EXPECT_EQ(unit.X(FX_BLOCK_K, n), k[n]) << "K+" << n;
        }
        const ULONG p[] = {0, 0x7147AE, 0xF147AE, 0x39BDA5, 0x39BDA5, 0xF147AE, 0x7147AE, 0, 0, 0, 0, 0, 0, 0, 0};
        for (UWORD n = 0; n < 15; ++n)
        {
            EXPECT_EQ(unit.Y(FX_BLOCK_P, n), p[n]) << "P+" << n;
        }
        for (UWORD n = 0; n <= 22; ++n)
        {
            EXPECT_EQ(unit.Y(FX_BLOCK_R, n), 0u) << "R+" << n;
        }
        EXPECT_FALSE(unit.LastX(odd ? 3 : 2).has_value()) << "the program-run word is left alone";
        for (UBYTE band = 0; band < 8; ++band)
        {
            ExpectBand(unit, band, kFlat1k);
        }
    }
}

TEST(SpeakerMatrixTest, InputTypeAndMatrixWords)
{
    cRecordingEventLogger log;
    cFXEffectUnitRecorder unit(IFX_PROG_SPKR_MATRIX);
    cFXFamilyUnit family(unit);

    struct sInput
    {
        int mStep;
        ULONG mWord;
    };
    // Step 1 is seven hex digits wide, as the program takes it.
    for (const sInput& c : {sInput{1, 0x2222222}, sInput{2, 0x111111}, sInput{0, 0}})
    {
        unit.SetStep(kInput, 0, c.mStep);
        family.ProcessParameter({kInput, 0});
        EXPECT_EQ(unit.Y(FX_BLOCK_P, 0), c.mWord) << c.mStep;
    }

    const std::vector<ULONG> matrices[] = {
        {0x7FFFFF, 0, 0, 0, 0x7FFFFF, 0, 0, 0, 0x7FFFFF, 0, 0, 0, 0, 0, 0},
        {0x771412, 0xEF65FE, 0x6BEE0, 0x2A6B51, 0x58F909, 0xED119D, 0xED119D, 0x58F909, 0x2A6B51, 0x6BEE0, 0xEF65FE,
         0x771412, 0, 0, 0},
        {0x6B9C0F, 0xEC5048, 0x7212D, 0x43E426, 0x2EB1C4, 0xF4985F, 0xFC6DC6, 0x6A0C4A, 0xFC6DC6, 0xF4985F, 0x2EB1C4,
         0x43E426, 0x7212D, 0xEC5048, 0x6B9C0F},
    };
    for (int step : {2, 1, 0})
    {
        unit.SetStep(kCoef, 0, step);
        family.ProcessParameter({kCoef, 0});
        for (UWORD n = 0; n < 15; ++n)
        {
            EXPECT_EQ(unit.Y(FX_BLOCK_R, n), matrices[step][n]) << "matrix " << step << " R+" << n;
        }
    }
    EXPECT_FALSE(unit.AnyPending());

    // Steps outside the tables are traced and write nothing.
    unit.ClearWrites();
    unit.SetStep(kInput, 0, 3);
    family.ProcessParameter({kInput, 0});
    unit.SetStep(kCoef, 0, -1);
    family.ProcessParameter({kCoef, 0});
    family.ProcessParameter({80, 0});
    EXPECT_TRUE(unit.Writes().empty());
    EXPECT_FALSE(unit.AnyPending());
    EXPECT_TRUE(log.HasError("Spkr Input Type not selectable type 0x3"));
    EXPECT_TRUE(log.HasError("Spkr Matrix Coef Type not selectable type 0xFFFFFFFF"));
    EXPECT_TRUE(log.HasError("no spkr matrix params handled: param type 0x50"));
}

TEST(SpeakerMatrixTest, ChannelDelaysAndMutes)
{
    cRecordingEventLogger log;
    cFXEffectUnitRecorder unit(IFX_PROG_SPKR_MATRIX, 1);
    cFXFamilyUnit family(unit);
    // Channel 8 (sub-types 46 and 54) is taken although the program lists seven channels.
    for (ULONG channel = 0; channel < 8; ++channel)
    {
        unit.Set(kDelay, 39 + channel, UWORD(100 * channel + 7));
        family.ProcessParameter({kDelay, 39 + channel});
        EXPECT_EQ(unit.Y(FX_BLOCK_P, UWORD(7 + channel)), 100 * channel + 7) << channel;

        unit.SetStep(kMute, 47 + channel, 1);
        family.ProcessParameter({kMute, 47 + channel});
        EXPECT_EQ(unit.Y(FX_BLOCK_R, UWORD(15 + channel)), 0u) << channel;
        unit.SetStep(kMute, 47 + channel, 0);
        family.ProcessParameter({kMute, 47 + channel});
        EXPECT_EQ(unit.Y(FX_BLOCK_R, UWORD(15 + channel)), kFXUnityWord) << channel;
    }
    EXPECT_EQ(unit.LastY(0x290 + 14), 707u) << "odd unit's P+14";
    EXPECT_FALSE(unit.AnyPending());

    unit.ClearWrites();
    for (ULONG subType : {38u, 47u, 55u})
    {
        unit.Set(kDelay, subType, 5);
        family.ProcessParameter({kDelay, subType});
    }
    for (ULONG subType : {46u, 56u})
    {
        unit.SetStep(kMute, subType, 1);
        family.ProcessParameter({kMute, subType});
    }
    EXPECT_TRUE(unit.Writes().empty());
    EXPECT_FALSE(unit.AnyPending());
    EXPECT_EQ(log.CountErrors("DelayChannel Type not selectable type"), 3);
    EXPECT_EQ(log.CountErrors("MuteChannel Type not selectable type"), 2);
}

TEST(SpeakerMatrixTest, CrossoversLoadTheirShapesAtTheirFrequency)
{
    struct sCase
    {
        const char* mName;
        ULONG mType;  // the parameter that changes
        ULONG mShapeType;
        ULONG mFrequencyType;
        int mShape;
        UWORD mFrequency;
        std::map<UBYTE, sRow> mBands;
    };
    const sCase cases[] = {
        {"main, shape 3", kShapeLR, kShapeLR, kFreqLR, 3, 0x6000,
         {{0, {0x6000, 138, 8}}, {1, {0x6000, 334, 8}}, {2, kFlat1k}, {3, kFlat1k}}},
        {"main, shape 1: one section", kFreqLR, kShapeLR, kFreqLR, 1, 0x6000,
         {{0, {0x6000, 181, 8}}, {1, kFlat1k}, {2, kFlat1k}, {3, kFlat1k}}},
        {"main at its lowest: off", kFreqLR, kShapeLR, kFreqLR, 3, 0x2253,
         {{0, {k50Hz, 181, 9}}, {1, {k50Hz, 181, 9}}, {2, {k50Hz, 181, 9}}, {3, {k50Hz, 181, 9}}}},
        {"sub high-pass, shape 0", kFreqSubHigh, kShapeSubHigh, kFreqSubHigh, 0, 0x5000,
         {{4, {0x5000, 256, 10}}, {5, kFlat1k}}},
        {"sub high-pass, shape 2", kShapeSubHigh, kShapeSubHigh, kFreqSubHigh, 2, 0x5000,
         {{4, {0x5000, 256, 10}}, {5, {0x5000, 256, 8}}}},
        {"sub high-pass at its lowest: off", kShapeSubHigh, kShapeSubHigh, kFreqSubHigh, 5, 0x2253,
         {{4, {k50Hz, 181, 9}}, {5, {k50Hz, 181, 9}}}},
        {"sub low-pass, shape 4", kFreqSubLow, kShapeSubLow, kFreqSubLow, 4, 0x9000,
         {{6, {0x9000, 256, 11}}, {7, {0x9000, 256, 11}}}},
        {"sub low-pass, shape 5", kShapeSubLow, kShapeSubLow, kFreqSubLow, 5, 0x9000,
         {{6, {0x9000, 181, 12}}, {7, {0x9000, 181, 12}}}},
        {"sub low-pass at its highest: off", kFreqSubLow, kShapeSubLow, kFreqSubLow, 1, 0xDD2E,
         {{6, {k10kHz, 181, 9}}, {7, {k10kHz, 181, 9}}}},
        {"sub low-pass just below its highest", kFreqSubLow, kShapeSubLow, kFreqSubLow, 1, 0xDD2D,
         {{6, {0xDD2D, 181, 12}}, {7, kFlat1k}}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cFXEffectUnitRecorder unit(IFX_PROG_SPKR_MATRIX);
        cFXFamilyUnit family(unit);
        unit.SetStep(c.mShapeType, 0, c.mShape);
        unit.Set(c.mFrequencyType, 0, c.mFrequency);
        family.ProcessParameter({c.mType, 0});
        EXPECT_FALSE(unit.AnyPending());
        // Only the crossover's own bands change.
        EXPECT_EQ(unit.mBands.size(), c.mBands.size());
        for (const auto& [band, row] : c.mBands)
        {
            ExpectBand(unit, band, row);
        }
    }
}

TEST(SpeakerMatrixTest, SwitchAppliesAllThreeCrossoversOrFlattensThem)
{
    cRecordingEventLogger log;
    cFXEffectUnitRecorder unit(IFX_PROG_SPKR_MATRIX);
    cFXFamilyUnit family(unit);
    unit.SetStep(kShapeLR, 0, 3);
    unit.Set(kFreqLR, 0, 0x6000);
    unit.SetStep(kShapeSubHigh, 0, 1);
    unit.Set(kFreqSubHigh, 0, 0x5000);
    unit.SetStep(kShapeSubLow, 0, 1);
    unit.Set(kFreqSubLow, 0, 0x9000);
    unit.SetStep(kXover, 0, 1);
    family.ProcessParameter({kXover, 0});
    EXPECT_FALSE(unit.AnyPending());
    ExpectBand(unit, 0, {0x6000, 138, 8});
    ExpectBand(unit, 1, {0x6000, 334, 8});
    ExpectBand(unit, 3, kFlat1k);
    ExpectBand(unit, 4, {0x5000, 181, 8});
    ExpectBand(unit, 5, kFlat1k);
    ExpectBand(unit, 6, {0x9000, 181, 12});
    ExpectBand(unit, 7, kFlat1k);

    unit.SetStep(kXover, 0, 0);
    family.ProcessParameter({kXover, 0});
    for (UBYTE band = 0; band < 8; ++band)
    {
        ExpectBand(unit, band, kFlat1k);
    }

    // A shape or a switch step outside the tables changes no band.
    unit.mBands.clear();
    unit.SetStep(kShapeLR, 0, 6);
    family.ProcessParameter({kShapeLR, 0});
    unit.SetStep(kXover, 0, 2);
    family.ProcessParameter({kXover, 0});
    EXPECT_TRUE(unit.mBands.empty());
    EXPECT_FALSE(unit.AnyPending());
    EXPECT_EQ(log.CountErrors("Xover not selectable type"), 2);
}

// The program as the rack runs it, through records and parameter messages.
class SpeakerMatrixRackTest : public ::testing::Test
{
protected:
    static std::vector<UBYTE> Record(const std::vector<std::pair<UBYTE, UWORD>>& values)
    {
        return cFXTestRack::RecordOf(IFX_PROG_SPKR_MATRIX, values);
    }

    const sPEQValues& Band(UBYTE unit, UBYTE band) { return mRack.Unit(unit).GetBands().GetBand(band); }

    cKVNetTestSystem mSystem;
    cFXTestRack mRack{mSystem};
};

TEST_F(SpeakerMatrixRackTest, EachUnitKeepsItsOwnCrossover)
{
    // Slots: 2 "HPFFreqLR", 19 "SpkMatXover", 20 "SpkMXoLRHig".
    PostToObject(mSystem, mRack.Unit(0), M_ALL_SET_CURRENT_STORE,
                 Record({{2, 0x6000}, {19, IFXStepToOffset(1)}, {20, IFXStepToOffset(3)}}));
    PostToObject(mSystem, mRack.Unit(9), M_ALL_SET_CURRENT_STORE,
                 Record({{2, 0x5000}, {19, IFXStepToOffset(1)}, {20, IFXStepToOffset(3)}}));
    ASSERT_TRUE(mRack.SettleLoads());
    // Unit 9 has no output slots laid out: it takes the first, and says so.
    EXPECT_EQ(mRack.CoreOf(9).GetLastXMemWord(0x270 + 8), 112u);
    EXPECT_EQ(mSystem.Log().CountErrors("invalid fx num, 9"), 1);

    // A frequency change of one unit leaves the other's bands where they were.
    mRack.Send(9, 2, 0x7000);
    mRack.Tick();
    EXPECT_EQ(Band(0, 0).mFrequency, 0x6000);
    EXPECT_EQ(Band(0, 1).mFrequency, 0x6000);
    EXPECT_EQ(Band(9, 0).mFrequency, 0x7000);
    EXPECT_EQ(Band(9, 1).mFrequency, 0x7000);
    EXPECT_EQ(Band(9, 1).mQ, 334);

    // The lowest frequency turns the main crossover off.
    mRack.Send(0, 2, 0x2253);
    mRack.Tick();
    for (UBYTE band = 0; band < 4; ++band)
    {
        EXPECT_EQ(Band(0, band).mFrequency, k50Hz) << int(band);
        EXPECT_EQ(Band(0, band).mType, ULONG(FX_BIQUAD_BELL_FLAT_WIDE)) << int(band);
    }
    EXPECT_EQ(mRack.Unit(0).GetIFXProgramState(), PROGRAM_IDLE);
}

TEST_F(SpeakerMatrixRackTest, LoadWithTheCrossoverOffLeavesTheBandsFlat)
{
    PostToObject(mSystem, mRack.Unit(0), M_ALL_SET_CURRENT_STORE,
                 Record({{2, 0x6000}, {19, IFXStepToOffset(0)}, {20, IFXStepToOffset(3)}, {12, IFXStepToOffset(1)}}));
    ASSERT_TRUE(mRack.SettleLoads());
    for (UBYTE band = 0; band < 8; ++band)
    {
        EXPECT_EQ(Band(0, band).mFrequency, k1kHz) << int(band);
        EXPECT_EQ(Band(0, band).mType, ULONG(FX_BIQUAD_BELL_FLAT_WIDE)) << int(band);
    }
    EXPECT_EQ(mRack.CoreOf(0).GetLastYMemWord(0x800 + 15), 0u);     // channel 1 muted
    EXPECT_EQ(mRack.CoreOf(0).GetLastYMemWord(0x800 + 16), 0x7FFFFFu);
    EXPECT_FALSE(mSystem.Log().HasError("not invalidated"));
}
