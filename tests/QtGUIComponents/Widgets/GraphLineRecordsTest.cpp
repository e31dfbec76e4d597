#include "QtGUIComponents/Widgets/GraphLineRecords.h"

#include <QFont>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The grid of the multiband dynamics graph, as its source file keeps it.
const UWORD kFrequencyLines[] = {10699, 13395, 15307, 16791, 18002, 19028, 19915, 20698, 21398,
                                 26007, 28702, 30615, 32098, 33310, 34335, 35223, 36005, 36707,
                                 41314, 44009, 45922, 47406, 48617, 49643, 50530, 51313};
const double kFrequenciesHz[] = {20,   30,   40,   50,   60,   70,   80,   90,   100,  200,  300,  400,  500,
                                 600,  700,  800,  900,  1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000};
const int kGainLines[] = {-12, -6, 6, 12};
const UWORD kMajorFrequencyLines[] = {21398, 36707, 52014};
const int kMajorGainLines[] = {0};

UWORD FrequencyValue(double hz)
{
    return static_cast<UWORD>(std::lround(4608.0 * std::log2(hz / 4.0)));
}

// The stored lines were worked out by hand: a few are one unit (1/4608 octave, far below a
// pixel) off the rounded value, so they are held to that.
void ExpectFrequencyValue(UWORD stored, double hz)
{
    EXPECT_NEAR(stored, 4608.0 * std::log2(hz / 4.0), 1.0) << hz << " Hz";
}

TEST(GraphLineRecordsTest, GridFrequenciesAreWithinAUnitOfTheFrequencyValuesOfTheirHertz)
{
    static_assert(sizeof(kFrequencyLines) / sizeof(kFrequencyLines[0]) == 26, "26 ordinary lines");
    for (int i = 0; i < 26; ++i)
        ExpectFrequencyValue(kFrequencyLines[i], kFrequenciesHz[i]);
    ExpectFrequencyValue(kMajorFrequencyLines[0], 100);
    ExpectFrequencyValue(kMajorFrequencyLines[1], 1000);
    ExpectFrequencyValue(kMajorFrequencyLines[2], 10000);
}

TEST(GraphLineRecordsTest, CopiesShareTheArraysAndOutliveNothing)
{
    const sGainFreqGraphLineData lines(kFrequencyLines, kGainLines, kMajorFrequencyLines, kMajorGainLines, 26, 4, 3, 1);
    {
        auto copy = std::make_unique<sGainFreqGraphLineData>(lines);
        EXPECT_EQ(copy->mFrequencyLines, kFrequencyLines);
        EXPECT_EQ(copy->mMajorGainLines, kMajorGainLines);
        EXPECT_EQ(copy->mNumFrequencyLines, 26);
        EXPECT_EQ(copy->mNumMajorFrequencyLines, 3);
    }
    EXPECT_EQ(kFrequencyLines[25], 51313) << "destroying a copy frees nothing";

    const sGraphLegend frequencyLegends[] = {{FrequencyValue(20), "20"}, {FrequencyValue(1000), "1k"}};
    const sGraphLegend gainLegends[] = {{-12, "-12"}, {0, "0"}, {12, "12"}};
    const sGainFreqGraphLineDataWithLegend withLegend(&lines, frequencyLegends, gainLegends, 2, 3);
    const sGainFreqGraphLineDataWithLegend legendCopy = withLegend;
    EXPECT_EQ(legendCopy.mLineData, &lines);
    EXPECT_EQ(legendCopy.mGainLegends, gainLegends);
    EXPECT_EQ(legendCopy.mFrequencyLegends[1].mText, "1k");
    EXPECT_EQ(legendCopy.mNumGainLegends, 3);
}

TEST(GraphLineRecordsTest, AStyleCopyKeepsTheMeasuredFontMetrics)
{
    sFont font(QFont("Arial", 10), 1.0f);
    font.CalculateMetrics();
    const sGraphStyleData style(font, 0, 3, 1, 0, QColor(0, 70, 80), QColor(0, 89, 99), QColor(20, 20, 20),
                                QColor(0, 145, 160));
    const sGraphStyleData copy = style;
    EXPECT_TRUE(copy.mFont.mMetricsComputed);
    EXPECT_EQ(copy.mFont.mLineHeight, font.mLineHeight);
    EXPECT_GT(copy.mFont.mLineHeight, 0);
    EXPECT_EQ(copy.mGainLegendGap, 3);
    EXPECT_EQ(copy.mLegendColour, QColor(0, 145, 160));
}

} // namespace
