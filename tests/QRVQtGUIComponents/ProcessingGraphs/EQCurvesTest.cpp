#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/ProcessingGraphs/HPFBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/LPFBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PEQBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PEQGraph.h"
#include "QRVQtGUIComponents/ProcessingGraphs/internal/SPlaneResponse.h"
#include "tests/QtGUIComponents/KVNetDrivers/DriverTestSystem.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <set>
#include <thread>

namespace {

constexpr int kColumns = 748;
// The column whose angular frequency the graph computes from exactly this wire value.
constexpr int kMiddleColumn = 374;
constexpr double kHalfPowerDB = -3.010299956639812;

UWORD ColumnFreq(const cPEQGraph& graph, int column)
{
    return UWORD(graph.LowestFreqValue() + (graph.HighestFreqValue() - graph.LowestFreqValue()) * column / graph.Width());
}

} // namespace

// Curves without a widget: the mappings come from the graph alone.
class EQCurvesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mGraph.SetGainRange(-20, 20);
        mGraph.Resize(QSize(kColumns, 334));
        mCentre = ColumnFreq(mGraph, kMiddleColumn);
    }
    template <typename tCurve>
    void Compute(tCurve& curve)
    {
        curve.SetPixelWidth(&mGraph);
        curve.UpdateSPlaneCalculation(&mGraph);
    }
    std::vector<double> BandCurve(UBYTE type, GAIN gain, UWORD width = 0x0800)
    {
        cPEQBand band(nullptr);
        const UBYTE types[] = {type};
        band.SetAvailableEQTypes(1, types);
        band.SetFrequencyValue(mCentre);
        band.SetGainValue(gain);
        band.SetWidthValue(width);
        Compute(band);
        return band.CurveDB();
    }

    cPEQGraph mGraph;
    UWORD mCentre = 0;
};


TEST_F(EQCurvesTest, GraphAxesFollowTheWireScale)
{
    cPEQGraph fresh;
    EXPECT_EQ(fresh.LowestFreqValue(), 10699);  // 20 Hz
    EXPECT_EQ(fresh.HighestFreqValue(), 56621); // 20 kHz, truncated
    EXPECT_DOUBLE_EQ(mGraph.PixelsPerDB(), 334 / 40.0);
    EXPECT_FLOAT_EQ(mGraph.GetGraphPosFromFreq(mGraph.LowestFreqValue()), 0.0f);
    EXPECT_FLOAT_EQ(mGraph.GetGraphPosFromFreq(mGraph.HighestFreqValue()), float(kColumns));
    EXPECT_FLOAT_EQ(mGraph.YOrigin(), float(20 * 334 / 40.0));
    EXPECT_NEAR(mGraph.GetGainFromGraphPos(UWORD(mGraph.YOrigin())), 0.0, 1e-9);
    EXPECT_NEAR(mGraph.AngularFrequencies()[0], 2 * 3.141592654 * UWORDToFreq(10699), 1e-9);

    // The same width with a new height changes nothing: the curves follow the width only.
    mGraph.Resize(QSize(kColumns, 100));
    EXPECT_EQ(mGraph.Height(), 334);
    EXPECT_DOUBLE_EQ(mGraph.PixelsPerDB(), 334 / 40.0);
}

TEST_F(EQCurvesTest, ReversedFrequencyRangeIsRefused)
{
    cDriverTestSystem system;
    mGraph.SetFreqRange(40000, 20000);
    mGraph.SetFreqRange(30000, 30000);
    EXPECT_EQ(system.Log().CountErrors("frequency range"), 2);
    EXPECT_EQ(mGraph.LowestFreqValue(), 10699);
    EXPECT_TRUE(std::isfinite(mGraph.GetGraphPosFromFreq(30000)));
}

// A driver maps its band's frequency on the syscall thread while the GUI thread resizes the graph
// and sets its range: each mapping takes one whole axis. 30000 lies at 374 of 748 columns or 200
// of 400 on both ranges; a lowest of one range with the highest of the other would give another.
TEST_F(EQCurvesTest, AMappingFromTheSyscallThreadTakesOneWholeAxis)
{
    mGraph.SetFreqRange(20000, 40000);
    std::atomic<bool> done{false};
    std::set<float> seen;
    std::thread driver([&] {
        while (!done.load())
            seen.insert(mGraph.GetGraphPosFromFreq(30000));
    });
    for (int round = 0; round < 500; ++round) {
        mGraph.Resize(QSize(round % 2 == 0 ? 400 : kColumns, 334));
        mGraph.SetFreqRange(round % 2 == 0 ? 10000 : 20000, round % 2 == 0 ? 50000 : 40000);
    }
    done = true;
    driver.join();
    seen.erase(200.0f);
    seen.erase(374.0f);
    EXPECT_TRUE(seen.empty()) << *seen.begin();
}

TEST_F(EQCurvesTest, BellIsFlatAtNoGainAndMeetsItsGainAtTheCentre)
{
    for (double dB : BandCurve(PEQ_BELL, 0))
        ASSERT_NEAR(dB, 0.0, 1e-12);
    for (GAIN gain : {GAIN(12 * 256), GAIN(-7 * 256 - 128)}) {
        const std::vector<double> bell = BandCurve(PEQ_BELL, gain);
        EXPECT_NEAR(bell[kMiddleColumn], gain / 256.0, 1e-9);
        EXPECT_NEAR(BandCurve(PEQ_NOTCH, gain)[kMiddleColumn], gain / 256.0, 1e-9);
        // The curve is largest at the centre and falls away from it.
        EXPECT_LT(std::abs(bell[kMiddleColumn - 60]), std::abs(gain / 256.0));
    }
}

TEST_F(EQCurvesTest, WidthsPastTheTableTakeItsLastEntry)
{
    // No column reaches a true zero, but a silent section must draw at the bottom, not at -inf.
    EXPECT_EQ(MagnitudeToDB(0.0), -80.0);
    EXPECT_EQ(MagnitudeToDB(1.0), 0.0);
    EXPECT_EQ(BandCurve(PEQ_BELL, 2048, 0xFF00), BandCurve(PEQ_BELL, 2048, 24 << 8));
    EXPECT_NE(BandCurve(PEQ_BELL, 2048, 0x0000), BandCurve(PEQ_BELL, 2048, 24 << 8));
    // A type from outside the list is drawn as a bell.
    EXPECT_EQ(BandCurve(200, 2048), BandCurve(PEQ_BELL, 2048));
}

TEST_F(EQCurvesTest, ShelvesReachTheirGainAtTheirEnd)
{
    const std::vector<double> low = BandCurve(PEQ_LOW_SHELF, 9 * 256);
    const std::vector<double> high = BandCurve(PEQ_HIGH_SHELF, 9 * 256);
    // The rack's shelves turn near 2 pi w0 / (1 + A): by 20 kHz both have reached their end.
    EXPECT_NEAR(low.back(), 0.0, 0.1);
    EXPECT_NEAR(high.back(), 9.0, 0.1);
    EXPECT_GT(low.front(), 4.5);
    EXPECT_LT(high.front(), 1.0);
    // The fixed shelves draw as the shelves do at the gain they are given.
    EXPECT_EQ(BandCurve(PEQ_LOW_SHELF_MINUS_9, -2304), BandCurve(PEQ_LOW_SHELF, -2304));
    EXPECT_EQ(BandCurve(PEQ_HIGH_SHELF_MINUS_9, -2304), BandCurve(PEQ_HIGH_SHELF, -2304));
}

TEST_F(EQCurvesTest, PassBandsIgnoreGainAndMeetHalfPowerAtTheCorner)
{
    for (UBYTE type : {UBYTE(PEQ_LOW_PASS), UBYTE(PEQ_HIGH_PASS)}) {
        SCOPED_TRACE(int(type));
        const std::vector<double> curve = BandCurve(type, 0);
        EXPECT_EQ(BandCurve(type, 12 * 256), curve);
        EXPECT_NEAR(curve[kMiddleColumn], kHalfPowerDB, 1e-6);
    }
}

TEST_F(EQCurvesTest, BandPassAuditionPeaksAtZeroWhateverTheBand)
{
    cPEQBand band(nullptr);
    const UBYTE types[] = {PEQ_HIGH_SHELF};
    band.SetAvailableEQTypes(1, types);
    band.SetGainValue(12 * 256);
    band.SetFrequencyValue(50000);
    band.SetBandPassFreq(mCentre);
    band.SetBandPass(true);
    Compute(band);
    const std::vector<double>& curve = band.CurveDB();
    EXPECT_NEAR(curve[kMiddleColumn], 0.0, 1e-9);
    EXPECT_EQ(std::max_element(curve.begin(), curve.end()) - curve.begin(), kMiddleColumn);
    EXPECT_LT(curve.front(), -20.0);
}

TEST_F(EQCurvesTest, HighPassSlopesMeetHalfPowerAtTheCorner)
{
    struct sCase
    {
        eHighPassType mType;
        double mOctaveBelow; // dB one octave under the corner, for the slope
    };
    const sCase cases[] = {
        {HPF_12DB_BUTTERWORTH, -12.30}, {HPF_18DB_BUTTERWORTH, -18.13},
        {HPF_24DB_BUTTERWORTH, -24.10}, {HPF_18DB_BESSEL, -12.00},
    };
    // One octave is 4608 wire steps; pick the column that lies there.
    const int octaveColumn = kMiddleColumn - int(std::lround(4608.0 * kColumns / 45922.0));
    for (const sCase& test : cases) {
        SCOPED_TRACE(int(test.mType));
        cHPFBand filter(nullptr, false);
        filter.SetHPFType(test.mType);
        filter.SetPFFreq(mCentre);
        Compute(filter);
        EXPECT_NEAR(filter.CurveDB()[kMiddleColumn], kHalfPowerDB, 1e-6);
        EXPECT_NEAR(filter.CurveDB()[octaveColumn], test.mOctaveBelow, 0.3);
    }
}

TEST_F(EQCurvesTest, HiddenHighPassLiesOnZeroAndTheLowPassIgnoresVisibility)
{
    cHPFBand highPass(nullptr, true);
    highPass.SetPFFreq(mCentre);
    highPass.SetVisible(false);
    Compute(highPass);
    for (double dB : highPass.CurveDB())
        ASSERT_EQ(dB, 0.0);

    cLPFBand lowPass(nullptr, false);
    lowPass.SetPFFreq(mCentre);
    Compute(lowPass);
    const std::vector<double> shown = lowPass.CurveDB();
    lowPass.SetVisible(false);
    lowPass.UpdateSPlaneCalculation(&mGraph);
    EXPECT_EQ(lowPass.CurveDB(), shown);
    EXPECT_NEAR(shown[kMiddleColumn], kHalfPowerDB, 1e-6);
}

TEST_F(EQCurvesTest, PreparedCurveLiesOnZeroWithItsHandleInsideItsRange)
{
    cPEQBand band(nullptr);
    band.SetRange(10699, 26007, -15 * 256, 15 * 256);
    band.SetFrequencyValue(50000);
    band.SetGainValue(GAIN(20 * 256));
    EXPECT_TRUE(band.CurveDB().empty());
    band.SetPixelWidth(&mGraph);
    ASSERT_EQ(band.CurvePixels().size(), size_t(kColumns));
    EXPECT_EQ(band.CurvePixels()[10], float(int(mGraph.GetGraphPosFromGain(0.0))));
    const cCurveData::sPixelRange range = band.PixelRange();
    EXPECT_EQ(band.HandlePosition(), QPoint(range.mHighestFreqX, range.mHighestGainY));
    EXPECT_EQ(range.mHighestFreqX, int(mGraph.GetGraphPosFromFreq(26007)));
    EXPECT_EQ(range.mHighestGainY, int(mGraph.GetGraphPosFromGain(15.0)));
    // The handle's own mappings clamp to the range too.
    EXPECT_EQ(mGraph.GetFreqFromGraphPos(&band), 26007);
    EXPECT_DOUBLE_EQ(mGraph.GetGainFromGraphPos(&band), 15 * 256.0);
}

TEST_F(EQCurvesTest, TypesKnowWhetherTheyFollowGain)
{
    cPEQBand band(nullptr);
    const UBYTE types[] = {PEQ_LOW_SHELF, PEQ_BELL, PEQ_HIGH_PASS};
    band.SetAvailableEQTypes(3, types);
    EXPECT_EQ(band.GetEQType(), PEQ_LOW_SHELF);
    const struct
    {
        UBYTE mType;
        bool mUsesGain;
        UBYTE mIndex;
    } cases[] = {{4, false, 2}, {0, true, 1}, {6, false, 1}, {5, true, 1}, {3, false, 1}, {9, false, 1}, {2, true, 1}};
    // A type above 7 keeps the last answer; a type not in the list keeps the last index.
    for (const auto& test : cases) {
        band.SetEQType(test.mType);
        EXPECT_EQ(band.DoesEQTypeUseGain(), test.mUsesGain) << int(test.mType);
        EXPECT_EQ(band.GetTypeIndex(), test.mIndex) << int(test.mType);
    }
}
