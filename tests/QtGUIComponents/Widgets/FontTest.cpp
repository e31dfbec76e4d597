#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/FontUtility.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

class FontManagerTest : public ::testing::Test
{
protected:
    void TearDown() override { cFontManager::Cleanup(); }
};

TEST_F(FontManagerTest, FontsAreScaledTwoPointsLargerAndNeverBelowFour)
{
    const struct
    {
        float mFactor;
        int mArial6;
        int mArial9;
        int mArial12;
        int mArial24;
    } cases[] = {{1.0f, 8, 11, 14, 26}, {0.25f, 4, 4, 5, 8}, {0.8f, 6, 9, 11, 21}};
    for (const auto& c : cases) {
        cFontManager::Init(c.mFactor);
        cFontManager* fonts = cFontManager::Instance();
        EXPECT_EQ(fonts->mArial6.mFont.pointSize(), c.mArial6) << c.mFactor;
        EXPECT_EQ(fonts->mArial9.mFont.pointSize(), c.mArial9) << c.mFactor;
        EXPECT_EQ(fonts->mArial12.mFont.pointSize(), c.mArial12) << c.mFactor;
        EXPECT_EQ(fonts->mArial24.mFont.pointSize(), c.mArial24) << c.mFactor;
        cFontManager::Cleanup();
    }
}

TEST_F(FontManagerTest, StylesPairTheirFontWithTheirColour)
{
    cFontManager::Init(1.0f);
    cFontManager* fonts = cFontManager::Instance();
    EXPECT_EQ(fonts->mWhite6.mFont, &fonts->mArial6);
    EXPECT_EQ(*fonts->mWhite6.mColour, QColor(255, 255, 255));
    EXPECT_EQ(fonts->mSlate12.mFont, &fonts->mArial12);
    EXPECT_EQ(*fonts->mSlate12.mColour, QColor(82, 87, 92));
    EXPECT_EQ(fonts->mYellow12.mFont, &fonts->mArial12);
    EXPECT_EQ(fonts->mArial8DemiBold.mFont.weight(), 63);
    EXPECT_EQ(fonts->mArial12Black.mFont.weight(), 87);
    EXPECT_EQ(fonts->mArial6Bold.mFont.weight(), 75);
    EXPECT_FALSE(fonts->mArial10.mFont.italic());
    // Offscreen, "Arial" resolves to its metric-compatible stand-in.
    EXPECT_EQ(QFontInfo(fonts->mArial12.mFont).family(), QString("Liberation Sans"));
}

TEST_F(FontManagerTest, SecondInitKeepsTheFirstTable)
{
    cFontManager::Init(1.0f);
    cFontManager* first = cFontManager::Instance();
    cFontManager::Init(0.5f);
    EXPECT_EQ(cFontManager::Instance(), first);
    EXPECT_EQ(first->mArial6.mFont.pointSize(), 8);
    cFontManager::Cleanup();
    cFontManager::Cleanup();
}

TEST_F(FontManagerTest, MetricsAreMeasuredOnceOnFirstUse)
{
    cFontManager::Init(1.0f);
    sFont& font = cFontManager::Instance()->mArial12;
    EXPECT_FALSE(font.mMetricsComputed);
    const QFontMetrics metrics(font.mFont);
    EXPECT_EQ(font.LineHeight(), metrics.ascent() + metrics.descent() + 1);
    EXPECT_TRUE(font.mMetricsComputed);
    EXPECT_EQ(font.Ascent(), metrics.ascent());
}

TEST_F(FontManagerTest, StyleOrNoneGivesTheTablesStyleOrAnEmptyOne)
{
    EXPECT_EQ(cFontManager::StyleOrNone(&cFontManager::mWhite10), sFontStyle());
    cFontManager::Init(1.0f);
    const sFontStyle& white = cFontManager::StyleOrNone(&cFontManager::mWhite10);
    EXPECT_EQ(&white, &cFontManager::Instance()->mWhite10);
    cFontManager::Cleanup();
    EXPECT_EQ(cFontManager::StyleOrNone(&cFontManager::mWhite10).mFont, nullptr);
}

TEST(FontManagerDeathTest, InstanceBeforeInitDies)
{
    EXPECT_DEATH(cFontManager::Instance(), "Cannot use fonts before Init in main e.g. globals");
}

TEST(FontStyleTest, DefaultStyleHasNoFontAndRed)
{
    const sFontStyle style;
    EXPECT_EQ(style.mFont, nullptr);
    EXPECT_EQ(*style.mColour, QColor(255, 0, 0, 255));
}

TEST(FontUtilityTest, ArialHeightsAndDisplacements)
{
    const struct
    {
        const char* mText;
        int mHeight;
        int mDisplacement;
    } cases[] = {{"Ag", 12, 0}, {"ag", 12, 4}, {"ace", 8, 4}, {"j", 16, 0}, {"", 0, 12}, {"acE", 12, 0}, {"a b", 12, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(cFontUtility::ArialQStringHeight(c.mText, 12), c.mHeight) << c.mText;
        EXPECT_EQ(cFontUtility::ArialQStringVerticalDisplacement(c.mText, 12), c.mDisplacement) << c.mText;
    }
}

TEST(FontUtilityTest, TextsLongerThan255CharactersAreMeasuredWhole)
{
    QString text(300, QChar('a'));
    EXPECT_EQ(cFontUtility::ArialQStringVerticalDisplacement(text, 12), 4);
    text[299] = QChar('j'); // only the last character reaches the ascender
    EXPECT_EQ(cFontUtility::ArialQStringVerticalDisplacement(text, 12), 0);
    EXPECT_EQ(cFontUtility::ArialQStringHeight(text, 12), 16);
}

} // namespace
