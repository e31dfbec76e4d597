#include "QRVCommon/TouchScreen/FXUnits/DynEQWidget.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/FXUnits/DynEQFreqDriver.h"
#include "QRVCommon/TouchScreen/FXUnits/DynEQMeterNetObject.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "tests/QRVCommon/TouchScreen/FXDynamicsPanels/GraphTestSupport.h"
#include "tests/support/KVNetTestSystem.h"

#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace GraphTestSupport;

struct sDrag
{
    int mBand;
    UWORD mFrequency;
};

class cRecordingFreqDriver : public iDynEQFreqDriver
{
public:
    void FrequencyDraged(int band, UWORD frequency) override { mDrags.push_back({band, frequency}); }
    std::vector<sDrag> mDrags;
};

constexpr int kWidth = 515;
constexpr int kHeight = 140;

class DynEQWidgetTest : public testing::Test
{
protected:
    DynEQWidgetTest()
    {
        cScreenScaling::SetScalingFactor(1.0);
        mGraph = std::make_unique<cDynEQWidget>(&mDriver, "Test DynEQ 1 Meter Netobject",
                                                cDynEQWidget::DYNEQ_MODE_STANDARD, &Style(), &Legends());
        mGraph->resize(kWidth, kHeight);
        mGraph->show();
        mPaints = std::make_unique<cPaintCounter>(mGraph.get());
        mPaints->Take();
    }

    cDynEQBand& Band(int n) const { return *mGraph->GetBand(n); }
    cDynEQMeterNetObject& Meters() const { return *mGraph->GetMeterNetObject(); }
    // One complete round of the four meters, as the repeater sends them (offset by -18 dB).
    void MeterRound(SWORD band0, SWORD others = -4608)
    {
        for (UWORD n = 0; n < 4; ++n) {
            cKVNetMessage message = Meter(UWORD(0x100 + n), n == 0 ? band0 : others);
            Meters().EntrypointMessage(message);
        }
    }
    void PassStartup()
    {
        for (int i = 0; i < cDynEQMeterNetObject::kStartupRounds; ++i)
            MeterRound(-4608);
    }
    // A wide bell on band 0 at 1 kHz, its gain from the static rule.
    void Bell(double threshold, bool above, double factor)
    {
        mGraph->SetEQTypeAndQ(0, cDynEQBand::DYNEQ_BAND_BELL, 256);
        mGraph->SetFreq(0, 36707);
        mGraph->SetThreshdBFS(0, threshold);
        mGraph->SetAboveBelow(0, above);
        mGraph->SetRatioG(0, factor);
        mGraph->UpdateBands();
    }
    double HighestGain(const double* curve) const
    {
        const double row = *std::min_element(curve, curve + kWidth);
        return 16.0 - row / (kHeight / 32.0);
    }
    double LowestGain(const double* curve) const
    {
        const double row = *std::max_element(curve, curve + kWidth);
        return 16.0 - row / (kHeight / 32.0);
    }
    QPoint HandleOf(int band) const { return QPoint(int(Band(band).GetHandleX()), int(Band(band).GetHandleY())); }

    cKVNetTestSystem mSystem{false};
    cRecordingFreqDriver mDriver;
    std::unique_ptr<cDynEQWidget> mGraph;
    std::unique_ptr<cPaintCounter> mPaints;
};

TEST_F(DynEQWidgetTest, StaticGainFollowsThresholdModeAndFactorWithinFifteenDecibels)
{
    const struct
    {
        double mThreshold;
        bool mAbove;
        double mFactor;
        double mGain;
    } cases[] = {
        {-20, true, -0.5, -10},  // the threshold's distance from full scale, halved
        {-20, false, -0.5, -15}, // (-80 + 20) x -0.5 = 30, cut at 15 and negated
        {-20, true, 0.0, 0},     // no ratio: no gain change
        {-40, true, 0.96, 15},   // boosted past the limit
        {-68, false, 0.5, 6},    // below: the distance from -80 dBFS, -12 x 0.5
    };
    for (const auto& c : cases) {
        Bell(c.mThreshold, c.mAbove, c.mFactor);
        EXPECT_DOUBLE_EQ(Band(0).GetStaticGain(), c.mGain) << c.mThreshold << " " << c.mAbove << " " << c.mFactor;
        // The handle sits at the gain, the bell's peak reaches it at its centre.
        EXPECT_DOUBLE_EQ(Band(0).GetHandleY(), mGraph->GetGraphPosFromGain(c.mGain));
        const double* curve = Band(0).GetStaticCurve();
        EXPECT_NEAR(c.mGain >= 0 ? HighestGain(curve) : LowestGain(curve), c.mGain, 0.1);
    }
    // A factor of 0 lies on the 0 dB line at every column.
    Bell(-20, true, 0.0);
    const double* curve = Band(0).GetStaticCurve();
    EXPECT_TRUE(std::all_of(curve, curve + kWidth, [&](double y) { return std::fabs(y - mGraph->GetZerodBRow()) < 1e-9; }));

    // A width of 0 from the panel is drawn as the narrowest bell, never as a curve of NaNs.
    Bell(-20, true, -0.5);
    mGraph->SetEQTypeAndQ(0, cDynEQBand::DYNEQ_BAND_BELL, 0);
    mGraph->UpdateBands();
    curve = Band(0).GetStaticCurve();
    EXPECT_TRUE(std::all_of(curve, curve + kWidth, [](double y) { return std::isfinite(y); }));
}

TEST_F(DynEQWidgetTest, MetersRepaintOncePerChangedRoundAfterTheFirstHundred)
{
    Bell(-20, true, 0.0);
    mPaints->Take();
    // During the first hundred rounds the meters read 0 dB and paint nothing.
    for (int i = 0; i < cDynEQMeterNetObject::kStartupRounds - 1; ++i)
        MeterRound(SWORD(-4608 + (i % 2 ? 6 : 3) * 256));
    EXPECT_EQ(Meters().GetMeterValue(0), 0);
    MeterRound(SWORD(-4608 + 3 * 256));
    EXPECT_EQ(mPaints->Take(), 0);
    EXPECT_EQ(Meters().GetMeterValue(0), 3 * 256);

    const struct
    {
        SWORD mRaw;
        double mShown;
    } cases[] = {
        {-4608, 0.0},                // the offset alone is no gain change
        {SWORD(-4608 + 6 * 256), 6}, // +6 dB
        {SWORD(-4608 + 20 * 256), 15}, // beyond the axis' limit: drawn at +15
    };
    for (const auto& c : cases) {
        MeterRound(c.mRaw);
        EXPECT_EQ(Meters().GetMeterValue(0), SWORD(c.mRaw + 4608));
        mPaints->Take();
        mGraph->UpdateBands();
        EXPECT_NEAR(HighestGain(Band(0).GetDynamicCurve()), c.mShown, 0.1) << c.mRaw;
    }
    // A round that changes nothing asks for no paint.
    mPaints->Take();
    MeterRound(SWORD(-4608 + 20 * 256));
    EXPECT_EQ(mPaints->Take(), 0);
    MeterRound(SWORD(-4608 + 5 * 256));
    EXPECT_EQ(mPaints->Take(), 1);
}

TEST_F(DynEQWidgetTest, AMeterWithoutItsValueOrOnAnotherMethodCountsForNothing)
{
    PassStartup();
    MeterRound(-4608);
    mPaints->Take();
    // Three good meters, then one of a single byte and one on the next method: no round ends.
    for (UWORD n = 0; n < 3; ++n) {
        cKVNetMessage message = Meter(UWORD(0x100 + n), SWORD(-4608 + 256 * (n + 1)));
        Meters().EntrypointMessage(message);
    }
    cKVNetMessage shortMessage(1);
    shortMessage.mMethod = 0x103;
    shortMessage.SetDataBufferUBYTE(0x7F, 0);
    Meters().EntrypointMessage(shortMessage);
    cKVNetMessage other = Meter(0x104, 0x1234);
    Meters().EntrypointMessage(other);
    EXPECT_EQ(mPaints->Take(), 0);
    EXPECT_EQ(Meters().GetMeterValue(3), 0);
    // The fourth meter ends the round.
    cKVNetMessage fourth = Meter(0x103, -4608);
    Meters().EntrypointMessage(fourth);
    EXPECT_EQ(mPaints->Take(), 1);
}

TEST_F(DynEQWidgetTest, APaintWithNothingChangedComputesNothing)
{
    Bell(-20, true, -0.5);
    mGraph->grab();
    const int computed = mGraph->GetCalculationCount();
    mGraph->grab();
    EXPECT_EQ(mGraph->GetCalculationCount(), computed);
    // A new threshold recomputes the static curve only.
    mGraph->SetThreshdBFS(0, -30);
    mGraph->grab();
    EXPECT_EQ(mGraph->GetCalculationCount(), computed + 1);
}

TEST_F(DynEQWidgetTest, APressPicksTheNearestHandleTheHigherBandOnATieOrClearsTheSelection)
{
    const UWORD frequencies[4] = {21398, 30615, 36707, 41314};
    for (int n = 0; n < 4; ++n)
        mGraph->SetFreq(n, frequencies[n]);
    // Band 2 a little higher until a whole pixel lies half way between the two handles.
    for (UWORD code = 36707; (HandleOf(2).x() - HandleOf(1).x()) % 2 != 0; code += 20)
        mGraph->SetFreq(2, code);
    mGraph->UpdateBands();
    const int y = HandleOf(1).y();
    // Bands 1 and 2 both within reach, at the same distance from the point half way.
    const int x1 = HandleOf(1).x();
    const int x2 = HandleOf(2).x();
    QTest::mousePress(mGraph.get(), Qt::LeftButton, {}, QPoint((x1 + x2) / 2, y));
    EXPECT_EQ(mGraph->GetSelectedBand(), &Band(2));
    // At 32 pixels from every hit square, nothing: the selection goes.
    QTest::mousePress(mGraph.get(), Qt::LeftButton, {}, QPoint(x1, y + 6 + 32));
    EXPECT_EQ(mGraph->GetSelectedBand(), nullptr);
    // At 31 the band is taken.
    QTest::mousePress(mGraph.get(), Qt::LeftButton, {}, QPoint(x1, y + 6 + 31));
    EXPECT_EQ(mGraph->GetSelectedBand(), &Band(1));
    QTest::mouseRelease(mGraph.get(), Qt::LeftButton, {}, QPoint(x1, y + 6 + 31));
    EXPECT_EQ(mGraph->GetSelectedBand(), nullptr);
}

TEST_F(DynEQWidgetTest, ADragChangesOnlyTheFrequencyWithinTheBandsLimits)
{
    mGraph->SetFreq(3, 41314);
    mGraph->UpdateBands();
    const QPoint handle = HandleOf(3);
    const double y = Band(3).GetHandleY();
    QTest::mousePress(mGraph.get(), Qt::LeftButton, {}, handle);
    QMouseEvent right(QEvent::MouseMove, QPointF(kWidth + 40, handle.y() + 30), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(mGraph.get(), &right);
    QMouseEvent left(QEvent::MouseMove, QPointF(-40, handle.y() - 30), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(mGraph.get(), &left);
    ASSERT_EQ(mDriver.mDrags.size(), 2u);
    EXPECT_EQ(mDriver.mDrags[0].mBand, 3);
    EXPECT_EQ(mDriver.mDrags[0].mFrequency, cDynEQWidget::kBandFrequencyMaximum);
    EXPECT_EQ(mDriver.mDrags[1].mFrequency, cDynEQWidget::kBandFrequencyMinimum);
    // Vertical movement moves nothing.
    EXPECT_DOUBLE_EQ(Band(3).GetHandleY(), y);
    EXPECT_EQ(Band(3).GetHandleX(), Band(3).GetXMinimum());
}

TEST_F(DynEQWidgetTest, ATouchDragsWithItsOwnPointAndItsEndKeepsTheSelection)
{
    static QTouchDevice* device = QTest::createTouchDevice();
    mGraph->SetFreq(1, 30615);
    mGraph->UpdateBands();
    const QPoint handle = HandleOf(1);
    QTest::touchEvent(mGraph.get(), device).press(7, handle, mGraph.get());
    EXPECT_EQ(mGraph->GetSelectedBand(), &Band(1));
    // A second finger does not move the band; the first one does.
    const double x = Band(1).GetHandleX();
    QTest::touchEvent(mGraph.get(), device).move(7, handle, mGraph.get()).press(8, handle + QPoint(200, 0), mGraph.get());
    EXPECT_NEAR(Band(1).GetHandleX(), x, 1.0);
    QTest::touchEvent(mGraph.get(), device).move(7, handle + QPoint(30, 0), mGraph.get()).move(8, handle + QPoint(260, 0), mGraph.get());
    ASSERT_FALSE(mDriver.mDrags.empty());
    EXPECT_EQ(mDriver.mDrags.back().mBand, 1);
    EXPECT_GT(mDriver.mDrags.back().mFrequency, 30615);
    EXPECT_EQ(mDriver.mDrags.back().mFrequency, Band(1).GetFreq());
    EXPECT_NEAR(Band(1).GetHandleX(), x + 30, 1.0);
    QTest::touchEvent(mGraph.get(), device).release(7, handle + QPoint(30, 0), mGraph.get()).release(8, handle + QPoint(200, 0), mGraph.get());
    EXPECT_EQ(mGraph->GetSelectedBand(), &Band(1));
}

TEST_F(DynEQWidgetTest, BypassGreysEveryCurveAndFillButNoHandle)
{
    for (int n = 1; n < 4; ++n)
        mGraph->SetFreq(n, 52014);
    for (int n = 0; n < 4; ++n)
        mGraph->SetEQBandIn(n, true);
    Bell(-40, true, 0.96); // +15 dB at 1 kHz
    PassStartup();
    MeterRound(SWORD(-4608 + 12 * 256)); // +12 dB live
    const int x = int(Band(0).GetHandleX()) + 24;
    const int curveY = int(std::lround(Band(0).GetStaticCurve()[x]));
    const int fillY = int(mGraph->GetZerodBRow()) - 8;
    const QPoint ring(int(std::lround(Band(0).GetHandleX() + 8)), int(std::lround(Band(0).GetHandleY())));
    const auto isGrey = [](QColor c) { return std::abs(c.red() - c.green()) < 12 && std::abs(c.red() - c.blue()) < 12; };
    const auto isMagenta = [](QColor c) { return c.red() > 2 * c.green() + 40 && c.blue() > 2 * c.green() + 40; };
    for (bool bypass : {false, true}) {
        mGraph->SetBypass(bypass);
        const QImage image = mGraph->grab().toImage();
        const QColor curve = image.pixelColor(x, curveY);
        const QColor fill = image.pixelColor(x, fillY);
        EXPECT_EQ(isGrey(curve), bypass) << curve.name().toStdString();
        EXPECT_EQ(isGrey(fill), bypass) << fill.name().toStdString();
        EXPECT_TRUE(isMagenta(image.pixelColor(ring))) << image.pixelColor(ring).name().toStdString();
    }
}

TEST_F(DynEQWidgetTest, ABandNumberBeyondTheFourIsTracedAndIgnored)
{
    const UWORD before = Band(3).GetFreq();
    mGraph->SetFreq(4, 20000);
    mGraph->SetAboveBelow(7, true);
    mGraph->SetRatioG(-1, 0.5);
    mGraph->SetThreshdBFS(4, -3);
    mGraph->SetEQTypeAndQ(9, cDynEQBand::DYNEQ_BAND_LOW_SHELF, 300);
    EXPECT_EQ(Band(3).GetFreq(), before);
    EXPECT_EQ(mSystem.Log().CountErrors("Band out of range! Band: 4"), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("Band out of range! AboveBelow Band: 7"), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("Band out of range! RatioG Band: -1"), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("Band out of range! ThreshdBFS Band: 4"), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("Band out of range! Band: 9"), 1);
}

} // namespace
