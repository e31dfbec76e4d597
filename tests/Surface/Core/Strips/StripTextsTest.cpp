#include "Surface/Core/Strips/StripTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct sGainCase
{
    UWORD mGain;
    const char* mFaderText;
    const char* mValueText;
};

// 1/256 dB steps around 0 dB: a tenth below 0 dB reads 0.0 while it changes, a tenth above 0.1.
TEST(StripTextsTest, LevelsReadInTenthsOfADecibel)
{
    const sGainCase cases[] = {
        {0, "-Inf ", "-Inf "},          {0x8000, "  0.0", "  0.0"},      {0x8000 - 26, " -0.1", "  0.0"},
        {0x8000 + 26, "  0.1", "  0.1"}, {0x8000 - 52, " -0.2", " -0.2"}, {0x8A00, " 10.0", " 10.0"},
        {0x4E00, "-50.0", "-50.0"},      {0x8000 - 383, " -1.5", " -1.4"},
    };
    for (const sGainCase& test : cases) {
        SCOPED_TRACE(test.mGain);
        char text[STRIP_TEXT_SIZE];
        StripFaderText(test.mGain, text, sizeof(text));
        EXPECT_STREQ(text, test.mFaderText);
        StripGainValueText(test.mGain, text, sizeof(text));
        EXPECT_STREQ(text, test.mValueText);
    }
}

TEST(StripTextsTest, PansAndFrequenciesReadAsTheStripsShowThem)
{
    const std::pair<UWORD, std::string> pans[] = {{37, "     0"}, {36, "L    1"}, {0, "L   37"}, {74, "R   37"},
                                                  {38, "R    1"}};
    for (const auto& pan : pans) {
        char text[STRIP_TEXT_SIZE];
        StripPanValueText(pan.first, text, sizeof(text));
        EXPECT_EQ(text, pan.second) << pan.first;
    }
    // The form is chosen before rounding: 999.96 Hz is below a kilohertz.
    const std::pair<double, std::string> hertz[] = {{999.96, "1000"}, {1000.0, "1.00k"}, {99.94, "99.9"},
                                                    {12345.0, "12.35k"}, {100.0, "100"}, {4.0, "4.0"}};
    for (const auto& frequency : hertz) {
        char text[STRIP_TEXT_SIZE];
        StripHertzText(frequency.first, text, sizeof(text));
        EXPECT_EQ(text, frequency.second) << frequency.first;
    }
    char text[STRIP_TEXT_SIZE];
    StripFrequencyValueText(36707, text, sizeof(text));
    EXPECT_STREQ(text, "1.00k");
}

TEST(StripTextsTest, BarsLightUpToThirtyOneSegments)
{
    EXPECT_EQ(StripLevelSegments(0x57FF), 0);
    EXPECT_EQ(StripLevelSegments(0x5800), 0);
    EXPECT_EQ(StripLevelSegments(0x8000), 24);
    EXPECT_EQ(StripLevelSegments(0x8A00), 30);
    EXPECT_EQ(StripLevelSegments(0xFFFF), 31) << "above the range the bar is full";
    EXPECT_EQ(StripPanSegments(0), 0);
    EXPECT_EQ(StripPanSegments(37), 15);
    EXPECT_EQ(StripPanSegments(73), 30);
    EXPECT_EQ(StripPanSegments(74), 30);
    EXPECT_EQ(CCValueToSegmentCount(0x100, 0x50, 0x80, false), 0) << "an empty range";
}

} // namespace
