#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/Processing/HighPassFilter.h"
#include "StageBox/Core/Processing/HighPassFilterDriver.h"
#include "StageBox/Core/Processing/HighPassFilterIntermediate.h"
#include "tests/StageBox/Processing/ProcessingTestRack.h"
#include "tests/StageBox/Processing/TextbookFilters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

// The input high-pass filter: its four types, the bypass flag and the pair.

namespace {

// A section's textbook words b0, b1, b2, -a1, -a2 in the processor's order b2, b1, b0, -a2, -a1.
std::vector<ULONG> ProcessorOrder(const std::vector<ULONG>& w)
{
    return {w[2], w[1], w[0], w[4], w[3]};
}

class HighPassFilterTest : public ::testing::Test
{
protected:
    HighPassFilterTest()
    {
        for (UBYTE c = 0; c < 2; ++c)
            mDrivers[c] = std::make_unique<cHighPassFilterDriver>(
                c == 0 ? "Highpass Filter Input Channel 01" : "Highpass Filter Input Channel 02", mRack.Storage(),
                &mRack.InputProc(), cFPGAInputProc::GetHPFCoeffBase(c), cFPGAInputProc::GetInputFlagAddressList(), c);
        mIntermediate = std::make_unique<cHighPassFilterIntermediate>(
            "Highpass Filter Input Channel 01 - Intermediate", "Highpass Filter Input Channel 01",
            "Highpass Filter Input Channel 02", 1.0);
        mRack.System().DeliverAll();
    }
    cHighPassFilter& Unit(int c = 0) { return *mDrivers[c]->GetHighPassFilter(); }
    std::vector<ULONG> Section(int c, int section)
    {
        const cHighPassFilter::sSettings settings = Unit(c).GetSettings();
        return std::vector<ULONG>(settings.mWords + 5 * section, settings.mWords + 5 * section + 5);
    }
    void ExpectWords(const std::vector<ULONG>& expected, const std::vector<ULONG>& actual)
    {
        ASSERT_EQ(expected.size(), actual.size());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(double(SLONG(expected[i])), double(SLONG(actual[i])), 4.0) << i;
    }
    void SetFrequency(double hz)
    {
        mRack.Post(*mIntermediate, cHighPassFilterIntermediate::kFrequencyMethod, UWORDBytes(FreqToUWORD(hz)));
    }

    cProcessingTestRack mRack;
    std::unique_ptr<cHighPassFilterDriver> mDrivers[2];
    std::unique_ptr<cHighPassFilterIntermediate> mIntermediate;
};

TEST_F(HighPassFilterTest, AFreshFilterIsABypassedTwelveDecibelButterworthAtOneHundredHertz)
{
    const cHighPassFilter::sSettings settings = Unit().GetSettings();
    EXPECT_EQ(settings.mFrequency, 21398);
    EXPECT_EQ(settings.mType, HPT_BUTTERWORTH_12DB);
    EXPECT_EQ(settings.mBypass, 1);
    ExpectWords(ProcessorOrder(textbook::PassWords(true, 0.707106781187, 100.0)), Section(0, 0));
    EXPECT_EQ(Section(0, 1)[2], 0x10000008u);
    EXPECT_EQ(mRack.InputProc().GetLastFlagWord(0), 1u);
    EXPECT_EQ(mRack.InputProc().GetLastCoefficientWord(UWORD(cFPGAInputProc::GetHPFCoeffBase(0) + 7)), 0x10000000u);
    // The intermediate learned the unit's settings from the synchronised link.
    EXPECT_EQ(mIntermediate->GetFrequency(), 21398);
    EXPECT_TRUE(mIntermediate->GetBypass());
}

TEST_F(HighPassFilterTest, EachTypeDesignsItsTwoSections)
{
    const double f = UWORDToFreq(FreqToUWORD(1000.0));
    const double pi = textbook::kPi;
    struct sCase
    {
        UBYTE mType;
        std::vector<ULONG> mFirst;
        std::vector<ULONG> mSecond;
    };
    const sCase cases[] = {
        {HPT_BUTTERWORTH_18DB, textbook::FirstOrderHighPassWords(f), textbook::PassWords(true, 1.0, f)},
        {HPT_BUTTERWORTH_24DB, textbook::PassWords(true, 1.0 / (2.0 * std::cos(pi / 8.0)), f),
         textbook::PassWords(true, 1.0 / (2.0 * std::cos(3.0 * pi / 8.0)), f)},
        // About 756 Hz and 691 Hz.
        {HPT_BESSEL_18DB, textbook::FirstOrderHighPassWords(f / 1.32267579991),
         textbook::PassWords(true, 0.691046625825, f / 1.44761713315)},
    };
    SetFrequency(1000.0);
    for (const sCase& c : cases) {
        SCOPED_TRACE(int(c.mType));
        mRack.Post(*mIntermediate, cHighPassFilterIntermediate::kTypeMethod, {c.mType});
        for (int channel = 0; channel < 2; ++channel) {
            EXPECT_EQ(Unit(channel).GetSettings().mType, c.mType);
            ExpectWords(ProcessorOrder(c.mFirst), Section(channel, 0));
            ExpectWords(ProcessorOrder(c.mSecond), Section(channel, 1));
        }
    }
    EXPECT_NEAR(1000.0 / 1.32267579991, 756.0, 0.1);
    EXPECT_NEAR(1000.0 / 1.44761713315, 691.0, 0.25);
}

TEST_F(HighPassFilterTest, AnUnknownTypeIsRefusedAndTheFilterKeepsItsType)
{
    mRack.Post(*mIntermediate, cHighPassFilterIntermediate::kTypeMethod, {HPT_BUTTERWORTH_24DB});
    mRack.Post(*mIntermediate, cHighPassFilterIntermediate::kTypeMethod, {4});
    EXPECT_TRUE(mRack.HasError("Unknown filter type!!"));
    EXPECT_EQ(mIntermediate->GetType(), HPT_BUTTERWORTH_24DB);
    EXPECT_EQ(Unit().GetSettings().mType, HPT_BUTTERWORTH_24DB);
}

TEST_F(HighPassFilterTest, ABypassChangeKeepsTheWordsAndMovesOnlyTheFlag)
{
    SetFrequency(120.0);
    const std::vector<ULONG> before = Section(1, 0);
    mRack.Post(*mIntermediate, cHighPassFilterIntermediate::kBypassMethod, {0});
    EXPECT_EQ(Section(1, 0), before);
    EXPECT_EQ(Unit(1).GetSettings().mBypass, 0);
    EXPECT_EQ(mRack.InputProc().GetLastFlagWord(0), 0u);
    EXPECT_EQ(mRack.InputProc().GetLastFlagWord(1), 0u);
}

TEST_F(HighPassFilterTest, ARecordDifferingOnlyInBypassRewritesEveryWord)
{
    const std::vector<UBYTE> record = mRack.Request(Unit(), M_ALL_GET_CURRENT_STORE).second;
    ASSERT_EQ(record.size(), 45u);
    mRack.InputProc().ClearCoefficientWrites();
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, record);
    EXPECT_TRUE(mRack.InputProc().GetCoefficientWrites().empty());

    std::vector<UBYTE> unbypassed = record;
    unbypassed[44] = 0;
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, unbypassed);
    // Channel 1 follows through the intermediate; channel 0 itself rewrote all ten words.
    const UWORD base = cFPGAInputProc::GetHPFCoeffBase(0);
    size_t ownWrites = 0;
    for (const auto& write : mRack.InputProc().GetCoefficientWrites())
        ownWrites += write.mAddress >= base && write.mAddress < base + 10 ? 1 : 0;
    EXPECT_EQ(ownWrites, 10u);
    EXPECT_EQ(mRack.InputProc().GetLastFlagWord(0), 0u);

    std::vector<UBYTE> shortRecord = record;
    shortRecord.pop_back();
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, shortRecord);
    EXPECT_EQ(Unit().GetSettings().mBypass, 0);
    std::vector<UBYTE> otherVersion = record;
    otherVersion[0] = 2;
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, otherVersion);
    EXPECT_TRUE(mRack.HasError("Unknown version"));
    EXPECT_EQ(Unit().GetSettings().mBypass, 0);
}

} // namespace
