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

using cIntermediate = cParametricEqIntermediate;

std::vector<UBYTE> Range(UWORD lower, UWORD upper)
{
    return {UBYTE(lower >> 8), UBYTE(lower), UBYTE(upper >> 8), UBYTE(upper), 0};
}

textbook::tSection Designed(const cParametricEQ::sBand& band)
{
    return textbook::FromFPGAWords(band.mWords);
}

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
    // What the intermediate answers a front end that links to one of its parameters.
    std::vector<UBYTE> AnswerTo(UWORD method)
    {
        cRecordingNetObject frontEnd("PEQ Front End", 1);
        mRack.System().DeliverAll();
        AddListener(mRack.System(), Intermediate(), method, frontEnd, PARAMETER_BASE, true);
        const std::vector<cKVNetMessage> heard = frontEnd.ReceivedWithMethod(PARAMETER_BASE);
        return heard.empty() ? std::vector<UBYTE>() : PayloadOf(heard.back());
    }
    std::vector<UBYTE> AnswerTo(cParametricEqIntermediate::eBandParameter parameter, UBYTE band)
    {
        return AnswerTo(Intermediate().BandMethod(parameter, band));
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

// A bell band answers as the textbook bell of its frequency, gain and Q. With constant Q that is
// the constant-Q bell of the Q set; without, the Q's whole part picks a width from the bell width
// table (5: 1.415, 11: 2.041, 15: 2.872, 0: 0.92), a proportional-Q bell of Q width x 0.30201242.
TEST_F(ParametricEqIntermediateTest, BellBandsAnswerAsTheTextbookBellWithAndWithoutConstantQ)
{
    BuildPair();
    constexpr double kWidthQ = 0.30201242;
    const struct
    {
        double mFrequency;
        double mGainDb;
        UWORD mQCode;
        bool mConstantQ;
        double mTextbookQ;
    } cases[] = {
        {40.0, 12.0, 179, true, 179.0 / 256.0},
        {120.0, -9.0, 512, true, 2.0},
        {1000.0, 6.0, 256, true, 1.0},
        {2500.0, -15.0, 1024, true, 4.0},
        {4000.0, 15.0, 128, true, 0.5},
        {1000.0, 6.0, 5 * 256 + 100, false, 1.415 * kWidthQ},
        {120.0, -9.0, 11 * 256, false, 2.041 * kWidthQ},
        {2500.0, -15.0, 15 * 256, false, 2.872 * kWidthQ},
        {4000.0, 15.0, 0, false, 0.92 * kWidthQ},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mFrequency << " Hz " << c.mGainDb << " dB Q code " << c.mQCode
                                        << (c.mConstantQ ? " constant Q" : ""));
        const UWORD frequency = FreqToUWORD(c.mFrequency);
        Set(cIntermediate::BP_TYPE, 1, {PEQ_BELL});
        Set(cIntermediate::BP_CONSTANT_Q, 1, {UBYTE(c.mConstantQ ? 1 : 0)});
        Set(cIntermediate::BP_Q, 1, UWORDBytes(c.mQCode));
        Set(cIntermediate::BP_FREQUENCY, 1, UWORDBytes(frequency));
        Set(cIntermediate::BP_GAIN, 1, UWORDBytes(GainToUWORD(GAIN(c.mGainDb * 256))));

        const double designedAt = UWORDToFreq(frequency);
        const textbook::tSection expected = c.mConstantQ
                                                ? textbook::ConstantQBell(c.mGainDb, designedAt, c.mTextbookQ)
                                                : textbook::ProportionalQBell(c.mGainDb, designedAt, c.mTextbookQ);
        const textbook::tSection designed = Designed(Left().GetBand(1));
        EXPECT_NEAR(textbook::ResponseDb(designed, designedAt), c.mGainDb, 0.01);
        EXPECT_LT(textbook::LargestResponseDifferenceDb(designed, expected, designedAt), 0.05);
        EXPECT_EQ(Designed(Right().GetBand(1)), designed);
    }
}

// A bypassed band goes to the units flat, whatever its type, and keeps its settings; the other
// bands are not touched, and it comes back as it was.
TEST_F(ParametricEqIntermediateTest, ABypassedBandIsSentFlatAndComesBackAsItWas)
{
    BuildPair();
    Set(cIntermediate::BP_CONSTANT_Q, 2, {1});
    Set(cIntermediate::BP_GAIN, 2, UWORDBytes(GainToUWORD(9 * 256)));
    const textbook::tSection designed = Designed(Left().GetBand(2));
    const textbook::tSection neighbour = Designed(Left().GetBand(1));
    const textbook::tSection flat = {1.0, 0.0, 0.0, 0.0, 0.0};
    const double centre = UWORDToFreq(Left().GetBand(2).mFrequency);
    ASSERT_NEAR(textbook::ResponseDb(designed, centre), 9.0, 0.01);

    Set(cIntermediate::BP_BYPASS, 2, {1});
    EXPECT_LT(textbook::LargestResponseDifferenceDb(Designed(Left().GetBand(2)), flat, centre), 0.001);
    EXPECT_LT(textbook::LargestResponseDifferenceDb(Designed(Right().GetBand(2)), flat, centre), 0.001);
    EXPECT_EQ(Left().GetBand(2).mGain, 9 * 256);
    EXPECT_EQ(Left().GetBand(2).mBypass, 1);
    for (UBYTE type : {UBYTE(PEQ_HIGH_SHELF), UBYTE(PEQ_LOW_PASS), UBYTE(PEQ_HIGH_SHELF_MINUS_9)}) {
        Set(cIntermediate::BP_TYPE, 2, {type});
        EXPECT_LT(textbook::LargestResponseDifferenceDb(Designed(Left().GetBand(2)), flat, centre), 0.001)
            << int(type);
    }
    EXPECT_EQ(Designed(Left().GetBand(1)), neighbour);

    Set(cIntermediate::BP_TYPE, 2, {PEQ_BELL});
    Set(cIntermediate::BP_BYPASS, 2, {0});
    EXPECT_EQ(Designed(Left().GetBand(2)), designed);
}

// A front end linking to a band's range parameters is answered with the frequency range of that
// band (its block's normal range, or the full range) and the Q range of the band's type.
TEST_F(ParametricEqIntermediateTest, FrontEndsLinkingToTheRangesAreAnsweredPerBandAndType)
{
    BuildPair();
    const UWORD normal[4][2] = {{10699, 26007}, {14420, 36707}, {32098, 54709}, {41314, 56622}};
    for (UBYTE band = 0; band < 4; ++band)
        EXPECT_EQ(AnswerTo(cIntermediate::BP_FREQUENCY_RANGE, band), Range(normal[band][0], normal[band][1]))
            << int(band);
    mRack.Post(*mAttributes, cPEQAttributesNetObject::kFullRangeMethod, {1});
    for (UBYTE band = 0; band < 4; ++band)
        EXPECT_EQ(AnswerTo(cIntermediate::BP_FREQUENCY_RANGE, band), Range(10699, 56622)) << int(band);

    const struct
    {
        UBYTE mType;
        UWORD mLower;
        UWORD mUpper;
    } qRanges[] = {
        {PEQ_BELL, 0, 3968},       {PEQ_LOW_SHELF, 128, 1536}, {PEQ_HIGH_PASS, 128, 1536},
        {PEQ_NOTCH, 0, 896},       {PEQ_HIGH_SHELF_MINUS_9, 128, 1536},
    };
    for (const auto& q : qRanges) {
        Set(cIntermediate::BP_TYPE, 3, {q.mType});
        EXPECT_EQ(AnswerTo(cIntermediate::BP_Q_RANGE, 3), Range(q.mLower, q.mUpper)) << int(q.mType);
    }
    // A type nothing can be designed for is refused: the band keeps the one it held.
    Set(cIntermediate::BP_TYPE, 3, {8});
    EXPECT_EQ(AnswerTo(cIntermediate::BP_Q_RANGE, 3), Range(128, 1536));
    EXPECT_TRUE(mRack.HasError("refused: unknown filter type"));
}

TEST_F(ParametricEqIntermediateTest, SmallerBlocksAnswerTheirOwnFrequencyRanges)
{
    const struct
    {
        UBYTE mBands;
        UBYTE mBand;
        UWORD mLower;
        UWORD mUpper;
    } cases[] = {{1, 0, 10699, 41314}, {2, 0, 10699, 47406}, {2, 1, 22611, 56622}};
    for (const auto& c : cases) {
        sParametricEqIntermediateSetup setup;
        setup.mNumberOfBands = c.mBands;
        setup.mUnitName = "SCF Gate, Input Channel 05";
        mIntermediate.reset();
        mIntermediate = std::make_unique<cParametricEqIntermediate>("SCF Gate, Input Channel 05 - Intermediate", setup);
        mRack.System().DeliverAll();
        EXPECT_EQ(AnswerTo(cIntermediate::BP_FREQUENCY_RANGE, c.mBand), Range(c.mLower, c.mUpper))
            << int(c.mBands) << " bands, band " << int(c.mBand);
    }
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
    // Bypassed by the channel's flag: the band keeps its real words, bypassed on its own too.
    EXPECT_TRUE(Left().GetBypass());
    EXPECT_EQ(mRack.InputProc().GetLastFlagWord(2), 2u);
    Set(cParametricEqIntermediate::BP_BYPASS, 0, {1});
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Left().GetBand(0).mWords[i], band.mWords[i]) << i;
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
