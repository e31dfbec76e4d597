#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMeterNetObjects.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsDynEQBand.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsDynEQWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "tests/QRVCommon/TouchScreen/Dynamics/DynamicsGraphLooks.h"
#include "tests/support/RecordingEventLogger.h"

#include <QDir>
#include <QImage>

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Records what the graph asks of its editor and answers slopes from the editor's table.
struct sRecordingDynEQDriver : public iDynamicsDynEQGraphDriver
{
    void DynEQFrequencyDragged(ePelmoDynEQBandSubType band, UWORD freq) override { mFreqs.push_back({band, freq}); }
    void DynEQFrequencyDragpointActive(ePelmoDynEQBandSubType band) override { mActive.push_back(band); }
    void DynEQCutBoostDragged(ePelmoDynEQBandSubType band, UWORD index) override { mIndexes.push_back({band, index}); }
    void DynEQCutBoostDragpointActive(ePelmoDynEQBandSubType band) override { mActive.push_back(band); }
    double DynEQGetRatioForCutBoost(signed char index) override
    {
        return cDynamicsDynEQBand::RatioSlopeForIndex(index);
    }

    std::vector<std::pair<int, UWORD>> mFreqs;
    std::vector<std::pair<int, UWORD>> mIndexes;
    std::vector<int> mActive;
};

class DynamicsDynEQGraphTest : public ::testing::Test
{
protected:
    DynamicsDynEQGraphTest() { mGraph.resize(620, 300); }

    cDynamicsDynEQBand* Band(int b) { return mGraph.GetBand(ePelmoDynEQBandSubType(b)); }
    void Settle()
    {
        // A paint brings the bands up to date as the screen would.
        mGraph.grab();
    }
    void SetBand(int b, UWORD freq, bool above, double threshold, int index)
    {
        const ePelmoDynEQBandSubType band = ePelmoDynEQBandSubType(b);
        mGraph.SetFreq(band, freq);
        mGraph.SetAboveBelow(band, above);
        mGraph.SetThreshdBFS(band, threshold);
        mGraph.SetRatioG(band, cDynamicsDynEQBand::RatioSlopeForIndex(index), UBYTE(index));
        mGraph.SetEQBandIn(band, true);
    }

    sDynamicsGraphLooks mLooks;
    sRecordingDynEQDriver mDriver;
    cDynamicsDynEQWidget mGraph{&mDriver, "Test DynEQ Meter Netobject", &mLooks.mStyle, &mLooks.mLineData};
};

TEST(DynamicsDynEQTablesTest, SlopesAndWidths)
{
    EXPECT_DOUBLE_EQ(cDynamicsDynEQBand::RatioSlopeForIndex(0), -0.96);
    EXPECT_DOUBLE_EQ(cDynamicsDynEQBand::RatioSlopeForIndex(54), 0.0);
    EXPECT_DOUBLE_EQ(cDynamicsDynEQBand::RatioSlopeForIndex(108), 0.96);
    EXPECT_DOUBLE_EQ(cDynamicsDynEQBand::RatioSlopeForIndex(29), -0.5);
    EXPECT_DOUBLE_EQ(cDynamicsDynEQBand::RatioSlopeForIndex(79), 0.5);
    EXPECT_DOUBLE_EQ(cDynamicsDynEQBand::RatioSlopeForIndex(109), 0.96) << "past the end repeats the end";
    EXPECT_EQ(cDynamicsDynEQBand::QForWidthIndex(0), 148);
    EXPECT_EQ(cDynamicsDynEQBand::QForWidthIndex(32), 3077);
}

TEST_F(DynamicsDynEQGraphTest, StaticGainFollowsThresholdSlopeAndMode)
{
    const struct
    {
        bool mAbove;
        double mThreshold;
        int mIndex;
        double mGain;
    } cases[] = {
        {true, -20.0, 29, -10.0}, {true, -20.0, 79, 10.0}, {true, -40.0, 0, -15.0}, {true, -40.0, 108, 15.0},
        {false, -20.0, 54, 0.0},  {true, -60.0, 54, 0.0},  {true, std::nan(""), 79, 0.0} /* no number: no gain */,  {false, -20.0, 29, -15.0} /* 60 dB below the threshold: -30 dB held */,
    };
    for (const auto& c : cases) {
        SetBand(1, 36707, c.mAbove, c.mThreshold, c.mIndex);
        Settle();
        EXPECT_DOUBLE_EQ(Band(1)->mStaticGain, c.mGain) << c.mAbove << " " << c.mThreshold << " " << c.mIndex;
        EXPECT_DOUBLE_EQ(Band(1)->mDragPointY, mGraph.GetGraphPosFromGain(c.mGain));
    }
}

TEST_F(DynamicsDynEQGraphTest, BellReachesItsGainAtItsCentreAndShelvesAtTheirEnds)
{
    SetBand(0, 36707, true, -20.0, 79);
    mGraph.SetEQTypeAndQ(PDEQBST_BAND_1, cDynamicsDynEQBand::PDEQBT_BELL, 256);
    SetBand(3, 36707, true, -20.0, 79);
    mGraph.SetEQTypeAndQ(PDEQBST_BAND_4, cDynamicsDynEQBand::PDEQBT_HIGH_SHELF, 256);
    Settle();
    const int centre = int(mGraph.GetGraphPosFromFreq(36707));
    const double gainRow = mGraph.GetGraphPosFromGain(10.0);
    EXPECT_NEAR(Band(0)->mStaticCurve[centre], gainRow, 0.2);
    EXPECT_NEAR(Band(0)->mStaticCurve[0], mGraph.GetZeroLineY(), 0.05) << "flat far from the centre";
    EXPECT_NEAR(Band(3)->mStaticCurve[619], gainRow, 0.15) << "a first-order shelf, within 0.02 dB at 20 kHz";
    EXPECT_NEAR(Band(3)->mStaticCurve[0], mGraph.GetZeroLineY(), 0.05);
    EXPECT_NEAR(Band(3)->mDynamicCurve[619], mGraph.GetZeroLineY(), 0.05) << "a meter of 0 dB draws no action";
}

TEST_F(DynamicsDynEQGraphTest, FrequencyIsHeldToTheBandRangeButThePointFollowsTheValue)
{
    mGraph.SetFreq(PDEQBST_BAND_2, 60000);
    EXPECT_EQ(Band(1)->mFreq, cDynamicsDynEQBand::kFreqMax);
    EXPECT_DOUBLE_EQ(Band(1)->mDragPointX, mGraph.GetGraphPosFromFreq(60000));
    mGraph.SetFreq(PDEQBST_BAND_2, 100);
    EXPECT_EQ(Band(1)->mFreq, cDynamicsDynEQBand::kFreqMin);
}

TEST_F(DynamicsDynEQGraphTest, PressPicksTheNearestPointWithinReachHigherBandOnATie)
{
    for (int b = 0; b < 4; ++b)
        SetBand(b, 36707, true, -20.0, 54);
    Settle();
    const QPoint point(int(Band(0)->mDragPointX), int(Band(0)->mDragPointY));
    mGraph.BeginGesture(point);
    ASSERT_NE(mGraph.GetSelectedBand(), nullptr);
    EXPECT_EQ(mGraph.GetSelectedBand()->mSubType, PDEQBST_BAND_4) << "all four points lie on each other";
    ASSERT_EQ(mDriver.mActive.size(), 1u);
    EXPECT_EQ(mDriver.mActive.back(), PDEQBST_BAND_4);

    // Just within reach of the square around the point, then just beyond it, at the base size
    // and on a larger screen (the reach and the square are truncated after scaling).
    const double saved = cScreenScaling::GetScalingFactor();
    for (double s : {1.0, 1.25, 1.5}) {
        cScreenScaling::SetScalingFactor(s);
        const int reach = int(32 * s);
        const int edge = int(Band(0)->mDragPointX - 8 * s);
        mGraph.BeginGesture(QPoint(edge - reach + 1, point.y()));
        EXPECT_NE(mGraph.GetSelectedBand(), nullptr) << s;
        mGraph.BeginGesture(QPoint(edge - reach, point.y()));
        EXPECT_EQ(mGraph.GetSelectedBand(), nullptr) << "a miss drops the selection at " << s;
    }
    cScreenScaling::SetScalingFactor(saved);
}

TEST_F(DynamicsDynEQGraphTest, FrequencyDragStopsAtTheBandEnds)
{
    SetBand(2, 25000, true, -20.0, 54);
    Settle();
    const QPoint start(int(Band(2)->mDragPointX), int(Band(2)->mDragPointY));
    mGraph.BeginGesture(start);
    ASSERT_EQ(mGraph.GetSelectedBand(), Band(2));
    mGraph.UpdateGesture(QPoint(2000, start.y()));
    mGraph.UpdateGesture(QPoint(-2000, start.y()));
    ASSERT_EQ(mDriver.mFreqs.size(), 2u);
    EXPECT_EQ(mDriver.mFreqs[0], std::make_pair(2, cDynamicsDynEQBand::kFreqMax));
    EXPECT_EQ(mDriver.mFreqs[1], std::make_pair(2, cDynamicsDynEQBand::kFreqMin));
}

TEST_F(DynamicsDynEQGraphTest, GainDragPicksTheIndexNearestTheFinger)
{
    mGraph.SetDragModeIsGain(true);
    SetBand(1, 25000, true, -20.0, 54);
    Settle();
    const QPoint start(int(Band(1)->mDragPointX), int(Band(1)->mDragPointY));
    mGraph.BeginGesture(start);
    ASSERT_EQ(mGraph.GetSelectedBand(), Band(1));
    // The finger at the +10 dB row: slope +0.5 at index 79.
    mGraph.UpdateGesture(QPoint(start.x(), int(std::lround(mGraph.GetGraphPosFromGain(10.0)))));
    ASSERT_EQ(mDriver.mIndexes.size(), 1u);
    EXPECT_NEAR(mDriver.mIndexes[0].second, 79, 1);
    EXPECT_EQ(Band(1)->mRatioIndex, 54) << "the band waits for the editor's answer";

    // Held at +15 dB: an upward drag sends nothing.
    mDriver.mIndexes.clear();
    SetBand(1, 25000, true, -40.0, 108);
    Settle();
    ASSERT_DOUBLE_EQ(Band(1)->mStaticGain, 15.0);
    mGraph.BeginGesture(QPoint(int(Band(1)->mDragPointX), int(Band(1)->mDragPointY)));
    mGraph.UpdateGesture(QPoint(int(Band(1)->mDragPointX), 0));
    EXPECT_TRUE(mDriver.mIndexes.empty());
}

TEST_F(DynamicsDynEQGraphTest, BandsOutOfRangeAreTracedAndIgnored)
{
    cRecordingEventLogger log;
    const ePelmoDynEQBandSubType bad = ePelmoDynEQBandSubType(4);
    mGraph.SetAboveBelow(bad, true);
    mGraph.SetRatioG(bad, 0.5, 79);
    mGraph.SetThreshdBFS(bad, -10.0);
    mGraph.SetFreq(bad, 30000);
    mGraph.SetEQTypeAndQ(bad, cDynamicsDynEQBand::PDEQBT_BELL, 256);
    EXPECT_EQ(log.CountErrors("Band out of range! AboveBelow Band: 4"), 1);
    EXPECT_EQ(log.CountErrors("Band out of range! RatioG Band: 4"), 1);
    EXPECT_EQ(log.CountErrors("Band out of range! ThreshdBFS Band: 4"), 1);
    EXPECT_EQ(log.CountErrors("Band out of range! Band: 4"), 2);
}

TEST_F(DynamicsDynEQGraphTest, BypassGreysEveryBand)
{
    SetBand(0, 30000, true, -20.0, 79);
    mGraph.SetEQTypeAndQ(PDEQBST_BAND_1, cDynamicsDynEQBand::PDEQBT_BELL, 512);
    Settle();
    const int x = int(mGraph.GetGraphPosFromFreq(30000));
    const int y = int(Band(0)->mStaticCurve[x]);
    const QColor in = mGraph.grab().toImage().pixelColor(x, y);
    mGraph.SetBypass(true);
    const QColor bypassed = mGraph.grab().toImage().pixelColor(x, y);
    EXPECT_GT(in.red(), in.green() + 40) << "band 1 draws in its own colour";
    EXPECT_LT(std::abs(bypassed.red() - bypassed.green()), 20) << "bypassed it is grey";
}

TEST_F(DynamicsDynEQGraphTest, PictureForAPerson)
{
    mGraph.resize(790, 300);
    SetBand(0, 22000, false, -50.0, 20);
    mGraph.SetEQTypeAndQ(PDEQBST_BAND_1, cDynamicsDynEQBand::PDEQBT_LOW_SHELF, 148);
    SetBand(1, 31000, true, -25.0, 85);
    mGraph.SetEQTypeAndQ(PDEQBST_BAND_2, cDynamicsDynEQBand::PDEQBT_BELL, 384);
    SetBand(2, 40000, true, -30.0, 30);
    mGraph.SetEQTypeAndQ(PDEQBST_BAND_3, cDynamicsDynEQBand::PDEQBT_BELL, 960);
    SetBand(3, 50000, true, -20.0, 70);
    mGraph.SetEQTypeAndQ(PDEQBST_BAND_4, cDynamicsDynEQBand::PDEQBT_HIGH_SHELF, 148);
    mGraph.SetEQBandIn(PDEQBST_BAND_3, false);
    mGraph.SetDrawDragPoints(true);
    mGraph.SelectTFTBand(PDEQBST_BAND_2);
    // The bands acting now: part of their static gains, as the meters report it (received 18 dB
    // below the gain).
    const SWORD acting[4] = {-9 * 256, 5 * 256, 0, 3 * 256};
    for (UBYTE band = 0; band < 4; ++band) {
        cKVNetMessage message(2);
        message.mMethod = UWORD(cDynamicsBandMeterNetObject::kFirstBandMethod + band);
        message.SetDataBufferSWORD(SWORD(acting[band] - 4608), 0);
        mGraph.GetMeter()->EntrypointMessage(message);
    }
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(PICTURES_DIR)));
    const QImage picture = mGraph.grab().toImage();
    EXPECT_TRUE(picture.save(QStringLiteral(PICTURES_DIR "/dynamics-dynamic-eq-graph.png")));
    EXPECT_EQ(picture.size(), QSize(790, 300));
}

} // namespace
