#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/MeterLEDWidgets.h"
#include "tests/support/RecordingEventLogger.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

QImage Filled(QColor colour, QSize size = QSize(4, 4))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

TEST(LEDWidgetTest, BitMaskInversionAndTheOrderOfStateChanged)
{
    cLEDWidget led;
    led.SetBitMask(0x06);
    std::vector<bool> seen;
    QObject::connect(&led, &cLEDWidget::StateChanged, &led, [&] { seen.push_back(led.GetState()); },
                     Qt::DirectConnection);
    led.SetLED(UBYTE(0x07));
    EXPECT_TRUE(led.GetState());
    led.SetLED(UBYTE(0x0F));
    led.SetLED(UBYTE(0x04));
    EXPECT_FALSE(led.GetState());
    EXPECT_EQ(seen, (std::vector<bool>{false, true})) << "once per change, before the state is stored";

    led.SetInverted(true);
    led.SetLED(UBYTE(0x04));
    EXPECT_TRUE(led.GetState());
    led.SetLED(UBYTE(0x06));
    EXPECT_FALSE(led.GetState());
    led.SetLED(false);
    EXPECT_TRUE(led.GetState());
}

TEST(LEDWidgetTest, ValueOtherThanZeroOrOneWithoutAMaskIsReportedAndLights)
{
    cRecordingEventLogger logger;
    cLEDWidget led;
    led.SetLED(UBYTE(2));
    EXPECT_TRUE(logger.HasError("Bad conversion to boolean for UBYTE with value 0x2"));
    EXPECT_TRUE(led.GetState());
}

TEST(LEDWidgetTest, ColourLampIsACircleCentredInTheWidget)
{
    cLEDWidget led;
    led.resize(20, 10);
    led.CreateLED();
    ASSERT_NE(led.Pixmaps(), nullptr);
    const QImage on = led.Pixmaps()->second.toImage();
    EXPECT_EQ(on.size(), QSize(20, 10));
    EXPECT_EQ(qAlpha(on.pixel(10, 5)), 255) << "inside the circle of 8 at (6, 1)";
    EXPECT_GT(qAlpha(on.pixel(6, 5)), 0);
    EXPECT_EQ(qAlpha(on.pixel(4, 5)), 0);
    EXPECT_EQ(qAlpha(on.pixel(15, 5)), 0);
    EXPECT_EQ(qAlpha(on.pixel(0, 0)), 0);
    EXPECT_GT(qGreen(on.pixel(10, 5)), qGreen(led.Pixmaps()->first.toImage().pixel(10, 5))) << "off is darker";
}

TEST(MultiLEDWidgetTest, ThresholdsChooseTheState)
{
    sMultiLEDImages images(4);
    const SWORD thresholds[] = {-25600, -7680, -3840, -2560};
    for (UBYTE i = 0; i < 4; ++i)
        images.AddTransition(Filled(QColor(i * 60, 0, 0)), thresholds[i], i);
    const struct
    {
        SWORD level;
        UBYTE state;
    } cases[] = {{GAIN_OFF, 0}, {-8000, 0}, {-7680, 1}, {-3841, 1}, {-3840, 2}, {-2560, 3}, {0, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(images.GetLEDImageIndex(c.level), c.state) << c.level;

    cMultiLEDWidget led;
    led.Init(&images, true);
    EXPECT_EQ(led.size(), QSize(4, 4));
    EXPECT_EQ(led.GetMeterLevelProperty(), -25600);
    led.NewMeterValueLog(-3000, 0);
    EXPECT_EQ(led.ImageIndex(), 2);
    EXPECT_FALSE(led.UseDisplayValueNoBallistics());
}

TEST(MultiLEDWidgetTest, TransitionBeyondTheLastStateOrNoStatesIsRefused)
{
    cRecordingEventLogger logger;
    sMultiLEDImages images(2);
    images.AddTransition(Filled(Qt::red), 100, 2);
    EXPECT_TRUE(logger.HasError("beyond the last state"));
    EXPECT_EQ(images.mImages.size(), 2u);

    sMultiLEDImages none(0);
    EXPECT_TRUE(logger.HasError("needs at least one state"));
    EXPECT_EQ(none.mLastIndex, 0);
    EXPECT_EQ(none.GetLEDImageIndex(1000), 0);
}

TEST(PulsingLEDWidgetTest, FramesBrightenWithTheSquareOfTheFrameNumber)
{
    sPulsingLEDImages images(Filled(QColor(0, 0, 0, 0)), Filled(Qt::red), 40);
    ASSERT_EQ(images.mFrames.size(), 40u);
    auto alphaOf = [&](int frame) { return qAlpha(images.mFrames[frame].toImage().pixel(1, 1)); };
    EXPECT_EQ(alphaOf(0), 0);
    EXPECT_EQ(alphaOf(1), 0);
    EXPECT_EQ(alphaOf(20), 63);
    EXPECT_EQ(alphaOf(38), 230);
    EXPECT_EQ(alphaOf(39), 255);
}

TEST(PulsingLEDWidgetTest, LevelChoosesTheFrameWithinTheRange)
{
    sPulsingLEDImages images(Filled(QColor(0, 0, 0, 0)), Filled(Qt::red), 40);
    cPulsingLEDWidget led;
    led.Init(-1000, 1000, &images, false);
    const struct
    {
        SWORD level;
        int frame;
        int stored;
    } cases[] = {{-975, 0, -975}, {-950, 1, -950}, {0, 20, 0}, {2000, 39, 1000}, {-2000, 0, -1000}, {999, 39, 999}};
    for (const auto& c : cases)
    {
        led.NewMeterValueLog(c.level, 0);
        EXPECT_EQ(led.FrameIndex(), c.frame) << c.level;
        EXPECT_EQ(led.GetMeterLevelProperty(), c.stored) << c.level;
    }
}

TEST(PulsingLEDWidgetTest, NoFramesIsRefusedAndValuesAreIgnored)
{
    cRecordingEventLogger logger;
    sPulsingLEDImages images(Filled(Qt::black), Filled(Qt::red), 0);
    EXPECT_TRUE(logger.HasError("needs at least one frame"));
    cPulsingLEDWidget led;
    led.Init(-1000, 1000, &images, true);
    EXPECT_TRUE(logger.HasError("given no frames"));
    led.NewMeterValueLog(500, 500);
    EXPECT_EQ(led.FrameIndex(), 0);
    led.repaint();
}

} // namespace
