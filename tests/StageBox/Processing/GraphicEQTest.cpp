#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/Processing/GraphicEQDriver.h"
#include "StageBox/Core/Processing/GraphicEQUnit.h"
#include "StageBox/Core/Processing/GraphicEqIntermediate.h"
#include "tests/StageBox/Processing/ProcessingTestRack.h"
#include "tests/StageBox/Processing/TextbookFilters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <memory>
#include <optional>
#include <vector>

// The graphic EQ of a stereo mix: the combinational gain reduction, the words both legs write, the
// temporary bypass of a type change, the scene record and the intermediate's graph data.

namespace {

constexpr const char* kLeftName = "Graphic EQ, Stereo Group Channel 01 Left";
constexpr const char* kRightName = "Graphic EQ, Stereo Group Channel 01 Right";
constexpr const char* kIntermediateName = "Graphic EQ, Mix Channel 01 - Intermediate";

const double kBandFrequencies[kGraphicEQNumberOfBands] = {
    31.25,   39.37,   49.6,    62.5,    78.75,   99.2,    125.0,   157.49,  198.4,   250.0,
    314.98,  396.85,  500.0,   629.963, 793.702, 1000.0,  1260.0,  1587.0,  1999.0,  2519.0,
    3174.0,  3999.0,  5038.0,  6347.0,  7997.0,  10080.0, 12699.0, 16000.0};

// The gain in dB of the section the words b0, b1, b2, -a1, -a2 describe, at the frequency.
double ResponseDecibels(const ULONG words[5], double frequency)
{
    double c[5];
    for (int i = 0; i < 5; ++i)
        c[i] = double(SLONG(words[i])) / 268435456.0;
    const std::complex<double> z1 = std::polar(1.0, -2.0 * textbook::kPi * frequency / 96000.0);
    const std::complex<double> numerator = c[0] + c[1] * z1 + c[2] * z1 * z1;
    const std::complex<double> denominator = 1.0 - c[3] * z1 - c[4] * z1 * z1;
    return 20.0 * std::log10(std::abs(numerator / denominator));
}

class GraphicEQTest : public ::testing::Test
{
protected:
    GraphicEQTest() { Build(false); }

    void Build(bool loadDefaults)
    {
        for (UBYTE leg = 0; leg < 2; ++leg)
            mDrivers[leg] = std::make_unique<cGraphicEQDriver>(
                leg == 0 ? kLeftName : kRightName, &mRack.MixProc(), cFPGAMixProc::GetGEQCoeffBase(leg),
                cFPGAMixProc::GetGEQDryBypassParamAddress(leg), cFPGAMixProc::GetGEQWetBypassParamAddress(leg),
                mRack.Storage(), loadDefaults);
        mIntermediate = std::make_unique<cGraphicEqIntermediate>(kIntermediateName, kLeftName, kRightName);
        mRack.System().DeliverAll();
    }
    void TearDown()
    {
        mIntermediate.reset();
        mDrivers[1].reset();
        mDrivers[0].reset();
        mRack.System().DeliverAll();
    }

    cGraphicEQUnit& Unit(int leg = 0) { return *mDrivers[leg]->GetGraphicEQ(); }
    void SetFader(UBYTE band, double decibels)
    {
        mRack.Post(*mIntermediate, UWORD(cGraphicEqIntermediate::kFirstFaderMethod + band),
                   GainBytes(GAIN(std::lround(decibels * 256.0))));
    }
    void SetType(UBYTE type) { mRack.Post(*mIntermediate, cGraphicEqIntermediate::kTypeMethod, {type}); }
    std::optional<ULONG> Word(UWORD address) { return mRack.MixProc().GetLastCoefficientWord(address); }
    std::optional<ULONG> Wet(int leg = 0) { return Word(cFPGAMixProc::GetGEQWetBypassParamAddress(UBYTE(leg))); }
    std::optional<ULONG> Dry(int leg = 0) { return Word(cFPGAMixProc::GetGEQDryBypassParamAddress(UBYTE(leg))); }
    // What the processor holds for the band, back in the order b0, b1, b2, -a1, -a2 (low bits clear).
    std::vector<ULONG> ProcessorWords(int leg, UBYTE band)
    {
        const UWORD base = UWORD(cFPGAMixProc::GetGEQCoeffBase(UBYTE(leg)) + 5 * band);
        const int order[5] = {2, 1, 0, 4, 3};
        std::vector<ULONG> words(5);
        for (int i = 0; i < 5; ++i)
            words[order[i]] = Word(UWORD(base + i)).value_or(0xDEAD) & ~0xFu;
        return words;
    }
    static std::vector<ULONG> Cleared(const ULONG words[5])
    {
        std::vector<ULONG> cleared;
        for (int i = 0; i < 5; ++i)
            cleared.push_back(words[i] & ~0xFu);
        return cleared;
    }

    cProcessingTestRack mRack;
    std::unique_ptr<cGraphicEQDriver> mDrivers[2];
    std::unique_ptr<cGraphicEqIntermediate> mIntermediate;
};

TEST_F(GraphicEQTest, AFreshEQHoldsFlatConstantQBellsAndIsInTheSignal)
{
    const std::vector<ULONG> band0 = {0x10000008, 0xE001F4E7, 0x0FFE0F8C, 0x1FFE0B29, 0xF001F084};
    const std::vector<ULONG> band27 = {0x10000008, 0xF36F8CB3, 0x0920E6B2, 0x0C90735D, 0xF6DF195E};
    for (int leg = 0; leg < 2; ++leg) {
        SCOPED_TRACE(leg);
        const cGraphicEQUnit::sBand first = Unit(leg).GetBand(0);
        const cGraphicEQUnit::sBand last = Unit(leg).GetBand(27);
        EXPECT_EQ(std::vector<ULONG>(first.mWords, first.mWords + 5), band0);
        EXPECT_EQ(std::vector<ULONG>(last.mWords, last.mWords + 5), band27);
        EXPECT_EQ(first.mFader, 0x8000);
        for (UBYTE b = 0; b < kGraphicEQNumberOfBands; ++b)
            EXPECT_EQ(ProcessorWords(leg, b), Cleared(Unit(leg).GetBand(b).mWords)) << int(b);
        EXPECT_EQ(Dry(leg), 0u);
        EXPECT_EQ(Wet(leg), 0x10000000u);
        EXPECT_EQ(Unit(leg).GetType(), GEQ_CONSTANT_Q);
    }
    // The first word of each section carries the start flag.
    EXPECT_EQ(Word(cFPGAMixProc::GetGEQCoeffBase(0)), 0x0FFE0F81u);
    EXPECT_EQ(std::vector<ULONG>(mIntermediate->GetBand(27).mWords, mIntermediate->GetBand(27).mWords + 5), band27);
}

// One fader at +12 dB in the middle of the bands, every type: where the bands are designed, and
// that each bell's words give its design gain at its centre.
TEST_F(GraphicEQTest, OneBoostedFaderLowersItsNeighboursByType)
{
    struct sCase
    {
        UBYTE mType;
        // Design gains at distances 0, 1, 2, 3 (both sides alike).
        double mGains[4];
        double mTolerance;
    };
    const sCase cases[] = {
        {GEQ_CONSTANT_Q, {12.0, -0.57, -0.03, 0.0}, 0.01},
        {GEQ_DIGITAL, {12.6, -3.6, -1.2, -0.3}, 0.1},
        {GEQ_HYBRID, {12.04, -0.92, -0.02, 0.0}, 0.05},
    };
    const UBYTE centre = 15;
    SetFader(centre, 12.0);
    for (const sCase& c : cases) {
        SCOPED_TRACE(int(c.mType));
        SetType(c.mType);
        mRack.System().Tick();
        for (int d = 0; d < 4; ++d) {
            for (int side : {-1, 1}) {
                const UBYTE band = UBYTE(centre + side * d);
                EXPECT_NEAR(Unit().GetDesignGain(band), c.mGains[d], c.mTolerance) << int(band);
                const cGraphicEQUnit::sBand words = Unit().GetBand(band);
                EXPECT_NEAR(ResponseDecibels(words.mWords, kBandFrequencies[band]), Unit().GetDesignGain(band), 0.005)
                    << int(band);
                // The right leg takes the left leg's words through the intermediate.
                EXPECT_EQ(ProcessorWords(1, band), Cleared(words.mWords)) << int(band);
            }
        }
        EXPECT_EQ(Unit().GetDesignGain(0), 0.0f);
    }
    // Hybrid type: a band whose fader is cut is a constant-Q bell; a boosted one, and one at 0 dB
    // that the reduction lowered, are hybrid bells, whose words differ from a constant-Q bell's.
    SetFader(5, -6.0);
    mRack.System().Tick();
    for (UBYTE band : {UBYTE(5), centre, UBYTE(centre - 1)}) {
        ULONG constantQ[5];
        ASSERT_TRUE(GraphicEQBellWords(band, GEQ_BELL_CONSTANT_Q, Unit().GetDesignGain(band), constantQ));
        EXPECT_EQ(Unit().GetBand(band).mWords[0] == constantQ[0], band == 5) << int(band);
    }
}

TEST_F(GraphicEQTest, AllFadersUpTogetherAreEachLoweredByTheirNeighbours)
{
    for (UBYTE b = 0; b < kGraphicEQNumberOfBands; ++b)
        SetFader(b, 6.0);
    mRack.System().Tick();
    EXPECT_NEAR(Unit().GetDesignGain(0), 5.95, 0.02);
    EXPECT_NEAR(Unit().GetDesignGain(14), 5.66, 0.02);
    EXPECT_NEAR(Unit().GetDesignGain(27), 5.95, 0.05);
}

TEST_F(GraphicEQTest, ProportionalQErrorsStopGrowingAtTwelveDecibels)
{
    SetType(GEQ_PROPORTIONAL_Q);
    SetFader(10, 12.0);
    mRack.System().Tick();
    const float at12 = Unit().GetDesignGain(11);
    SetFader(10, 15.0);
    mRack.System().Tick();
    EXPECT_LT(at12, -0.1f);
    EXPECT_EQ(Unit().GetDesignGain(11), at12);
    EXPECT_NEAR(Unit().GetDesignGain(10), 15.0, 0.5);
}

TEST_F(GraphicEQTest, FaderMovesWithinATickCostOneRecalculationOfTheChangedBands)
{
    // With nothing to design the unit rests from the ticks; a fader move wakes it.
    mRack.System().Tick();
    EXPECT_TRUE(Unit().IsRestingFromTicks());
    mRack.MixProc().ClearCoefficientWrites();
    mRack.Listen(*mIntermediate, cGraphicEqIntermediate::kGraphDataMethod);
    // A fader set to the 0 dB it had rewrites its own band only, with the same words, and no graph
    // is redrawn.
    SetFader(3, 0.0);
    EXPECT_FALSE(Unit().IsRestingFromTicks());
    mRack.System().Tick();
    EXPECT_EQ(mRack.MixProc().GetCoefficientWrites().size(), 10u);
    EXPECT_TRUE(mRack.Heard(cGraphicEqIntermediate::kGraphDataMethod).empty());
    mRack.MixProc().ClearCoefficientWrites();

    SetFader(3, 4.0);
    SetFader(3, 6.0);
    SetFader(20, -6.0);
    EXPECT_TRUE(mRack.MixProc().GetCoefficientWrites().empty());
    mRack.System().Tick();
    // Both moved bands and the neighbours the reduction lowered, ten words each over the two legs.
    const size_t writes = mRack.MixProc().GetCoefficientWrites().size();
    EXPECT_EQ(writes % 10, 0u);
    EXPECT_GE(writes, 4u * 10);
    EXPECT_EQ(Unit().GetBand(3).mFader, GainToUWORD(6 * 256));
    EXPECT_EQ(Unit(1).GetBand(3).mFader, GainToUWORD(6 * 256));
    EXPECT_NEAR(ResponseDecibels(Unit(1).GetBand(3).mWords, kBandFrequencies[3]), 6.0, 0.05);
    EXPECT_EQ(mRack.Heard(cGraphicEqIntermediate::kGraphDataMethod).size(), writes / 10);

    // Nothing moved: the next tick designs nothing.
    mRack.MixProc().ClearCoefficientWrites();
    mRack.System().Tick();
    EXPECT_TRUE(mRack.MixProc().GetCoefficientWrites().empty());
    EXPECT_TRUE(Unit().IsRestingFromTicks());
}

TEST_F(GraphicEQTest, ATypeChangeHoldsTheEQOutUntilTheTenthTick)
{
    SetType(GEQ_DIGITAL);
    EXPECT_EQ(Wet(), 0u);
    EXPECT_EQ(Wet(1), 0u);
    mRack.System().Tick(9);
    EXPECT_TRUE(Unit().IsTemporarilyBypassed());
    EXPECT_FALSE(Unit().IsRestingFromTicks()) << "the count needs every tick";
    EXPECT_EQ(Wet(), 0u);
    mRack.System().Tick();
    EXPECT_FALSE(Unit().IsTemporarilyBypassed());
    EXPECT_TRUE(Unit().IsRestingFromTicks());
    EXPECT_EQ(Wet(), 0x10000000u);
    EXPECT_EQ(Wet(1), 0x10000000u);

    // Bypassed, a type change keeps the wet word where the bypass put it.
    mRack.Post(*mIntermediate, cGraphicEqIntermediate::kBypassMethod, {1});
    EXPECT_EQ(Dry(), 0x10000000u);
    EXPECT_EQ(Wet(), 0u);
    SetType(GEQ_HYBRID);
    EXPECT_FALSE(Unit().IsTemporarilyBypassed());
    EXPECT_EQ(Unit(1).GetType(), GEQ_HYBRID);
}

TEST_F(GraphicEQTest, BypassWritesTheDryWordBeforeTheWetOneAndUnbypassTheOtherWayRound)
{
    const UWORD dry = cFPGAMixProc::GetGEQDryBypassParamAddress(0);
    const UWORD wet = cFPGAMixProc::GetGEQWetBypassParamAddress(0);
    mRack.MixProc().ClearCoefficientWrites();
    mRack.Post(Unit(), cGraphicEQUnit::kBypassMethod, {1});
    mRack.Post(Unit(), cGraphicEQUnit::kBypassMethod, {0});
    const std::vector<cFPGAAudioProc::sCoefficientWrite> expected = {
        {dry, 0x10000000}, {wet, 0}, {dry, 0}, {wet, 0x10000000}};
    std::vector<cFPGAAudioProc::sCoefficientWrite> left;
    for (const cFPGAAudioProc::sCoefficientWrite& write : mRack.MixProc().GetCoefficientWrites())
        if (write.mAddress == dry || write.mAddress == wet)
            left.push_back(write);
    EXPECT_EQ(left, expected);
}

TEST_F(GraphicEQTest, TheSceneRecordRoundTripsAndAppliesItsWordsWithoutRedesigning)
{
    SetFader(8, 9.0);
    mRack.System().Tick();
    const std::pair<UWORD, std::vector<UBYTE>> record = mRack.Request(Unit(), M_ALL_GET_CURRENT_STORE);
    ASSERT_EQ(record.first, M_REPLY_OK);
    ASSERT_EQ(record.second.size(), 619u);
    EXPECT_EQ(record.second[0], 1);

    Unit().LoadDefaults(false);
    EXPECT_EQ(Unit().GetBand(8).mFader, 0x8000);

    // A record whose band 8 words are odd ones: they are written as they are.
    std::vector<UBYTE> odd = record.second;
    for (int i = 0; i < 4; ++i)
        odd[1 + 22 * 8 + 2 + i] = UBYTE(0x11 * (i + 1));
    odd[618] = GEQ_DIGITAL;
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, odd);
    EXPECT_EQ(Unit().GetBand(8).mWords[0], 0x11223344u);
    EXPECT_EQ(Word(cFPGAMixProc::GetGEQCoeffBase(0) + 5 * 8 + 2), 0x11223340u);
    EXPECT_EQ(Unit().GetType(), GEQ_DIGITAL);
    EXPECT_TRUE(Unit().IsTemporarilyBypassed());
    mRack.System().Tick();
    EXPECT_EQ(Unit().GetBand(8).mWords[0], 0x11223344u);
    // The intermediate and the right leg follow.
    EXPECT_EQ(mIntermediate->GetBand(8).mWords[0], 0x11223344u);
    EXPECT_EQ(Unit(1).GetBand(8).mWords[0], 0x11223344u);

    const std::pair<UWORD, std::vector<UBYTE>> again = mRack.Request(Unit(), M_ALL_GET_CURRENT_STORE);
    EXPECT_EQ(again.second, odd);
}

TEST_F(GraphicEQTest, RecordsAndMessagesShorterThanTheirLayoutAreRefusedWhole)
{
    const std::vector<UBYTE> record = mRack.Request(Unit(), M_ALL_GET_CURRENT_STORE).second;
    std::vector<UBYTE> changed = record;
    changed[617] = 1;
    std::vector<UBYTE> wrongVersion = changed;
    wrongVersion[0] = 2;
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, wrongVersion);
    EXPECT_TRUE(mRack.HasError("Version number mismatch"));
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, std::vector<UBYTE>(changed.begin(), changed.end() - 1));
    mRack.Post(Unit(), cGraphicEQUnit::kSettingsMethod, std::vector<UBYTE>(617, 1));
    mRack.Post(Unit(), UWORD(cGraphicEQUnit::kFirstBandRelayMethod + 2), std::vector<UBYTE>(21, 1));
    mRack.Post(Unit(), UWORD(cGraphicEQUnit::kFirstFaderMethod + 2), {0x90});
    mRack.Post(*mIntermediate, cGraphicEqIntermediate::kGraphDataMethod, std::vector<UBYTE>(20, 1));
    mRack.Post(*mIntermediate, cGraphicEqIntermediate::kGraphDataMethod, std::vector<UBYTE>(21, 28));
    mRack.System().Tick();
    EXPECT_FALSE(Unit().GetBypass());
    EXPECT_EQ(Unit().GetBand(2).mFader, 0x8000);
    EXPECT_EQ(mRack.Request(Unit(), M_ALL_GET_CURRENT_STORE).second, record);
    EXPECT_EQ(mIntermediate->GetBand(0).mWords[0], 0x10000008u);

    // A type no front end offers is kept, and designed as constant Q.
    SetType(9);
    SetFader(10, 12.0);
    mRack.System().Tick();
    // Every band is designed as constant Q, and each says so.
    EXPECT_EQ(mRack.System().Log().CountErrorsExactly("Unhandled GEQType(9)"), 28);
    EXPECT_NEAR(Unit().GetDesignGain(11), -0.57, 0.01);
}

TEST_F(GraphicEQTest, DefaultsOnRequestKeepTheTypeAndResetTheRest)
{
    SetType(GEQ_HYBRID);
    SetFader(4, -5.0);
    mRack.Post(Unit(), cGraphicEQUnit::kBypassMethod, {1});
    mRack.System().Tick();
    mRack.Request(Unit(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE);
    EXPECT_EQ(Unit().GetType(), GEQ_HYBRID);
    EXPECT_FALSE(Unit().GetBypass());
    EXPECT_EQ(Unit().GetBand(4).mFader, 0x8000);
    ULONG flat[5];
    cGraphicEQUnit::DefaultWords(4, flat);
    EXPECT_EQ(ProcessorWords(0, 4), Cleared(flat));
    EXPECT_EQ(ProcessorWords(1, 4), Cleared(flat));

    mDrivers[0]->Reset();
    EXPECT_EQ(Unit().GetType(), GEQ_CONSTANT_Q);
    EXPECT_TRUE(Unit().IsTemporarilyBypassed());
}

// Coming back online the hardware has lost its words: the unit writes them all and its bypass.
TEST_F(GraphicEQTest, ComingBackOnlineRewritesEveryBandAndTheBypass)
{
    SetFader(12, 7.0);
    mRack.Post(Unit(), cGraphicEQUnit::kBypassMethod, {1});
    mRack.System().Tick();
    mDrivers[0]->SetOffline(true);
    mRack.MixProc().ClearCoefficientWrites();
    mDrivers[0]->SetOffline(false);
    const std::vector<cFPGAAudioProc::sCoefficientWrite>& writes = mRack.MixProc().GetCoefficientWrites();
    ASSERT_EQ(writes.size(), 28u * 5 + 2);
    EXPECT_EQ(writes[28 * 5].mAddress, cFPGAMixProc::GetGEQDryBypassParamAddress(0));
    EXPECT_EQ(writes[28 * 5].mWord, 0x10000000u);
    EXPECT_EQ(ProcessorWords(0, 12), Cleared(Unit().GetBand(12).mWords));
}

// Words kept in storage over a restart are written back; a type change or a fader moved back to
// 0 dB afterwards redesigns the band even though this run never designed it.
TEST_F(GraphicEQTest, ARestartKeepsTheWordsAndALaterMoveRedesignsThem)
{
    SetFader(6, 10.0);
    mRack.System().Tick();
    const cGraphicEQUnit::sBand boosted = Unit().GetBand(6);
    TearDown();
    mRack.ReopenStorage();
    mRack.MixProc().ClearCoefficientWrites();
    Build(false);
    EXPECT_EQ(Unit().GetBand(6).mWords[0], boosted.mWords[0]);
    EXPECT_EQ(ProcessorWords(0, 6), Cleared(boosted.mWords));
    EXPECT_EQ(mIntermediate->GetBand(6).mFader, boosted.mFader);

    // A type change reshapes the kept words too.
    SetType(GEQ_PROPORTIONAL_Q);
    mRack.System().Tick();
    EXPECT_NE(Unit().GetBand(6).mWords[1], boosted.mWords[1]);
    EXPECT_NEAR(ResponseDecibels(Unit(1).GetBand(6).mWords, kBandFrequencies[6]), 10.0, 0.5);

    SetFader(6, 0.0);
    mRack.System().Tick();
    ULONG flat[5];
    ASSERT_TRUE(GraphicEQBellWords(6, GEQ_BELL_PROPORTIONAL_Q, 0.0f, flat));
    EXPECT_EQ(ProcessorWords(0, 6), Cleared(flat));
    EXPECT_EQ(ProcessorWords(1, 6), Cleared(flat));
}

TEST_F(GraphicEQTest, TheIntermediateAnswersGraphsAndPassesOnOnlyRealChanges)
{
    mRack.Listen(*mIntermediate, cGraphicEqIntermediate::kGraphDataMethod, true);
    EXPECT_EQ(mRack.Heard(cGraphicEqIntermediate::kGraphDataMethod).size(), 28u);
    EXPECT_EQ(mRack.Heard(cGraphicEqIntermediate::kGraphDataMethod)[27][0], 27);
    mRack.ClearHeard();
    mRack.Listen(*mIntermediate, cGraphicEqIntermediate::kGraphInvalidateMethod);
    mRack.Listen(*mIntermediate, cGraphicEqIntermediate::kTypeMethod);

    // A settings message that changes only the type: the type, no redraw.
    std::vector<UBYTE> payload = mRack.Request(Unit(), M_ALL_GET_CURRENT_STORE).second;
    std::vector<UBYTE> set = {0, GEQ_PROPORTIONAL_Q};
    set.insert(set.end(), payload.begin() + 1, payload.begin() + 617);
    mRack.Post(Unit(), cGraphicEQUnit::kSettingsMethod, set);
    EXPECT_EQ(mRack.Heard(cGraphicEqIntermediate::kTypeMethod).size(), 1u);
    EXPECT_TRUE(mRack.Heard(cGraphicEqIntermediate::kGraphInvalidateMethod).empty());

    // Band data equal to what the intermediate holds goes no further.
    std::vector<UBYTE> same(21);
    same[0] = 5;
    const cGraphicEQUnit::sBand band5 = mIntermediate->GetBand(5);
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < 4; ++k)
            same[1 + 4 * i + k] = UBYTE(band5.mWords[i] >> (24 - 8 * k));
    mRack.Post(*mIntermediate, cGraphicEqIntermediate::kGraphDataMethod, same);
    EXPECT_TRUE(mRack.Heard(cGraphicEqIntermediate::kGraphDataMethod).empty());
    same[1] ^= 0x01;
    mRack.Post(*mIntermediate, cGraphicEqIntermediate::kGraphDataMethod, same);
    EXPECT_EQ(mRack.Heard(cGraphicEqIntermediate::kGraphDataMethod).size(), 1u);
    EXPECT_EQ(mRack.Heard(cGraphicEqIntermediate::kGraphInvalidateMethod).size(), 1u);
}

} // namespace
