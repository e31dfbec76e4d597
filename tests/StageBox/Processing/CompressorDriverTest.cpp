#include "QRVCommon/CoeffLookup.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/Processing/CompressorDriver.h"
#include "StageBox/Core/Processing/DynamicsTimeConstants.h"
#include "tests/StageBox/Processing/ProcessingTestRack.h"

#include <gtest/gtest.h>

#include <cmath>

// The compressor's words: ratio tables, word formats and write orders.

namespace {

class CompressorDriverTest : public ::testing::Test
{
protected:
    CompressorDriverTest()
        : mAddresses(cFPGAInputProc::GetCompParameterList(4))
        , mDriver("Compressor, Input Channel 05", mRack.Storage(), &mRack.InputProc(), mAddresses,
                  cFPGAInputProc::GetCompSideChainPEQAddress(4), 4, false)
    {
    }
    ULONG Word(cCompressorDriver::eEntry entry)
    {
        return mRack.InputProc().GetLastCoefficientWord(mAddresses.mAddresses[entry]).value_or(0xDEADBEEF);
    }

    cProcessingTestRack mRack;
    sCompressorParamAddressList mAddresses;
    cCompressorDriver mDriver;
};

TEST_F(CompressorDriverTest, RatiosGiveTheirSlopeAndLevelWords)
{
    const double kScale = 268435456.0;
    const struct
    {
        UWORD mIndex;
        UBYTE mModel;
        double mSlope;
        ULONG mLevel;
    } cases[] = {
        {20, COMPRESS_MANUAL_RMS, 1.0 / 3.0 - 1.0, cCompressorDriver::kNeutralLevel},
        {20, COMPRESS_GLINT, 1.0 / 3.0 - 1.0, 0xFEF6BE01},
        {32, COMPRESS_FERRIN, 1.0 / 60.0 - 1.0, cCompressorDriver::kNeutralLevel},
        {34, COMPRESS_FERRIN, -1.2, cCompressorDriver::kNeutralLevel},
        {8, COMPRESS_FERRIN_VU, 1.0 / 2.25 - 1.0, cCompressorDriver::kNeutralLevel},
        {40, COMPRESS_GLINT, 0.1 - 1.0, 0xFDB289C9},
        {12, COMPRESS_DUCKER, 0.0, cCompressorDriver::kNeutralLevel},
        {3, COMPRESS_VIGROM, 1.0 / 30.0 - 1.0, cCompressorDriver::kNeutralLevel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mIndex);
        mDriver.ChangeRatio(c.mIndex, c.mModel);
        EXPECT_NEAR(double(SLONG(Word(cCompressorDriver::CE_RATIO_SLOPE))), std::trunc(c.mSlope * kScale), 16.0);
        EXPECT_EQ(Word(cCompressorDriver::CE_RATIO_LEVEL), c.mLevel & ~0xFu);
    }
    mDriver.ChangeRatio(20, COMPRESS_MANUAL_RMS);
    EXPECT_EQ(SLONG(Word(cCompressorDriver::CE_RATIO_SLOPE)), SLONG(-178956970) & ~0xF);
    EXPECT_STREQ(cCompressorDriver::GetRatio(0, COMPRESS_MANUAL_PEAK)->mLabel, "1  : 1");
    EXPECT_STREQ(cCompressorDriver::GetRatio(40, COMPRESS_MANUAL_PEAK)->mLabel, "Infinity");
    EXPECT_EQ(cCompressorDriver::GetRatio(41, COMPRESS_MANUAL_PEAK), nullptr);
    // A row shows its label and computes with its value where the two differ.
    const struct
    {
        UWORD mIndex;
        UBYTE mModel;
        const char* mLabel;
        double mValue;
    } rows[] = {{1, COMPRESS_MANUAL_RMS, "1.03 : 1", 1.025}, {40, COMPRESS_GLINT, "10 : 1", 10.0},
                {32, COMPRESS_FERRIN, "Infinity", 60.0},     {34, COMPRESS_FERRIN, "-5 : 1", -5.0},
                {8, COMPRESS_FERRIN_VU, "2.3 : 1", 2.25},     {38, COMPRESS_FERRIN_VU, "30 : 1", 30.0}};
    for (const auto& row : rows) {
        const sCompressorRatio* ratio = cCompressorDriver::GetRatio(row.mIndex, row.mModel);
        ASSERT_NE(ratio, nullptr);
        EXPECT_STREQ(ratio->mLabel, row.mLabel);
        EXPECT_EQ(ratio->mValue, row.mValue);
    }
}

TEST_F(CompressorDriverTest, ModelsWithoutARatioAndIndicesBeyondTheTablesWriteNothing)
{
    const size_t writes = mRack.InputProc().GetCoefficientWrites().size();
    mDriver.ChangeRatio(10, COMPRESS_BRISK_LIMITER);
    mDriver.ChangeRatio(10, COMPRESS_EVENOR);
    mDriver.ChangeRatio(41, COMPRESS_MANUAL_PEAK);
    EXPECT_EQ(mRack.InputProc().GetCoefficientWrites().size(), writes);
    EXPECT_EQ(mRack.Errors(), 1);
}

TEST_F(CompressorDriverTest, LevelsTimesAndKneeTakeTheirFormats)
{
    // The processor ignores the four lowest bits.
    EXPECT_EQ(cCompressorDriver::LogLevel(-23040) & ~0xFu, cCompressorDriver::kNeutralLevel & ~0xFu);
    mDriver.ChangeThreshold(7690);
    EXPECT_EQ(Word(cCompressorDriver::CE_THRESHOLD), 0u);
    mDriver.ChangeThreshold(0);
    EXPECT_EQ(Word(cCompressorDriver::CE_THRESHOLD),
              ULONG(SLONG(std::trunc(std::log(std::pow(10.0, -30.0390625 / 20.0)) / 16.0 * 268435456.0))) & ~0xFu);
    mDriver.ChangeDuckHold(96000);
    EXPECT_EQ(Word(cCompressorDriver::CE_DUCK_HOLD), 1536000u);
    mDriver.ChangeKnee(false);
    EXPECT_EQ(Word(cCompressorDriver::CE_KNEE_C), 0u);
    EXPECT_EQ(Word(cCompressorDriver::CE_KNEE_A), 0x10000000u);
    EXPECT_EQ(Word(cCompressorDriver::CE_KNEE_B), 0u);
    mDriver.ChangeWetDry(0, GAIN_OFF);
    EXPECT_EQ(Word(cCompressorDriver::CE_DRY), ULONG(COEFF_LOOKUP.GetCoeffS3d24(0, 0, 0)) & ~0xFu);
    EXPECT_EQ(Word(cCompressorDriver::CE_WET), 0u);
}

TEST_F(CompressorDriverTest, FeedbackOffClearsItsWordsAfterTheFlag)
{
    mDriver.ChangeCompUsesFeedback(true);
    EXPECT_EQ(mRack.InputProc().GetLastFlagWord(4), 1u << 7);
    mDriver.ChangeFeedbackFactorRatioAndThreshold(0.9, 0.123456, -5120, -0.16, -2944);
    EXPECT_NE(Word(cCompressorDriver::CE_FEEDBACK_FACTOR), 0u);
    mDriver.ChangeCompUsesFeedback(false);
    EXPECT_EQ(mRack.InputProc().GetLastFlagWord(4), 0u);
    EXPECT_EQ(Word(cCompressorDriver::CE_FEEDBACK_FACTOR), 0u);
    EXPECT_EQ(Word(cCompressorDriver::CE_FEEDBACK_LEVEL), cCompressorDriver::kNeutralLevel & ~0xFu);
}

TEST_F(CompressorDriverTest, SideChainBandsGoInTheProcessorsOrder)
{
    mDriver.UpdateSideChainCoefficients(1, 5, 0x100, 0x200, 0x300, 0x400, 0x500);
    const UWORD base = UWORD(cFPGAInputProc::GetCompSideChainPEQAddress(4) + 5);
    const ULONG expected[] = {0x301, 0x200, 0x100, 0x500, 0x400};
    for (UWORD i = 0; i < 5; ++i)
        EXPECT_EQ(mRack.InputProc().GetLastCoefficientWord(UWORD(base + i)), expected[i]);
}

TEST(DynamicsTimeConstantsTest, TimesGiveTheirCoefficients)
{
    // The compressor's default release (0.49992 s) recovers 10 dB in that time.
    EXPECT_EQ(DynamicsTimeConstants::LinearReleaseCoefficient(33954), 402u);
    EXPECT_EQ(DynamicsTimeConstants::ExpCoefficient(21823), 607192u);
    EXPECT_EQ(DynamicsTimeConstants::LinearReleaseCoefficient(0), 0x10000000u);
    EXPECT_EQ(DynamicsTimeConstants::ExpCoefficient(0), 0x10000000u);
    EXPECT_EQ(DynamicsTimeConstants::HoldSamples(0), 0u);
    const double seconds = UWORDToTime(33954);
    EXPECT_NEAR(seconds, 0.49992, 1e-4);
    EXPECT_NEAR(402.0, std::log(10.0) / 32.0 / 96000.0 / seconds * 268435456.0, 1.0);
}

} // namespace
