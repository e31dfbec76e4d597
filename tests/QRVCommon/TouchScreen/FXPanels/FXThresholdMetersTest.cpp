#include "QRVCommon/TouchScreen/FXUnits/FXThresholdFocusedMeterWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/FXThresholdMeterWidget.h"
#include "QRVQtGUIComponents/ProjectLooks.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// -48 dB to 0 dB, the dynamics panels' band scale.
constexpr SWORD kBottom = -12288;
constexpr SWORD kTop = 0;

class FXThresholdMetersTest : public testing::Test
{
protected:
    cUILooks mLooks{ProjectLooks()};
};

TEST_F(FXThresholdMetersTest, BarFillsFromMinimumToMaximum)
{
    cFXThresholdMeterWidget meter(kBottom, kTop);
    ASSERT_TRUE(meter.IsSetUp());
    ASSERT_EQ(meter.size(), QSize(15, 73));
    struct sCase
    {
        SWORD mLevel;
        int mBar;
    };
    const float scale = 73.0f / 12288.0f;
    const sCase cases[] = {
        {kBottom, 0},
        {SWORD(kBottom - 100), 0},
        {-6144, int(6144 * scale)},
        {SWORD(kTop - 1), int(12287 * scale)},
        {kTop, 73},
        {1000, 73},
    };
    for (const sCase& c : cases) {
        meter.NewMeterValueLog(c.mLevel, 0);
        EXPECT_EQ(meter.GetBarHeight(), c.mBar) << c.mLevel;
        EXPECT_EQ(meter.property("MeterLevel").toInt(), c.mLevel);
    }
}

TEST_F(FXThresholdMetersTest, RepaintsOnlyWhatChanged)
{
    cFXThresholdMeterWidget meter(kBottom, kTop);
    meter.show();
    QSignalSpy repaints(&meter, &cFXLevelBarMeterBase::UpdateThisRect);
    // A new meter reads level 0, the top of this scale.
    ASSERT_EQ(meter.GetBarHeight(), 73);

    meter.NewMeterValueLog(-6144, 0);
    ASSERT_EQ(repaints.count(), 1);
    // Rows between the old and new bar tops, inside the frame.
    const QRect strip = repaints.takeFirst().at(0).value<QRect>();
    EXPECT_EQ(strip.left(), 3);
    EXPECT_EQ(strip.right(), 15 - 4);
    EXPECT_EQ(strip.top(), 0);
    EXPECT_EQ(strip.bottom(), 73 - meter.GetBarHeight());

    meter.NewMeterValueLog(-6144, 0);
    meter.SetThreshold(4608 - 2560);
    ASSERT_EQ(repaints.count(), 1);
    // The marker moved from the top to 10 dB down; the strip spans both rows with the arrowheads.
    const QRect marker = repaints.takeFirst().at(0).value<QRect>();
    EXPECT_EQ(meter.GetMarkerY(), int(2560 * (73.0f / 12288.0f)));
    EXPECT_EQ(marker.top(), -4);
    EXPECT_EQ(marker.bottom(), meter.GetMarkerY() + 4);
    EXPECT_EQ(meter.property("ThresholdLevel").toInt(), -2560);

    meter.SetThreshold(4608 - 2560);
    EXPECT_EQ(repaints.count(), 0);
}

TEST_F(FXThresholdMetersTest, NarrowMeterRepaintsOnlyWhole)
{
    cFXThresholdMeterWidget meter(kBottom, kTop);
    meter.resize(6, 73);
    meter.show();
    EXPECT_EQ(meter.GetMarkerLeftX(), 1);
    QSignalSpy repaints(&meter, &cFXLevelBarMeterBase::UpdateThisRect);
    meter.NewMeterValueLog(-3000, 0);
    EXPECT_GT(meter.GetBarHeight(), 0);
    EXPECT_EQ(repaints.count(), 0);
    meter.SetConnected(true);
    ASSERT_EQ(repaints.count(), 1);
    EXPECT_EQ(repaints.at(0).at(0).value<QRect>(), meter.rect());

    meter.resize(3, 73);
    EXPECT_EQ(meter.GetMarkerLeftX(), 0);
}

TEST_F(FXThresholdMetersTest, FocusedMeterShowsLevelAgainstThreshold)
{
    cFXThresholdFocusedMeterWidget meter(kBottom, kTop);
    ASSERT_EQ(meter.size(), QSize(4, 34));
    meter.NewMeterValueLog(-3072, 0);
    const int plain = meter.GetBarHeight();
    EXPECT_EQ(plain, int((12288 - 3072) * (34.0f / 12288.0f)));

    // Each dB of threshold lowers the bar by 256 x scale pixels.
    meter.SetThreshold(256);
    EXPECT_EQ(meter.GetBarHeight(), int((12288 - 3072 - 256) * (34.0f / 12288.0f)));
    EXPECT_NEAR(plain - meter.GetBarHeight(), 256 * meter.GetScaleFactor(), 1.0);
    // Far above the level, the bar is empty, never negative.
    meter.SetThreshold(20000);
    EXPECT_EQ(meter.GetBarHeight(), 0);
    meter.SetThreshold(-20000);
    EXPECT_EQ(meter.GetBarHeight(), 34);
}

TEST_F(FXThresholdMetersTest, PaintsFrameMarkerAndLitBar)
{
    cFXThresholdMeterWidget meter(kBottom, kTop);
    meter.SetConnected(true);
    meter.SetThreshold(4608 - 6144);
    meter.NewMeterValueLog(0, 0);
    QImage image(meter.size(), QImage::Format_ARGB32);
    meter.render(&image);
    // Outer ring grey, inner ring black.
    EXPECT_EQ(image.pixelColor(0, 60), QColor(153, 153, 153));
    EXPECT_EQ(image.pixelColor(2, 60), QColor(Qt::black));
    // The marker's white fill at the threshold row, left of its tip.
    EXPECT_EQ(image.pixelColor(1, meter.GetMarkerY()), QColor(Qt::white));
    // Lit to the top: bright red above -4 dB, yellow below.
    EXPECT_EQ(image.pixelColor(7, 3), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(7, 10), QColor(255, 255, 0));
    // Disconnected, the same row is dim.
    meter.SetConnected(false);
    meter.render(&image);
    EXPECT_EQ(image.pixelColor(7, 3), QColor(112, 0, 0));
}

} // namespace
