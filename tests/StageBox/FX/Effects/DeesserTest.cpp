#include "FXEffectUnitRecorder.h"

#include "tests/StageBox/FX/FXFamilyUnit.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

// Named, so that its helpers stay apart from other tests' in a unity build.
namespace DeesserTests
{
constexpr UWORD kLPF3k = 0xABE9;
constexpr UWORD kLPF8k = 0xC562;

struct sChannel
{
    int mReduction;
    UWORD mFrequency;
    int mResponse;
};

void SetChannels(cFXEffectUnitRecorder& unit, const sChannel& first, const sChannel& second, bool linked)
{
    unit.SetStep(93, 57, first.mReduction);
    unit.Set(94, 57, first.mFrequency);
    unit.SetStep(95, 57, first.mResponse);
    unit.SetStep(93, 58, second.mReduction);
    unit.Set(94, 58, second.mFrequency);
    unit.SetStep(95, 58, second.mResponse);
    unit.SetStep(96, 0, linked ? 1 : 0);
}

TEST(DeesserTest, ChannelsWriteThresholdResponseAndSideChainBand)
{
    struct sCase
    {
        const char* mName;
        sChannel mFirst;
        sChannel mSecond;
        bool mLinked;
        ULONG mThresholds[2];  // Y:P+39, Y:P+49
        ULONG mResponses[2];   // Y:R+0, Y:R+1
        UWORD mBands[2];       // bands 0 and 2
    };
    const sCase cases[] = {
        {"separate channels", {5, kLPF3k, 5}, {1, kLPF8k, 20}, false, {0x0A3334, 0x150000}, {7474, 0x070A3D},
         {kLPF3k, kLPF8k}},
        {"deepest and lightest", {40, kLPF8k, 1}, {0, kLPF3k, 19}, false, {0x0499A0, 0x150000}, {3604, 346030},
         {kLPF8k, kLPF3k}},
        {"linked: channel 2 follows", {5, kLPF3k, 5}, {40, kLPF8k, 20}, true, {0x0A3334, 0x0A3334}, {7474, 7474},
         {kLPF3k, kLPF3k}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cFXEffectUnitRecorder unit(IFX_PROG_DEESSER);
        cFXFamilyUnit family(unit);
        SetChannels(unit, c.mFirst, c.mSecond, c.mLinked);
        family.ProcessParameter({95, 58});
        EXPECT_EQ(unit.Y(FX_BLOCK_P, 39), c.mThresholds[0]);
        EXPECT_EQ(unit.Y(FX_BLOCK_P, 49), c.mThresholds[1]);
        EXPECT_EQ(unit.Y(FX_BLOCK_R, 0), c.mResponses[0]);
        EXPECT_EQ(unit.Y(FX_BLOCK_R, 1), c.mResponses[1]);
        EXPECT_EQ(unit.mBands[0].mFrequency, c.mBands[0]);
        EXPECT_EQ(unit.mBands[2].mFrequency, c.mBands[1]);
        EXPECT_EQ(unit.mBands.size(), 2u);
        // Linked or not, every parameter read is taken up.
        EXPECT_FALSE(unit.AnyPending());
    }
}

TEST(DeesserTest, ConstantsPointTheProgramAtItsWords)
{
    cFXEffectUnitRecorder unit(IFX_PROG_DEESSER, 1);
    cFXFamilyUnit family(unit);
    family.ConstIni();
    EXPECT_EQ(unit.LastX(3), 0u);
    const ULONG configuration[10] = {1, 0x9B0, 0x290 + 32, 0x290 + 41, 0x290, 0xD00, 0xDC0, 0x290 + 16, 0, 0};
    for (UWORD word = 0; word < 10; ++word)
    {
        EXPECT_EQ(unit.X(FX_BLOCK_K, word), configuration[word]) << word;
    }
    for (UWORD word : {0, 3, 16, 17, 32, 39, 49, 51})
    {
        EXPECT_EQ(unit.Y(FX_BLOCK_P, word), 0u) << word;
    }
    EXPECT_FALSE(unit.Y(FX_BLOCK_P, 4));
    EXPECT_FALSE(unit.Y(FX_BLOCK_P, 52));
}

TEST(DeesserTest, StepsOutsideTheTablesKeepTheirWords)
{
    cRecordingEventLogger logger;
    cFXEffectUnitRecorder unit(IFX_PROG_DEESSER);
    cFXFamilyUnit family(unit);
    SetChannels(unit, {41, kLPF3k, 0}, {2, kLPF3k, 21}, false);
    family.ProcessParameter({93, 57});
    EXPECT_EQ(logger.CountErrors("De-esser reduction out of range = 41"), 1);
    EXPECT_EQ(logger.CountErrors("De-esser response out of range = 0"), 1);
    EXPECT_EQ(logger.CountErrors("De-esser response out of range = 21"), 1);
    EXPECT_FALSE(unit.Y(FX_BLOCK_P, 39));
    EXPECT_FALSE(unit.Y(FX_BLOCK_R, 0));
    EXPECT_FALSE(unit.Y(FX_BLOCK_R, 1));
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 49), 0x0AAE22u);  // reduction step 2, -307/256 dB
    EXPECT_FALSE(unit.AnyPending());
}

TEST(DeesserTest, NullSlotsAreTakenUpAndUnknownTypesTraced)
{
    cRecordingEventLogger logger;
    cFXEffectUnitRecorder unit(IFX_PROG_DEESSER);
    cFXFamilyUnit family(unit);
    unit.Set(97, 58, 0);
    family.ProcessParameter({97, 58});
    EXPECT_FALSE(unit.AnyPending());
    family.ProcessParameter({121, 63});
    EXPECT_EQ(logger.CountErrors("no de esser params handled: param type 0x79"), 1);
    EXPECT_EQ(unit.Writes().size(), 2u);  // the recorder's own starting words
    EXPECT_TRUE(unit.mBands.empty());
}
}  // namespace DeesserTests
