#include "tests/QRVQtGUIComponents/GraphicsTestFixture.h"
#include "tests/support/RecordingEventLogger.h"

namespace {

using cMeterTest = cProjectGraphicsTest;

// −60 dB to +18 dB over 312 rows: 4 rows a dB, so level d dB has its line at row 72 − 4d.
const char* const kRange = " Mono Min:**-15360** Max:**4608** ";
const QSize kScale(20, 312);

int Row(int dB)
{
    return 72 - 4 * dB;
}

// A number's disc is 16 pixels across: its centre lies 9 rows below the line (s = 1), or 9 rows
// above it for gain reduction scales.
bool NumberBelow(const QImage& scale, int dB)
{
    return scale.pixelColor(10, Row(dB) + 9).alpha() > 0;
}
bool NumberAbove(const QImage& scale, int dB)
{
    return scale.pixelColor(10, Row(dB) - 9).alpha() > 0;
}
bool Line(const QImage& scale, int dB)
{
    // Left of the numbers, which start at x 2.
    return scale.pixelColor(1, Row(dB)).alpha() > 50;
}

TEST_F(cMeterTest, NumericalScaleMarksItsLevelsStrictlyInsideTheRange)
{
    const QImage scale =
        mFactory.GetMeterScale(kScale, QString("METER_STYLE_DEFAULT") + kRange + "ACTIVE_NUMERICAL_SCALE").toImage();
    ASSERT_EQ(scale.size(), kScale);
    for (int dB : {0, 10, -10, -20, -40})
        EXPECT_TRUE(Line(scale, dB)) << dB;
    EXPECT_FALSE(Line(scale, -30));
    EXPECT_EQ(scale.pixelColor(1, Row(5)).alpha(), 0);
    for (int dB : {10, -10, -20, -40})
        EXPECT_TRUE(NumberBelow(scale, dB)) << dB;
    EXPECT_FALSE(NumberBelow(scale, 0)); // 0 dB has a line but no number

    const QImage pafl =
        mFactory.GetMeterScale(kScale, QString("METER_STYLE_EDITOR_PAFL") + kRange + "ACTIVE_NUMERICAL_SCALE").toImage();
    EXPECT_TRUE(Line(pafl, -30));
    EXPECT_FALSE(NumberBelow(pafl, -30));

    const QImage lines =
        mFactory.GetMeterScale(kScale, QString("METER_STYLE_DEFAULT") + kRange + "ACTIVE_LINE_SCALE").toImage();
    EXPECT_TRUE(Line(lines, -10));
    EXPECT_FALSE(NumberBelow(lines, -10));
}

TEST_F(cMeterTest, GainReductionNumbersSitAboveTheirLinesAndGreyOnesBelow)
{
    const QImage reduction =
        mFactory.GetMeterScale(kScale, QString("GR_METER") + kRange + "ACTIVE_NUMERICAL_SCALE").toImage();
    EXPECT_TRUE(NumberAbove(reduction, -20));
    EXPECT_FALSE(NumberBelow(reduction, -20));
    const QImage grey =
        mFactory.GetMeterScale(kScale, QString("GREY_METER") + kRange + "ACTIVE_NUMERICAL_SCALE").toImage();
    EXPECT_TRUE(NumberBelow(grey, -20));
    EXPECT_FALSE(NumberAbove(grey, -20));
}

TEST_F(cMeterTest, NarrowMonoMeterHasLinesButNoNumbers)
{
    const QString style = QString("METER_STYLE_DEFAULT") + kRange + "ACTIVE_NUMERICAL_SCALE";
    const QImage narrow = mFactory.GetMeterScale(QSize(6, 312), style).toImage();
    EXPECT_GT(narrow.pixelColor(3, Row(-10)).alpha(), 50);
    EXPECT_EQ(narrow.pixelColor(3, Row(-10) + 9).alpha(), 0);
    const QImage wide = mFactory.GetMeterScale(QSize(7, 312), style).toImage();
    EXPECT_GT(wide.pixelColor(3, Row(-10) + 9).alpha(), 0);
}

TEST_F(cMeterTest, StereoHalvesShareOneScaleTwiceAsWide)
{
    const QString style = QString("METER_STEREO_STYLE_DEFAULT") + " RIGHT Min:**-15360** Max:**4608** ACTIVE_NUMERICAL_SCALE";
    const QImage whole = mFactory.GetMeterScale(QSize(20, 312), style).toImage();
    const QImage right = mFactory.GetStereoMeterScale(QSize(10, 312), style).toImage();
    const QImage left = mFactory.GetStereoMeterScale(QSize(10, 312), QString(style).replace(" RIGHT ", " LEFT ")).toImage();
    ASSERT_EQ(right.size(), QSize(10, 312));
    EXPECT_EQ(right, whole.copy(10, 0, 10, 312));
    EXPECT_EQ(left, whole.copy(0, 0, 10, 312));
    EXPECT_GT(right.pixelColor(1, Row(-10) + 9).alpha(), 0); // the number straddles the seam
}

TEST_F(cMeterTest, BarsTakeTheirRampByKeyAndTheirFrameByContainment)
{
    const QSize size(20, 312);
    const QString range = kRange;
    const QImage histogramFrame = mFactory.GetMeterBorderedBackground(size, "GREY_HISTOGRAM" + range).toImage();
    EXPECT_TRUE(Near(histogramFrame.pixelColor(10, 100), QColor(230, 230, 230), 3));
    EXPECT_TRUE(Near(histogramFrame.pixelColor(0, 100), QColor(167, 169, 172), 8));
    EXPECT_EQ(mFactory.GetMeterBorderedBackground(size, "METER_STYLE_DEFAULT" + range).toImage().pixelColor(10, 100),
              QColor(167, 169, 172));

    const struct
    {
        const char* mKey;
        QColor mTop;
    } bars[] = {
        {"GREY_HISTOGRAM", QColor(90, 90, 90)},
        {"GREY_GR_METER", QColor(90, 90, 90)},   // never the red of "GR_METER"
        {"GR_METER", QColor(235, 32, 39)},
        {"METER_STYLE_DEFAULT", QColor(255, 0, 0)},
        {"EDITOR_FADER_GR_METER", QColor(221, 123, 50)},
        {"SQUARE_ORANGE_METER", QColor(206, 110, 0)},
    };
    for (const auto& bar : bars) {
        const QImage image = mFactory.GetMeterGradient(size, bar.mKey + range + "ACTIVE").toImage();
        ASSERT_EQ(image.size(), size) << bar.mKey;
        EXPECT_TRUE(Near(image.pixelColor(10, 2), bar.mTop, 10)) << bar.mKey;
    }
    // Green below +0.5 dB, yellow-orange between +0.5 and +1.5, red above +14.
    const QImage ramp = mFactory.GetMeterGradient(size, "METER_STYLE_DEFAULT" + range + "ACTIVE").toImage();
    EXPECT_GT(ramp.pixelColor(10, Row(-30)).green(), 100);
    EXPECT_LT(ramp.pixelColor(10, Row(-30)).red(), 30);
    EXPECT_GT(ramp.pixelColor(10, Row(16)).red(), 240);
    // Inactive bars are a dark tint of their colours.
    const QImage inactive = mFactory.GetMeterGradient(size, "METER_STYLE_DEFAULT" + range + "INACTIVE").toImage();
    EXPECT_EQ(inactive.pixelColor(10, Row(-30)).alpha(), 255);
    EXPECT_GT(inactive.pixelColor(10, Row(-30)).green(), 20);
    EXPECT_LT(inactive.pixelColor(10, Row(-30)).green(), 45);
}

TEST_F(cMeterTest, ThreeColourBlocksSplitAtTheirLevels)
{
    // 0 dB to +16 dB over 64 rows: +14 dB at row 8, +3 dB at row 52, 0 dB at the bottom.
    const QString range = " Mono Min:**0** Max:**4096** ";
    const QImage blocks = mFactory.GetThreeColourMeter(QSize(10, 64), "SQUARE_THREE_COLOUR_METER" + range + "ACTIVE").toImage();
    EXPECT_EQ(blocks.pixelColor(5, 7), QColor(255, 0, 0));
    EXPECT_EQ(blocks.pixelColor(5, 8), QColor(255, 255, 0));
    EXPECT_EQ(blocks.pixelColor(5, 51), QColor(255, 255, 0));
    EXPECT_EQ(blocks.pixelColor(5, 52), QColor(0, 255, 0));
    const QImage focused =
        mFactory.GetMeterGradient(QSize(10, 64), "SQUARE_THRESHOLD_FOCUSED_METER" + range + "INACTIVE").toImage();
    EXPECT_EQ(focused.pixelColor(5, 60), QColor(111, 112, 0));
}

TEST_F(cMeterTest, BrokenRangesDrawNoScaleAndEverySizeIsKept)
{
    cRecordingEventLogger logger;
    const char* const ranges[] = {"", " Mono Min:**4608** Max:**-15360** ", " Mono Min:**100** Max:**100** ",
                                  " Mono Min:**99999999999** Max:**-99999999999** ", " Mono Min:** Max:**"};
    for (const char* range : ranges) {
        const QString style = QString("METER_STYLE_DEFAULT") + range + "ACTIVE_NUMERICAL_SCALE";
        const QImage scale = mFactory.GetMeterScale(QSize(20, 100), style).toImage();
        for (int y = 0; y < 100; ++y)
            ASSERT_EQ(scale.pixelColor(1, y).alpha(), 0) << range << " row " << y;
        EXPECT_EQ(mFactory.GetThreeColourMeter(QSize(8, 100), style).size(), QSize(8, 100));
        EXPECT_EQ(mFactory.GetSeparateMeterScale(QSize(20, 100), style).size(), QSize(20, 100));
        EXPECT_EQ(mFactory.GetMeterGradient(QSize(8, 100), style).size(), QSize(8, 100));
    }
    for (const QSize size : {QSize(1, 1), QSize(4096, 4096)}) {
        const QString style = QString("METER_STEREO_STYLE_DEFAULT") + kRange + "ACTIVE_NUMERICAL_SCALE";
        EXPECT_EQ(mFactory.GetScaledStereoMeter(size, style).size(), size);
        EXPECT_EQ(mFactory.GetStereoMeterBorderedBackground(size, style).size(), size);
    }
}

// A range written from its top down has no levels strictly inside it, but what is placed
// whatever the range still is: min +18 dB, max -60 dB over 312 rows puts level d dB at row 240 + 4d.
TEST_F(cMeterTest, ReversedRangesStillPlaceWhatIsDrawnWhateverTheRange)
{
    const QString reversed = " Mono Min:**4608** Max:**-15360** ";
    const auto inked = [](const QImage& image, int top, int bottom) {
        for (int y = top; y <= bottom; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).alpha() > 0)
                    return true;
        return false;
    };

    const QImage histogram =
        mFactory.GetMeterScale(QSize(60, 312), "HISTOGRAM" + reversed + "ACTIVE_NUMERICAL_SCALE").toImage();
    for (int dB : {-10, -20}) {
        const int centre = 240 + 4 * dB;
        EXPECT_GT(histogram.pixelColor(10, centre).alpha(), 0) << dB;
        EXPECT_GT(histogram.pixelColor(50, centre).alpha(), 0) << dB;
    }
    EXPECT_EQ(histogram.pixelColor(30, 240).alpha(), 0); // no line: 0 dB is not inside

    const QImage labels = mFactory.GetSeparateMeterScale(QSize(20, 312), "METER_SCALE" + reversed).toImage();
    for (int dB : {10, 0, -10, -20})
        EXPECT_TRUE(inked(labels, 240 + 4 * dB - 5, 240 + 4 * dB + 4)) << dB;

    // Red down to trunc(296), green from trunc(252): the green block is painted last.
    const QImage blocks =
        mFactory.GetThreeColourMeter(QSize(8, 312), "SQUARE_THREE_COLOUR_METER" + reversed + "ACTIVE").toImage();
    EXPECT_EQ(blocks.pixelColor(4, 0), QColor(255, 0, 0));
    EXPECT_EQ(blocks.pixelColor(4, 251), QColor(255, 0, 0));
    EXPECT_EQ(blocks.pixelColor(4, 252), QColor(0, 255, 0));
    EXPECT_EQ(blocks.pixelColor(4, 311), QColor(0, 255, 0));
}

TEST_F(cMeterTest, UnknownMeterKeysAreTracedEveryTime)
{
    cRecordingEventLogger logger;
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(mFactory.GetMeterGradient(QSize(10, 50), "meter_style_default").isNull());
        EXPECT_TRUE(mFactory.GetMeterScale(QSize(10, 50), "PLAIN_NUMERICAL_SCALE").isNull());
    }
    EXPECT_EQ(logger.ErrorCount(), 4);
}

} // namespace
