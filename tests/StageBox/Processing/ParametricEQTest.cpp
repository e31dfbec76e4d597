#include "QRVCommon/BiquadFunctions.h"
#include "StageBox/Core/Processing/ParametricEQ.h"
#include "StageBox/Core/Processing/ParametricEQDriver.h"
#include "tests/StageBox/Processing/ProcessingTestRack.h"
#include "tests/StageBox/Processing/TextbookFilters.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

// The parametric EQ unit and its driver: defaults, band and parametric sets, the record.

namespace {

void PutULONG(std::vector<UBYTE>& bytes, ULONG value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(UBYTE(value >> shift));
}

void PutUWORD(std::vector<UBYTE>& bytes, UWORD value)
{
    bytes.push_back(UBYTE(value >> 8));
    bytes.push_back(UBYTE(value));
}

std::vector<UBYTE> BandBlock(ULONG firstWord, GAIN gain, UWORD frequency, UBYTE type, UBYTE bypass = 0)
{
    std::vector<UBYTE> bytes;
    for (ULONG i = 0; i < 5; ++i)
        PutULONG(bytes, firstWord + 0x100 * i);
    PutUWORD(bytes, UWORD(gain));
    PutUWORD(bytes, frequency);
    PutUWORD(bytes, 768);
    bytes.push_back(type);
    bytes.push_back(0);
    bytes.push_back(bypass);
    return bytes;
}

std::vector<UBYTE> BandSet(UBYTE band, ULONG firstWord)
{
    std::vector<UBYTE> bytes{band};
    const std::vector<UBYTE> block = BandBlock(firstWord, 512, 30000, PEQ_BELL);
    bytes.insert(bytes.end(), block.begin(), block.end());
    bytes.push_back(0);
    return bytes;
}

std::vector<UBYTE> Record(UBYTE version, UBYTE bands, ULONG firstWord, UBYTE bypass)
{
    std::vector<UBYTE> bytes{version};
    for (UBYTE b = 0; b < bands; ++b) {
        const std::vector<UBYTE> block = BandBlock(firstWord + 0x10000 * b, GAIN(-256 * b), UWORD(20000 + b), PEQ_BELL);
        bytes.insert(bytes.end(), block.begin(), block.end());
    }
    bytes.push_back(bypass);
    return bytes;
}

class ParametricEQTest : public ::testing::Test
{
protected:
    void Build(const char* name, const sParametricEQSetup& setup)
    {
        mDriver.reset();
        mDriver = std::make_unique<cParametricEQDriver>(name, mRack.Storage(), setup);
        mRack.System().DeliverAll();
    }
    void BuildInputEQ()
    {
        sParametricEQSetup setup;
        setup.mFPGA = &mRack.InputProc();
        setup.mCoefficientBase = cFPGAInputProc::GetPEQCoeffBase(2);
        Build("Parametric EQ, Input Channel 03", setup);
    }
    cParametricEQ& Unit() { return *mDriver->GetParametricEQ(); }
    std::vector<ULONG> Section(UWORD address)
    {
        std::vector<ULONG> words;
        for (UWORD i = 0; i < 5; ++i)
            words.push_back(*mRack.InputProc().GetLastCoefficientWord(UWORD(address + i)));
        return words;
    }

    cProcessingTestRack mRack;
    std::unique_ptr<cParametricEQDriver> mDriver;
};

TEST_F(ParametricEQTest, AFreshInputEQIsFlatUnbypassedBellsAtItsDefaultFrequencies)
{
    BuildInputEQ();
    EXPECT_FALSE(Unit().GetBypass());
    const UWORD frequencies[] = {18327, 26007, 42798, 52014};
    for (UBYTE b = 0; b < 4; ++b) {
        const cParametricEQ::sBand band = Unit().GetBand(b);
        EXPECT_EQ(band.mType, PEQ_BELL);
        EXPECT_EQ(band.mFrequency, frequencies[b]);
        EXPECT_EQ(band.mQ, 2688);
        EXPECT_EQ(band.mGain, 0);
        // Flat: b0 is unity; written in the processor's order b2, b1, b0, -a2, -a1.
        EXPECT_EQ(band.mWords[0], 0x10000008u);
        const std::vector<ULONG> section = Section(UWORD(cFPGAInputProc::GetPEQCoeffBase(2) + 5 * b));
        EXPECT_EQ(section[2], 0x10000000u);
        EXPECT_EQ(section[0], (band.mWords[2] & ~0xFu) | 1u);
        EXPECT_EQ(section[4], band.mWords[3] & ~0xFu);
    }
}

TEST_F(ParametricEQTest, AFreshLowPassFilterIsATenKilohertzLowPassAndBypassed)
{
    sParametricEQSetup setup;
    setup.mNumberOfBands = 1;
    setup.mFPGA = &mRack.InputProc();
    setup.mCoefficientBase = cFPGAInputProc::GetLPFCoeffBase(5);
    setup.mLowPassMode = true;
    setup.mFlags = cFPGAInputProc::GetInputFlagAddressList();
    setup.mChannel = 5;
    Build("Lowpass Filter Input Channel 06", setup);
    EXPECT_TRUE(Unit().GetBypass());
    EXPECT_EQ(Unit().GetBand(0).mType, PEQ_LOW_PASS);
    const std::vector<ULONG> expected = textbook::PassWords(false, 0.707106781187, 10000.0);
    const cParametricEQ::sBand band = Unit().GetBand(0);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(double(SLONG(band.mWords[i])), double(SLONG(expected[size_t(i)])), 2.0) << i;
    EXPECT_EQ(mRack.InputProc().GetLastFlagWord(5), 2u);
}

TEST_F(ParametricEQTest, OneBlocksOfOneAndTwoBandsStartBypassed)
{
    sParametricEQSetup setup;
    setup.mFPGA = &mRack.InputProc();
    setup.mNumberOfBands = 2;
    Build("SCF Gate, Input Channel 01", setup);
    EXPECT_TRUE(Unit().GetBypass());
    EXPECT_EQ(Unit().GetBand(0).mType, PEQ_HIGH_PASS);
    EXPECT_EQ(Unit().GetBand(1).mFrequency, 56622);
}

TEST_F(ParametricEQTest, DesignedDSPWordsTakeNoOffsetDefaultsDoAndTheMailboxAddressComesLast)
{
    sParametricEQSetup setup;
    setup.mNumberOfBands = 4;
    setup.mDivisor = 8;
    setup.mPeriod = 1.0 / 48000.0;
    setup.mRate = 48000.0;
    setup.mScale = cParametricEQ::kDSPScale;
    setup.mCoefficientBase = 2644;
    setup.mDSP = &mRack.MonitorDSP(0);
    setup.mDSPMailbox = 2816;
    Build("Parametric EQ, FX Return Right 01", setup);
    EXPECT_EQ(cParametricEQ::CoefficientToWord(1.0, cParametricEQ::kDSPScale), 8388607u);
    EXPECT_EQ(cParametricEQ::CoefficientToWord(1.0, cParametricEQ::kFPGAScale), 0x10000008u);
    const std::vector<cDSPM5637x::sMemoryWrite>& writes = mRack.MonitorDSP(0).GetXMemWrites();
    ASSERT_EQ(writes.size(), 24u);
    EXPECT_EQ(writes[4], (cDSPM5637x::sMemoryWrite{2821, 8388607u / 8 + 8})) << "a default word is rounded";
    ULONG words[5];
    cParametricEQ::DefaultCoefficientsToWords({1.0, -1.0, 0.5, 0.0, 0.0}, cParametricEQ::kDSPScale, words);
    EXPECT_EQ(words[0], 0x7FFFFFu) << "unity stays full scale";
    EXPECT_EQ(words[1], ULONG(-8388607 + 8));
    EXPECT_EQ(words[2], 4194303u + 8);
    EXPECT_EQ(writes[5], (cDSPM5637x::sMemoryWrite{2816, 2644}));
    EXPECT_EQ(writes[23], (cDSPM5637x::sMemoryWrite{2816, 2644 + 15}));
}

// A degenerate section's coefficient that is no number becomes 0 (plus the FPGA's rounding
// offset), with a trace; one past the word's range is held at its end.
TEST(ParametricEQWords, ACoefficientThatIsNoNumberGivesWordZero)
{
    struct sCase
    {
        double mCoefficient;
        ULONG mScale;
        ULONG mWord;
        int mTraces;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const sCase cases[] = {
        {nan, cParametricEQ::kDSPScale, 0u, 1},
        {infinity, cParametricEQ::kDSPScale, 0u, 1},
        {-infinity, cParametricEQ::kDSPScale, 0u, 1},
        {nan, cParametricEQ::kFPGAScale, 8u, 1},
        {-infinity, cParametricEQ::kFPGAScale, 8u, 1},
        {1e12, cParametricEQ::kDSPScale, 0x7FFFFFFFu, 0},
        {-1e12, cParametricEQ::kDSPScale, 0x80000000u, 0},
    };
    for (const sCase& c : cases) {
        cRecordingEventLogger logger;
        EXPECT_EQ(cParametricEQ::CoefficientToWord(c.mCoefficient, c.mScale), c.mWord) << c.mCoefficient;
        EXPECT_EQ(logger.CountErrors("Coefficient is not a number"), c.mTraces) << c.mCoefficient;
    }
    ULONG words[5];
    cParametricEQ::CoefficientsToWords({nan, 0.5, nan, 0.0, 0.0}, cParametricEQ::kDSPScale, words);
    EXPECT_EQ(words[0], 0u);
    EXPECT_EQ(words[1], 4194303u) << "the others as designed";
    EXPECT_EQ(words[2], 0u);
}

TEST_F(ParametricEQTest, ABandSetIsStoredWrittenAndPassedOnAndABandBeyondTheLastRefused)
{
    BuildInputEQ();
    mRack.Listen(Unit(), cParametricEQ::kBandSetMethod);
    mRack.Post(Unit(), cParametricEQ::kBandSetMethod, BandSet(3, 0x01234560));
    EXPECT_EQ(Unit().GetBand(3).mGain, 512);
    EXPECT_EQ(Unit().GetBand(3).mWords[4], 0x01234960u);
    EXPECT_EQ(Section(UWORD(cFPGAInputProc::GetPEQCoeffBase(2) + 15))[0], 0x01234761u);
    EXPECT_EQ(mRack.Heard(cParametricEQ::kBandSetMethod).size(), 1u);

    const size_t writes = mRack.InputProc().GetCoefficientWrites().size();
    mRack.Post(Unit(), cParametricEQ::kBandSetMethod, BandSet(4, 0x01234560));
    EXPECT_TRUE(mRack.HasError("Parametric EQ Band number out-of-range = 4"));
    std::vector<UBYTE> shortSet = BandSet(0, 0x01234560);
    shortSet.resize(29);
    mRack.Post(Unit(), cParametricEQ::kBandSetMethod, shortSet);
    EXPECT_EQ(mRack.InputProc().GetCoefficientWrites().size(), writes);
    EXPECT_EQ(mRack.Heard(cParametricEQ::kBandSetMethod).size(), 1u);
}

TEST_F(ParametricEQTest, RecordsOfBothVersionsApplyAndAnEqualRecordWritesNothing)
{
    BuildInputEQ();
    mRack.Listen(Unit(), cParametricEQ::kParametricSetMethod);
    for (UBYTE version : {UBYTE(1), UBYTE(2)}) {
        const std::vector<UBYTE> record = Record(version, 4, 0x00100000 * version, 1);
        mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, record);
        EXPECT_TRUE(Unit().GetBypass());
        EXPECT_EQ(Unit().GetBand(2).mWords[0], 0x00100000u * version + 0x20000u);
        std::vector<UBYTE> stored = record;
        stored[0] = 2;
        EXPECT_EQ(mRack.Request(Unit(), M_ALL_GET_CURRENT_STORE).second, stored);
    }
    EXPECT_EQ(mRack.Heard(cParametricEQ::kParametricSetMethod).size(), 2u);

    const size_t writes = mRack.InputProc().GetCoefficientWrites().size();
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, Record(2, 4, 0x00200000, 1));
    EXPECT_EQ(mRack.InputProc().GetCoefficientWrites().size(), writes);
    EXPECT_EQ(mRack.Heard(cParametricEQ::kParametricSetMethod).size(), 2u);

    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, Record(3, 4, 0x00500000, 0));
    EXPECT_TRUE(mRack.HasError("PEQ - Mismatch version numbers"));
    std::vector<UBYTE> shortRecord = Record(2, 4, 0x00500000, 0);
    shortRecord.pop_back();
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, shortRecord);
    EXPECT_TRUE(Unit().GetBypass());
    EXPECT_EQ(Unit().GetBand(0).mWords[0], 0x00200000u);
}

TEST_F(ParametricEQTest, BandPassIsPassedOnButNeverKept)
{
    BuildInputEQ();
    mRack.Listen(Unit(), cParametricEQ::kBandPassMethod);
    mRack.Post(Unit(), cParametricEQ::kBandPassMethod, {1});
    mRack.Post(Unit(), cParametricEQ::kBandPassFrequencyMethod, UWORDBytes(40000));
    EXPECT_EQ(mRack.Heard(cParametricEQ::kBandPassMethod).size(), 1u);

    std::vector<UBYTE> set;
    for (UBYTE b = 0; b < 4; ++b) {
        const std::vector<UBYTE> block = BandBlock(0x00300000, 0, 20000, PEQ_HIGH_SHELF);
        set.insert(set.end(), block.begin(), block.end());
    }
    set.insert(set.end(), {1, 1, 0x9C, 0x40});
    mRack.Post(Unit(), cParametricEQ::kParametricSetMethod, set);
    EXPECT_TRUE(Unit().GetBypass());
    EXPECT_EQ(Unit().GetBand(3).mType, PEQ_HIGH_SHELF);
    mRack.Listen(Unit(), cParametricEQ::kBandPassFrequencyMethod, true);
    EXPECT_EQ(mRack.Heard(cParametricEQ::kBandPassFrequencyMethod).back(), UWORDBytes(26007));
}

} // namespace
