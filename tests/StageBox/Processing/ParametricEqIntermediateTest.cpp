#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/Processing/PEQAttributesNetObject.h"
#include "StageBox/Core/Processing/ParametricEQ.h"
#include "StageBox/Core/Processing/ParametricEQDriver.h"
#include "StageBox/Core/Processing/ParametricEqIntermediate.h"
#include "tests/StageBox/Processing/ProcessingTestRack.h"
#include "tests/StageBox/Processing/TextbookFilters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

// The parametric EQ intermediate: band design from front-end values, the pair as one, the
// full-range attribute.

namespace {

class ParametricEqIntermediateTest : public ::testing::Test
{
protected:
    std::unique_ptr<cParametricEQDriver> MakeUnit(const char* name, UBYTE channel, UBYTE bands = 4,
                                                  bool lowPass = false)
    {
        sParametricEQSetup setup;
        setup.mNumberOfBands = bands;
        setup.mFPGA = &mRack.InputProc();
        setup.mCoefficientBase = lowPass ? cFPGAInputProc::GetLPFCoeffBase(channel) : cFPGAInputProc::GetPEQCoeffBase(channel);
        setup.mLowPassMode = lowPass;
        setup.mFlags = cFPGAInputProc::GetInputFlagAddressList();
        setup.mChannel = channel;
        return std::make_unique<cParametricEQDriver>(name, mRack.Storage(), setup);
    }
    void BuildPair()
    {
        mLeft = MakeUnit("Parametric EQ, Input Channel 01", 0);
        mRight = MakeUnit("Parametric EQ, Input Channel 02", 1);
        sParametricEqIntermediateSetup setup;
        setup.mUnitName = "Parametric EQ, Input Channel 01";
        setup.mSecondUnitName = "Parametric EQ, Input Channel 02";
        setup.mAttributesName = "Input Type PEQ Attributes";
        mAttributes = std::make_unique<cPEQAttributesNetObject>("Input Type PEQ Attributes", mRack.Storage(), false);
        mIntermediate =
            std::make_unique<cParametricEqIntermediate>("Parametric EQ, Input Channel 01 - Intermediate", setup);
        mRack.System().DeliverAll();
    }
    cParametricEQ& Left() { return *mLeft->GetParametricEQ(); }
    cParametricEQ& Right() { return *mRight->GetParametricEQ(); }
    cParametricEqIntermediate& Intermediate() { return *mIntermediate; }
    void Set(cParametricEqIntermediate::eBandParameter parameter, UBYTE band, std::vector<UBYTE> payload)
    {
        mRack.Post(Intermediate(), Intermediate().BandMethod(parameter, band), payload);
    }

    cProcessingTestRack mRack;
    std::unique_ptr<cParametricEQDriver> mLeft;
    std::unique_ptr<cParametricEQDriver> mRight;
    std::unique_ptr<cPEQAttributesNetObject> mAttributes;
    std::unique_ptr<cParametricEqIntermediate> mIntermediate;
};

TEST_F(ParametricEqIntermediateTest, ABandEditReachesBothLegsAsOneBandSet)
{
    BuildPair();
    ASSERT_TRUE(Intermediate().IsSynchronised());
    EXPECT_EQ(Intermediate().GetBand(2).mFrequency, 42798);
    mRack.Listen(Left(), cParametricEQ::kBandSetMethod);
    Set(cParametricEqIntermediate::BP_GAIN, 1, UWORDBytes(GainToUWORD(1536)));
    ASSERT_EQ(mRack.Heard(cParametricEQ::kBandSetMethod).size(), 1u);
    const cParametricEQ::sBand left = Left().GetBand(1);
    const cParametricEQ::sBand right = Right().GetBand(1);
    EXPECT_EQ(left.mGain, 1536);
    EXPECT_EQ(right.mGain, 1536);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(left.mWords[i], right.mWords[i]);
    EXPECT_NE(left.mWords[0], 0x10000008u);
    EXPECT_EQ(mRack.InputProc().GetLastCoefficientWord(UWORD(cFPGAInputProc::GetPEQCoeffBase(1) + 7)),
              left.mWords[0] & ~0xFu);
}

TEST_F(ParametricEqIntermediateTest, GainsAreHeldWithinFifteenDecibels)
{
    BuildPair();
    const struct
    {
        UWORD mCode;
        GAIN mGain;
    } cases[] = {{GainToUWORD(5120), 3840}, {0, -3840}, {GainToUWORD(-6000), -3840}, {GainToUWORD(-256), -256}};
    for (const auto& c : cases) {
        Set(cParametricEqIntermediate::BP_GAIN, 0, UWORDBytes(c.mCode));
        EXPECT_EQ(Left().GetBand(0).mGain, c.mGain);
    }
}

TEST_F(ParametricEqIntermediateTest, FrontEndEditsBeforeTheUnitsBypassAreDropped)
{
    sParametricEqIntermediateSetup setup;
    setup.mUnitName = "Parametric EQ, Input Channel 07";
    mIntermediate = std::make_unique<cParametricEqIntermediate>("Parametric EQ, Input Channel 07 - Intermediate", setup);
    mRack.System().DeliverAll();
    mRack.Listen(Intermediate(), cParametricEqIntermediate::kBandSetMethod);
    Set(cParametricEqIntermediate::BP_GAIN, 0, UWORDBytes(GainToUWORD(512)));
    EXPECT_TRUE(mRack.Heard(cParametricEqIntermediate::kBandSetMethod).empty());
    mRack.Post(Intermediate(), cParametricEqIntermediate::kUnitBypassMethod, {0});
    Set(cParametricEqIntermediate::BP_GAIN, 0, UWORDBytes(GainToUWORD(512)));
    EXPECT_EQ(mRack.Heard(cParametricEqIntermediate::kBandSetMethod).size(), 1u);
}

TEST_F(ParametricEqIntermediateTest, ABypassedBlockSendsFlatBands)
{
    BuildPair();
    Set(cParametricEqIntermediate::BP_GAIN, 3, UWORDBytes(GainToUWORD(2560)));
    Set(cParametricEqIntermediate::BP_TYPE, 0, {PEQ_LOW_PASS});
    EXPECT_NE(Left().GetBand(3).mWords[0], 0x10000008u);
    mRack.Post(Intermediate(), cParametricEqIntermediate::kBypassMethod, {1});
    EXPECT_TRUE(Left().GetBypass());
    for (UBYTE b = 0; b < 4; ++b)
        EXPECT_EQ(Right().GetBand(b).mWords[0], 0x10000008u) << int(b);
    EXPECT_EQ(Left().GetBand(3).mGain, 2560);
}

TEST_F(ParametricEqIntermediateTest, ALowPassAtTwentyHertzIsDesignedAtFortyAndKeepsItsFrequency)
{
    mLeft = MakeUnit("Lowpass Filter Input Channel 03", 2, 1, true);
    sParametricEqIntermediateSetup setup;
    setup.mNumberOfBands = 1;
    setup.mUnitName = "Lowpass Filter Input Channel 03";
    setup.mBypassByFlag = true;
    mIntermediate = std::make_unique<cParametricEqIntermediate>("Lowpass Filter Input Channel 03 - Intermediate", setup);
    mRack.System().DeliverAll();
    const UWORD twenty = FreqToUWORD(20.0);
    Set(cParametricEqIntermediate::BP_FREQUENCY, 0, UWORDBytes(twenty));
    const cParametricEQ::sBand band = Left().GetBand(0);
    EXPECT_EQ(band.mFrequency, twenty);
    const std::vector<ULONG> expected = textbook::PassWords(false, 0.707106781187, 40.0);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(double(SLONG(band.mWords[i])), double(SLONG(expected[size_t(i)])), 2.0) << i;
    // Bypassed by the channel's flag: the band keeps its real words.
    EXPECT_TRUE(Left().GetBypass());
    EXPECT_EQ(mRack.InputProc().GetLastFlagWord(2), 2u);
}

TEST_F(ParametricEqIntermediateTest, LeavingFullRangeClampsBandsIntoTheirNormalRanges)
{
    BuildPair();
    mRack.Post(*mAttributes, cPEQAttributesNetObject::kFullRangeMethod, {1});
    EXPECT_TRUE(Intermediate().GetFullRange());
    Set(cParametricEqIntermediate::BP_FREQUENCY, 1, UWORDBytes(10699));
    EXPECT_EQ(Right().GetBand(1).mFrequency, 10699);
    mRack.Listen(Intermediate(), Intermediate().BandMethod(cParametricEqIntermediate::BP_FREQUENCY, 1));
    mRack.Listen(Intermediate(), Intermediate().BandMethod(cParametricEqIntermediate::BP_FREQUENCY, 2));
    mRack.Post(*mAttributes, cPEQAttributesNetObject::kFullRangeMethod, {0});
    EXPECT_EQ(Right().GetBand(1).mFrequency, 14420);
    EXPECT_EQ(mRack.Heard(Intermediate().BandMethod(cParametricEqIntermediate::BP_FREQUENCY, 1)).back(),
              UWORDBytes(14420));
    EXPECT_TRUE(mRack.Heard(Intermediate().BandMethod(cParametricEqIntermediate::BP_FREQUENCY, 2)).empty());
}

TEST_F(ParametricEqIntermediateTest, AttributeRecordsOfAnotherVersionAreRefused)
{
    BuildPair();
    mRack.Request(*mAttributes, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 2});
    EXPECT_TRUE(mAttributes->GetAllowFullFreqRange());
    EXPECT_TRUE(Intermediate().GetFullRange());
    mRack.Request(*mAttributes, M_ALL_SET_CURRENT_STORE, {2, 0});
    EXPECT_TRUE(mRack.HasError("PEQ - Mismatch version numbers"));
    EXPECT_TRUE(mAttributes->GetAllowFullFreqRange());
}

} // namespace
