#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMeterNetObjects.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompBand.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompOverallGainCurveWidget.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompSPlanePEQBand.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "tests/QRVCommon/TouchScreen/Dynamics/DynamicsGraphLooks.h"
#include "tests/support/RecordingEventLogger.h"

#include <QDir>
#include <QImage>

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Records the graph's reports; a crossover drag goes through the neighbour rule as the editor
// does it.
struct sRecordingMultiBCompDrivers : public iDynamicsMultiBCompFreqDriver, public iDynamicsMultiBCompGainDriver
{
    void MultiBCompFrequencyDragged(eDynMBCFreqParam crossover, UWORD freq) override
    {
        mFreqs.push_back({crossover, freq});
    }
    void MultiBCompFrequencyDragpointActive(eDynMBCFreqParam crossover) override { mActiveFreqs.push_back(crossover); }
    void MultiBandCompGainDragged(ePelmoMBCBandSubType band, UWORD gain) override { mGains.push_back({band, gain}); }
    void MultiBandCompGainDragpointActive(ePelmoMBCBandSubType band) override { mActiveBands.push_back(band); }

    std::vector<std::pair<int, UWORD>> mFreqs;
    std::vector<int> mActiveFreqs;
    std::vector<std::pair<int, UWORD>> mGains;
    std::vector<int> mActiveBands;
};

double Hz(UWORD value)
{
    return UWORDToFreq(value);
}

class DynamicsMultiBCompGraphTest : public ::testing::Test
{
protected:
    DynamicsMultiBCompGraphTest() { mGraph.resize(620, 320); }

    cDynamicsMultiBCompBand* Band(int b) { return mGraph.GetBand(ePelmoMBCBandSubType(b)); }
    cDynamicsMultiBCompOverallGainCurveWidget* Gains() { return mGraph.GetGainCurveWidget(); }
    void Settle() { mGraph.grab(); }

    sDynamicsGraphLooks mLooks;
    sRecordingMultiBCompDrivers mDrivers;
    cDynamicsMultiBCompWidget mGraph{&mDrivers, &mDrivers, "Test Meter Netobject", &mLooks.mStyle,
                                     &mLooks.mLineData};
};

TEST_F(DynamicsMultiBCompGraphTest, CrossoversKeepTheirNeighboursApart)
{
    struct sCase
    {
        const char* mName;
        bool mThreeBand;
        eDynMBCFreqParam mChanged;
        double mLower, mMiddle, mUpper;     // Hz handed over
        double mLowerOut, mMiddleOut, mUpperOut; // Hz expected
    };
    const sCase cases[] = {
        {"four bands, lower pushes both", false, DMBCFP_LOWER, 2000, 2500, 6000, 1997, 4824, 11653},
        {"four bands, apart already", false, DMBCFP_LOWER, 500, 2500, 6000, 500, 2500, 6000},
        {"four bands, middle pushes only the lower", false, DMBCFP_MIDDLE, 2000, 2500, 3000, 1035, 2500, 3000},
        {"three bands, upper at its top", true, DMBCFP_LOWER, 8000, 2500, Hz(55921), 7451, 2500, Hz(55921)},
        {"another crossover number stores and pushes nothing", false, eDynMBCFreqParam(3), 2000, 2500, 3000, 2000,
         2500, 3000},
    };
    for (const sCase& c : cases) {
        mGraph.SetNumberOfActiveBands(c.mThreeBand, FreqToUWORD(c.mLower), FreqToUWORD(c.mMiddle), FreqToUWORD(c.mUpper));
        const UWORD result = mGraph.SetBandFreqs(c.mChanged, FreqToUWORD(c.mLower), FreqToUWORD(c.mMiddle),
                                                 c.mUpper >= Hz(55921) ? 55921 : FreqToUWORD(c.mUpper));
        EXPECT_NEAR(Hz(mGraph.GetFreq(DMBCFP_LOWER)), c.mLowerOut, 1.5) << c.mName;
        EXPECT_NEAR(Hz(mGraph.GetFreq(DMBCFP_MIDDLE)), c.mMiddleOut, 1.5) << c.mName;
        EXPECT_NEAR(Hz(mGraph.GetFreq(DMBCFP_UPPER)), c.mUpperOut, 1.5) << c.mName;
        // The changed crossover's value; the lower one's for a number that names none.
        const bool named = c.mChanged >= 0 && c.mChanged < NUMBER_OF_DMBCFP;
        EXPECT_EQ(result, mGraph.GetFreq(named ? c.mChanged : DMBCFP_LOWER)) << c.mName;
    }
}

TEST_F(DynamicsMultiBCompGraphTest, SlopesBuildTheirSections)
{
    mGraph.SetBandFreqs(DMBCFP_LOWER, 30000, 40000, 50000);
    const struct
    {
        ePelmoMBCompSlopeMode mMode;
        double mLowPassAtCrossover; // dB of band 0 at the lower crossover
    } cases[] = {{PMBCSM_SLOPE_6, -3.01}, {PMBCSM_SLOPE_18, -3.01}, {PMBCSM_SLOPE_24, -6.02}};
    for (const auto& c : cases) {
        mGraph.SetMBCSlopeMode(c.mMode);
        Settle();
        const int x = int(std::lround(cDynamicsMultiBCompWidget::GetGraphPosFromFreq(30000, mGraph.GetPixelWidth())));
        const std::complex<double> h = Band(0)->mCrossOverResponse[x];
        EXPECT_NEAR(20 * std::log10(std::abs(h)), c.mLowPassAtCrossover, 0.15) << c.mMode;
    }
    EXPECT_EQ(sDynamicsMBCompSlopeMode::GetStruct(PMBCSM_SLOPE_18)->mName, QStringLiteral("Slope 18"));
    cRecordingEventLogger log;
    EXPECT_EQ(sDynamicsMBCompSlopeMode::GetStruct(ePelmoMBCompSlopeMode(3))->mSlopeMode, PMBCSM_SLOPE_6);
    EXPECT_EQ(log.CountErrors("Unhandled ePelmoMBCompSlopeMode: 3"), 1);

    // A mode past the three reaches the sections, which trace it and build "Slope 6".
    mGraph.SetMBCSlopeMode(ePelmoMBCompSlopeMode(3));
    Settle();
    const int x = int(std::lround(cDynamicsMultiBCompWidget::GetGraphPosFromFreq(30000, mGraph.GetPixelWidth())));
    EXPECT_NEAR(20 * std::log10(std::abs(Band(0)->mCrossOverResponse[x])), -3.01, 0.15);
    EXPECT_GT(log.CountErrors("Unhandled ePelmoMBCompSlopeMode: 3"), 1);
}

TEST_F(DynamicsMultiBCompGraphTest, PotentialGainOfThresholdAndRatioIsFlooredAt18dB)
{
    const struct
    {
        double mThresholdDb;
        int mRatio;
        double mGainDb;
    } cases[] = {{-40.0, 22, -18.0}, {-20.0, 22, -10.0}, {-20.0, 0, 0.0}, {-30.0, 52, -18.0}};
    for (const auto& c : cases) {
        mGraph.SetThreshold(PMBCBST_LM, c.mThresholdDb * 256 + 4608);
        mGraph.SetRatio(PMBCBST_LM, UWORD(c.mRatio));
        Settle();
        EXPECT_NEAR(20 * std::log10(Band(1)->mPotentialGain.real()), c.mGainDb, 1e-9) << c.mThresholdDb;
    }
}

TEST_F(DynamicsMultiBCompGraphTest, GainDragStopsAtItsParameterRange)
{
    mGraph.SetDrawDragPoints(true);
    mGraph.SetGain(PMBCBST_HF, 32768);
    const QPoint start(int(Band(3)->mDragPointX), int(Band(3)->mDragPointY));
    Gains()->BeginGesture(start);
    ASSERT_EQ(Gains()->GetSelectedBand(), 3);
    ASSERT_EQ(mDrivers.mActiveBands, std::vector<int>{3});
    Gains()->UpdateGesture(QPoint(start.x(), Gains()->height() + 100));
    ASSERT_EQ(mDrivers.mGains.size(), 1u);
    EXPECT_EQ(mDrivers.mGains.back().second, 32708) << "-6.0 dB";
    EXPECT_NEAR(Band(3)->mDragPointY, mGraph.GetOverallGainCurveGraphPosFromGain(-6.0), 1e-9)
        << "a new value snaps the point to its row";
    Gains()->UpdateGesture(QPoint(start.x(), Gains()->height() + 120));
    EXPECT_EQ(mDrivers.mGains.size(), 1u) << "the value stays";
    EXPECT_NEAR(Band(3)->mDragPointY, int(mGraph.GetOverallGainCurveGraphPosFromGain(-6.5)), 1e-9)
        << "the point follows the finger to the -6.5 dB row";
    Gains()->UpdateGesture(QPoint(start.x(), -100));
    EXPECT_EQ(mDrivers.mGains.back().second, 32948) << "+18.0 dB";
}

TEST_F(DynamicsMultiBCompGraphTest, PressPicksTheHigherBandOnATie)
{
    mGraph.SetBandFreqs(DMBCFP_LOWER, 30000, 40000, 50000);
    for (int b = 0; b < 4; ++b)
        mGraph.SetGain(ePelmoMBCBandSubType(b), 32768);
    const double between = (Band(1)->mDragPointX + Band(2)->mDragPointX) / 2;
    Gains()->BeginGesture(QPoint(int(between), int(Band(1)->mDragPointY)));
    const double s = cScreenScaling::GetScalingFactor();
    if (Band(2)->mDragPointX - Band(1)->mDragPointX < 2 * (32 + 8) * s)
        EXPECT_EQ(Gains()->GetSelectedBand(), 2);
    Gains()->BeginGesture(QPoint(int(Band(0)->mDragPointX), int(Band(0)->mDragPointY)));
    EXPECT_EQ(Gains()->GetSelectedBand(), 0);
    Gains()->BeginGesture(QPoint(int(Band(0)->mDragPointX), int(Band(0)->mDragPointY + 8 * s + 32 * s + 1)));
    EXPECT_EQ(Gains()->GetSelectedBand(), -1);
}

TEST_F(DynamicsMultiBCompGraphTest, CrossoverDragIsLimitedToItsTypeRange)
{
    mGraph.SetDrawDragPoints(true);
    mGraph.SetBandFreqs(DMBCFP_LOWER, 20000, 35000, 50000);
    Settle();
    cDynamicsMultiBCompCrossOverWidget* crossovers = mGraph.GetCrossOverWidget();
    const QPoint upper(int(crossovers->GetDragPointX(DMBCFP_UPPER)), int(crossovers->GetDragPointY(DMBCFP_UPPER)));
    crossovers->BeginGesture(upper);
    ASSERT_EQ(crossovers->GetSelectedFreq(), DMBCFP_UPPER);
    crossovers->UpdateGesture(QPoint(5000, upper.y()));
    ASSERT_EQ(mDrivers.mFreqs.size(), 1u);
    EXPECT_EQ(mDrivers.mFreqs[0].second, 55921) << "18 kHz at most";
}

TEST_F(DynamicsMultiBCompGraphTest, BandsOutOfRangeAreTracedAndIgnored)
{
    cRecordingEventLogger log;
    mGraph.SetGain(ePelmoMBCBandSubType(4), 32800);
    mGraph.SetThreshold(ePelmoMBCBandSubType(5), 0);
    mGraph.SetRatio(ePelmoMBCBandSubType(9), 3);
    EXPECT_EQ(log.CountErrors("Band out of range! MBCBand: 4"), 1);
    EXPECT_EQ(log.CountErrors("Band out of range! MBCBand: 5"), 1);
    EXPECT_EQ(log.CountErrors("Band out of range! MBCBand: 9"), 1);

    mGraph.SetThreshold(PMBCBST_LF, -20 * 256 + 4608);
    mGraph.SetThreshold(PMBCBST_LF, std::nan(""));
    EXPECT_EQ(log.CountErrors("Threshold is no number! MBCBand: 0"), 1);
    EXPECT_DOUBLE_EQ(Band(0)->mThresholdDb, -20.0) << "the last threshold stays";
}

TEST_F(DynamicsMultiBCompGraphTest, OutBandsAddAtUnityAndRepaintWithoutFilterMaths)
{
    mGraph.SetBandFreqs(DMBCFP_LOWER, 25000, 35000, 45000);
    mGraph.SetGain(PMBCBST_LF, 32768 + 60);
    Settle();
    const double* staticCurve = Gains()->GetStaticCurve();
    const double zero = mGraph.GetOverallGainCurveGraphPosFromGain(0.0);
    EXPECT_NEAR(staticCurve[5], zero, 0.5) << "band 0 out: its gain is ignored";
    mGraph.SetMBCBandIn(PMBCBST_LF, true);
    Settle();
    EXPECT_NEAR(Gains()->GetStaticCurve()[5], mGraph.GetOverallGainCurveGraphPosFromGain(6.0), 0.5);

    // A paint with nothing changed leaves every section and band clean.
    Settle();
    for (int i = 0; i < mGraph.GetSectionCount(); ++i) {
        EXPECT_FALSE(mGraph.GetSection(i)->IsCoefficientsDirty());
        EXPECT_FALSE(mGraph.GetSection(i)->IsResponseDirty());
    }
}

TEST_F(DynamicsMultiBCompGraphTest, ThreeBandsLeaveTheHighMidBandOut)
{
    mGraph.SetNumberOfActiveBands(true, 20000, 35000, 50000);
    EXPECT_EQ(mGraph.GetSectionCount(), 8);
    EXPECT_FALSE(mGraph.IsBandActive(PMBCBST_HM));
    mGraph.SetNumberOfActiveBands(true, 10, 10, 10);
    EXPECT_EQ(mGraph.GetFreq(DMBCFP_LOWER), 20000) << "the same mode ignores new frequencies";
}

TEST_F(DynamicsMultiBCompGraphTest, PicturesForAPerson)
{
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(PICTURES_DIR)));
    mGraph.resize(790, 330);
    mGraph.SetDrawDragPoints(true);
    mGraph.SetMBCSlopeMode(PMBCSM_SLOPE_24);
    mGraph.SetBandFreqs(DMBCFP_LOWER, 24000, 34000, 46000);
    const UWORD gains[4] = {32768 + 40, 32768, 32768 + 80, 32768 - 30};
    for (int b = 0; b < 4; ++b) {
        const ePelmoMBCBandSubType band = ePelmoMBCBandSubType(b);
        mGraph.SetMBCBandIn(band, b != 1);
        mGraph.SetGain(band, gains[b]);
        mGraph.SetThreshold(band, -24 * 256 + 4608);
        mGraph.SetRatio(band, 22);
    }
    mGraph.SelectTFTBand(PMBCBST_HM);
    mGraph.SetFreqsTFTActive(false, true, false);
    // Gain reduction now on three bands, so the polygon between static and dynamic shows.
    const SWORD reduction[4] = {-4 * 256, 0, -7 * 256, -2 * 256};
    for (UBYTE band = 0; band < 4; ++band) {
        cKVNetMessage message(2);
        message.mMethod = UWORD(cDynamicsBandMeterNetObject::kFirstBandMethod + band);
        message.SetDataBufferSWORD(reduction[band], 0);
        Gains()->GetMeter()->EntrypointMessage(message);
    }
    QImage four = mGraph.grab().toImage();
    EXPECT_TRUE(four.save(QStringLiteral(PICTURES_DIR "/dynamics-multiband-graph-4-bands.png")));
    mGraph.SetNumberOfActiveBands(true, 24000, 34000, 46000);
    mGraph.SetBypass(true);
    QImage three = mGraph.grab().toImage();
    EXPECT_TRUE(three.save(QStringLiteral(PICTURES_DIR "/dynamics-multiband-graph-3-bands-bypassed.png")));
    EXPECT_EQ(three.size(), QSize(790, 330));
}

} // namespace
