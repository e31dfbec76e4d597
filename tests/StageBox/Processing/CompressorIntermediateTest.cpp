#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/Processing/Compressor.h"
#include "StageBox/Core/Processing/CompressorDriver.h"
#include "StageBox/Core/Processing/CompressorIntermediate.h"
#include "StageBox/Core/Processing/ParametricEQ.h"
#include "tests/StageBox/Processing/ProcessingTestRack.h"
#include "tests/StageBox/Processing/TextbookFilters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

// The compressor intermediate: the pair edited as one and the side-chain bands designed from
// front-end values.

namespace {

using C = cCompressor;
using I = cCompressorIntermediate;

class CompressorIntermediateTest : public ::testing::Test
{
protected:
    CompressorIntermediateTest()
    {
        for (UBYTE c = 0; c < 2; ++c)
            mDrivers[c] = std::make_unique<cCompressorDriver>(
                c == 0 ? "Compressor, Input Channel 01" : "Compressor, Input Channel 02", mRack.Storage(),
                &mRack.InputProc(), cFPGAInputProc::GetCompParameterList(c),
                cFPGAInputProc::GetCompSideChainPEQAddress(c), c, false);
        mIntermediate = std::make_unique<cCompressorIntermediate>("Compressor, Input Channel 01 - Intermediate",
                                                                  "Compressor, Input Channel 01",
                                                                  "Compressor, Input Channel 02");
        mRack.System().DeliverAll();
    }
    cCompressor& Unit(int c = 0) { return *mDrivers[c]->GetCompressor(); }
    I& Intermediate() { return *mIntermediate; }
    void Post(UWORD method, const std::vector<UBYTE>& payload) { mRack.Post(Intermediate(), method, payload); }
    // The band's words as the unit holds them, and as the processor got them (in its order).
    std::vector<ULONG> UnitWords(UBYTE band, int c = 0)
    {
        const C::sSideChainBand held = Unit(c).GetSideChainBand(band);
        return std::vector<ULONG>(std::begin(held.mWords), std::end(held.mWords));
    }
    std::vector<ULONG> ProcessorWords(UBYTE band, UBYTE channel)
    {
        const UWORD base = UWORD(cFPGAInputProc::GetCompSideChainPEQAddress(channel) + 5 * band);
        const int order[5] = {2, 1, 0, 4, 3};
        std::vector<ULONG> words(5);
        for (int i = 0; i < 5; ++i)
            words[size_t(order[i])] = mRack.InputProc().GetLastCoefficientWord(UWORD(base + i)).value_or(0) & ~0xFu;
        return words;
    }
    static void ExpectNearWords(const std::vector<ULONG>& actual, const std::vector<ULONG>& expected)
    {
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i)
            EXPECT_NEAR(double(SLONG(actual[i])), double(SLONG(expected[i])), 16.0) << "word " << i;
    }
    static void ExpectFlat(const std::vector<ULONG>& words)
    {
        EXPECT_NEAR(double(SLONG(words[0])), 268435456.0, 16.0);
        EXPECT_NEAR(double(SLONG(words[1])), -double(SLONG(words[3])), 32.0);
        EXPECT_NEAR(double(SLONG(words[2])), -double(SLONG(words[4])), 32.0);
    }

    cProcessingTestRack mRack;
    std::unique_ptr<cCompressorDriver> mDrivers[2];
    std::unique_ptr<cCompressorIntermediate> mIntermediate;
};

TEST_F(CompressorIntermediateTest, FrontEndEditsReachBothUnitsAndComeBack)
{
    EXPECT_TRUE(Intermediate().IsReady());
    EXPECT_EQ(Intermediate().GetCopy(C::M_COMPRESSOR_RATIO - PARAMETER_BASE), 20);
    mRack.Listen(Intermediate(), C::M_COMPRESSOR_MAKEUP_GAIN);
    Post(C::M_COMPRESSOR_TYPE, {COMPRESS_FERRIN});
    Post(C::M_COMPRESSOR_MAKEUP_GAIN, GainBytes(-2560));
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(Unit(c).GetCompressType(), COMPRESS_FERRIN);
        EXPECT_EQ(Unit(c).GetMakeupGain(), -2560);
    }
    // A makeup the model does not allow comes back clamped from the unit.
    mRack.ClearHeard();
    Post(C::M_COMPRESSOR_MAKEUP_GAIN, GainBytes(6000));
    EXPECT_EQ(mRack.Heard(C::M_COMPRESSOR_MAKEUP_GAIN).back(), GainBytes(4608));
    EXPECT_EQ(Intermediate().GetCopy(C::M_COMPRESSOR_MAKEUP_GAIN - PARAMETER_BASE), GainToUWORD(4608));
    mRack.Listen(Intermediate(), C::M_COMPRESSOR_MAKEUP_GAIN_RANGE, true);
    EXPECT_EQ(mRack.Heard(C::M_COMPRESSOR_MAKEUP_GAIN_RANGE).back(), (std::vector<UBYTE>{0x6E, 0x00, 0x92, 0x00, 0}));
    EXPECT_EQ(mRack.Errors(), 0);
}

TEST_F(CompressorIntermediateTest, BandsAreDesignedAsTheTextbookGivesThem)
{
    Post(I::M_COMPRESSOR_SIDE_CHAIN_BYPASS_FRONT_END, {0});
    ASSERT_EQ(Unit(0).GetSideChainBypass(), 0);
    ASSERT_EQ(Unit(1).GetSideChainBypass(), 0);

    const UWORD kilohertz = FreqToUWORD(1000.0);
    Post(I::M_COMPRESSOR_SIDE_CHAIN_FREQ + 0, UWORDBytes(kilohertz));
    const std::vector<ULONG> highPass = textbook::PassWords(true, 0.707106781187, UWORDToFreq(kilohertz));
    ExpectNearWords(UnitWords(0), highPass);
    ExpectNearWords(UnitWords(0, 1), highPass);
    ExpectNearWords(ProcessorWords(0, 1), highPass);

    // A low-pass below 40 Hz is designed at 40 Hz but keeps the frequency it was set to.
    const UWORD low = FreqToUWORD(30.0);
    Post(I::M_COMPRESSOR_SIDE_CHAIN_FREQ + 1, UWORDBytes(low));
    ExpectNearWords(UnitWords(1), textbook::PassWords(false, 0.707106781187, 40.0));
    EXPECT_EQ(Unit().GetSideChainBand(1).mFrequency, low);
    EXPECT_EQ(Unit().GetSideChainBand(1).mType, PEQ_LOW_PASS);

    // Gains are carried within +-15 dB and do not enter the design.
    const struct
    {
        GAIN mSent;
        GAIN mHeld;
    } gains[] = {{5120, 3840}, {-5120, -3840}, {1000, 1000}, {GAIN_OFF, -3840}};
    for (const auto& g : gains) {
        Post(I::M_COMPRESSOR_SIDE_CHAIN_GAIN + 0, GainBytes(g.mSent));
        EXPECT_EQ(Unit().GetSideChainBand(0).mGain, g.mHeld);
        EXPECT_EQ(Intermediate().GetBand(0).mGain, g.mHeld);
        ExpectNearWords(UnitWords(0), highPass);
    }
    EXPECT_EQ(mRack.Errors(), 0);
}

TEST_F(CompressorIntermediateTest, BypassedBandsAndUnknownTypesPassFlat)
{
    mRack.Listen(Unit(), C::M_COMPRESSOR_SIDE_CHAIN_BAND_SET);
    // The side chain starts bypassed: a band edit sends a flat band.
    Post(I::M_COMPRESSOR_SIDE_CHAIN_FREQ + 0, UWORDBytes(FreqToUWORD(2000.0)));
    ExpectFlat(UnitWords(0));
    EXPECT_EQ(Unit().GetSideChainBand(0).mFrequency, FreqToUWORD(2000.0));

    // Switching the bypass off reaches the unit and sends both bands again.
    mRack.ClearHeard();
    Post(I::M_COMPRESSOR_SIDE_CHAIN_BYPASS_FRONT_END, {0});
    EXPECT_EQ(Unit().GetSideChainBypass(), 0);
    EXPECT_EQ(mRack.Heard(C::M_COMPRESSOR_SIDE_CHAIN_BAND_SET).size(), 2u);
    ExpectNearWords(UnitWords(0), textbook::PassWords(true, 0.707106781187, UWORDToFreq(FreqToUWORD(2000.0))));

    Post(I::M_COMPRESSOR_SIDE_CHAIN_BAND_BYPASS + 0, {1});
    ExpectFlat(UnitWords(0));
    Post(I::M_COMPRESSOR_SIDE_CHAIN_BAND_BYPASS + 0, {0});
    Post(I::M_COMPRESSOR_SIDE_CHAIN_BAND_TYPE + 0, {PEQ_NOTCH});
    EXPECT_TRUE(mRack.HasError("Unknown filter type: 5"));
    ExpectFlat(UnitWords(0));
    EXPECT_EQ(Unit().GetSideChainBand(0).mType, PEQ_NOTCH);
}

TEST_F(CompressorIntermediateTest, TheUnitsBandDataIsSpreadOverTheFrontEndParameters)
{
    std::vector<UWORD> perBand;
    for (UWORD first : {I::M_COMPRESSOR_SIDE_CHAIN_GAIN, I::M_COMPRESSOR_SIDE_CHAIN_FREQ,
                        I::M_COMPRESSOR_SIDE_CHAIN_QUALITY_FACTOR, I::M_COMPRESSOR_SIDE_CHAIN_BAND_TYPE,
                        I::M_COMPRESSOR_SIDE_CHAIN_CONSTANT_Q, I::M_COMPRESSOR_SIDE_CHAIN_BAND_BYPASS})
        for (UWORD band = 0; band < 2; ++band)
            perBand.push_back(UWORD(first + band));
    for (UWORD method : perBand)
        mRack.Listen(Intermediate(), method);

    // A band set equal to the copies tells nobody; one new value tells only that value.
    cKVNetMessage message(C::kBandSetLength);
    C::sSideChainBand band = Unit().GetSideChainBand(1);
    const auto post = [&](UWORD method, const std::vector<UBYTE>& bytes) { mRack.Post(Intermediate(), method, bytes); };
    std::vector<UBYTE> bandSet(C::kBandSetLength, 0);
    const auto encode = [&](const C::sSideChainBand& b) {
        message.SetDataBufferUBYTE(1, 0);
        C::WriteBandRecord(message, 1, b);
        message.SetDataBufferUBYTE(0, 30);
        bandSet.assign(message.GetDataBufferPointer(), message.GetDataBufferPointer() + C::kBandSetLength);
    };
    mRack.ClearHeard();
    encode(band);
    post(C::M_COMPRESSOR_SIDE_CHAIN_BAND_SET, bandSet);
    EXPECT_TRUE(mRack.Listener().Received().empty());
    band.mQ = 1000;
    encode(band);
    post(C::M_COMPRESSOR_SIDE_CHAIN_BAND_SET, bandSet);
    EXPECT_EQ(mRack.Heard(I::M_COMPRESSOR_SIDE_CHAIN_QUALITY_FACTOR + 1),
              std::vector<std::vector<UBYTE>>{UWORDBytes(1000)});
    EXPECT_EQ(mRack.Listener().Received().size(), 1u);

    // A whole side-chain set tells every per-band value.
    mRack.ClearHeard();
    std::vector<UBYTE> all(C::kSideChainSetLength, 0);
    all[58] = 1;
    post(C::M_COMPRESSOR_SIDE_CHAIN_ALL_SET, all);
    EXPECT_EQ(mRack.Listener().Received().size(), 12u);

    // Band numbers beyond the two and short sets are refused.
    mRack.ClearHeard();
    bandSet[0] = 2;
    post(C::M_COMPRESSOR_SIDE_CHAIN_BAND_SET, bandSet);
    EXPECT_TRUE(mRack.HasError("Compressor SC Band number out-of-range = 2"));
    post(C::M_COMPRESSOR_SIDE_CHAIN_ALL_SET, std::vector<UBYTE>(58, 0));
    EXPECT_TRUE(mRack.Listener().Received().empty());

    // Ranges.
    const struct
    {
        UWORD mMethod;
        std::vector<UBYTE> mAnswer;
    } ranges[] = {
        {I::M_COMPRESSOR_SIDE_CHAIN_FREQ_RANGE + 0, {0x29, 0xCB, 0xB9, 0x2E, 0}},
        {I::M_COMPRESSOR_SIDE_CHAIN_FREQ_RANGE + 1, {0x58, 0x53, 0xDD, 0x2E, 0}},
        {I::M_COMPRESSOR_SIDE_CHAIN_Q_RANGE + 1, {0x00, 0x80, 0x06, 0x00, 0}},
    };
    for (const auto& r : ranges) {
        mRack.Listen(Intermediate(), r.mMethod, true);
        EXPECT_EQ(mRack.Heard(r.mMethod), std::vector<std::vector<UBYTE>>{r.mAnswer});
    }
    mRack.Listen(Intermediate(), C::M_COMPRESSOR_SIDE_CHAIN_ALL_SET, true);
    EXPECT_TRUE(mRack.HasError("M_COMPRESSOR_SIDE_CHAIN_ALL_SET - Do not sysnc to this (illogical)"));
}

TEST(CompressorIntermediateReadiness, FrontEndSideChainEditsWaitForTheUnit)
{
    cProcessingTestRack rack;
    // No unit answers: the intermediate never learns the side chain and designs nothing.
    cCompressorIntermediate intermediate("Compressor, Input Channel 09 - Intermediate", "Compressor, Input Channel 09",
                                         nullptr);
    rack.System().DeliverAll();
    rack.Listen(intermediate, C::M_COMPRESSOR_SIDE_CHAIN_BAND_SET);
    rack.Post(intermediate, I::M_COMPRESSOR_SIDE_CHAIN_FREQ + 0, UWORDBytes(30000));
    rack.Post(intermediate, I::M_COMPRESSOR_SIDE_CHAIN_BYPASS_FRONT_END, {0});
    EXPECT_FALSE(intermediate.IsReady());
    EXPECT_TRUE(rack.Heard(C::M_COMPRESSOR_SIDE_CHAIN_BAND_SET).empty());
    EXPECT_EQ(intermediate.GetBand(0).mFrequency, 0);
    // The copies before any unit value: model 1, ratio 256, the high-pass and low-pass bands.
    EXPECT_EQ(intermediate.GetCopy(C::M_COMPRESSOR_TYPE - PARAMETER_BASE), COMPRESS_MANUAL_RMS);
    EXPECT_EQ(intermediate.GetCopy(C::M_COMPRESSOR_RATIO - PARAMETER_BASE), 256);
    EXPECT_EQ(intermediate.GetBand(0).mType, PEQ_HIGH_PASS);
    EXPECT_EQ(intermediate.GetBand(1).mType, PEQ_LOW_PASS);
}

} // namespace
