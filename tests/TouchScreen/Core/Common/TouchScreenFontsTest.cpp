#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidgetStyles.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutRow.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutTargetSlot.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QtGUIComponents/Widgets/FontFamilies.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/Common/ApplicationUtility.h"
#include "TouchScreen/Core/Common/TabWidgetStyles.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

// Each test starts and ends without a font table and at scale 1.
class TouchScreenFontsTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        cTouchScreenFontManager::Cleanup();
        cScreenScaling::SetScalingFactor(1.0);
    }
};

TEST_F(TouchScreenFontsTest, ASecondInitKeepsTheFirstTableUntilCleanup)
{
    cTouchScreenFontManager::Init(1.0f);
    cTouchScreenFontManager* first = cTouchScreenFontManager::Instance();
    const sFont* base12 = first->InactiveTabText().mFont;
    cTouchScreenFontManager::Init(2.0f);
    EXPECT_EQ(cTouchScreenFontManager::Instance(), first);
    EXPECT_EQ(cTouchScreenFontManager::GetScale(), 1.0f);
    EXPECT_EQ(cFontManager::Instance()->GetScalingFactor(), 1.0f);
    EXPECT_EQ(base12, &cFontManager::Instance()->mArial12);

    cTouchScreenFontManager::Cleanup();
    EXPECT_EQ(cTouchScreenFontManager::GetListboxStyles(), nullptr);
    cTouchScreenFontManager::Init(2.0f);
    EXPECT_EQ(cTouchScreenFontManager::GetScale(), 2.0f);
    EXPECT_EQ(cFontManager::Instance()->GetScalingFactor(), 2.0f);
}

TEST_F(TouchScreenFontsTest, TheTableOwnsNoFontAndHoldsTheTabTextLooks)
{
    cTouchScreenFontManager::Init(1.0f);
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const cFontManager* base = cFontManager::Instance();
    EXPECT_EQ(*fonts->InactiveTabText().mColour, QColor(209, 211, 212));
    EXPECT_EQ(*fonts->ActiveTabText().mColour, QColor(0, 0, 0));
    EXPECT_EQ(*fonts->HighlightedTabText().mColour, QColor(225, 200, 0));
    EXPECT_EQ(fonts->HighlightedTabText().mFont, &base->mArial12);
    EXPECT_EQ(fonts->White10().mFont, &base->mArial10);
    EXPECT_EQ(fonts->White9().mFont, &base->mArial9);
    EXPECT_EQ(*fonts->White9().mColour, QColor(255, 255, 255));
    // Outside the table: style 0, not a read past the end.
    EXPECT_EQ(fonts->Style(cTouchScreenFontManager::kStyleCount), fonts->Style(0));
}

TEST_F(TouchScreenFontsTest, UsingTheFontsBeforeInitEndsTheProgram)
{
    EXPECT_DEATH(cTouchScreenFontManager::Instance(), "Cannot use fonts before Init");
}

TEST_F(TouchScreenFontsTest, TabStylesAreSharedAndRebuiltAtTheNewScaleAfterCleanup)
{
    cTouchScreenFontManager::Init(1.0f);
    const sTabWidgetStyle* main = cTabWidgetStyles::GetMainFixedWidthTabWidgetStyle();
    EXPECT_EQ(cTabWidgetStyles::GetMainFixedWidthTabWidgetStyle(), main);
    EXPECT_EQ(main->TabLength, 130);
    EXPECT_EQ(main->FirstTabKey, QStringLiteral("NORMAL_TAB"));
    EXPECT_EQ(main->ActiveFont, cTouchScreenFontManager::Instance()->ActiveTabText());

    cTouchScreenFontManager::Cleanup();
    cScreenScaling::SetScalingFactor(1.5);
    cTouchScreenFontManager::Init(1.5f);
    main = cTabWidgetStyles::GetMainFixedWidthTabWidgetStyle();
    EXPECT_EQ(main->TabLength, 195);
    EXPECT_EQ(main->TabSpacing, 9);
    // 70 / 1.5 is cut to 46, which the style scales to 69.
    EXPECT_EQ(cTabWidgetStyles::GetFreeFixedWidthTabWidgetStyle()->TabLength, 69);

    // Each getter keeps its style in its named slot, which Cleanup empties.
    EXPECT_EQ(cTabWidgetStyles::GetMainTabWidgetStyle(), cTabWidgetStyles::mMainTabWidgetStyle.get());
    EXPECT_EQ(cTabWidgetStyles::GetAMMTabWidgetStyle(), cTabWidgetStyles::mAMMTabWidgetStyle.get());
    cTouchScreenFontManager::Cleanup();
    EXPECT_EQ(cTabWidgetStyles::mMainTabWidgetStyle, nullptr);
    EXPECT_EQ(cTabWidgetStyles::mAMMTabWidgetStyle, nullptr);
    EXPECT_EQ(cTabWidgetStyles::mMainFixedWidthTabWidgetStyle, nullptr);
}

TEST_F(TouchScreenFontsTest, EachGetterBuildsItsRowOfTheTable)
{
    cTouchScreenFontManager::Init(1.0f);
    struct sRow
    {
        const sTabWidgetStyle* Style;
        const char* Name;
        int Width, Spacing, Margin, FreeLength, Orientation;
        const char* Pane;
        int PaneMargin;
    };
    const sRow rows[] = {
        {cTabWidgetStyles::GetFreeFixedWidthTabWidgetStyle(), "FREE", 70, 6, 3, 0, 1, "TRANSPARENT", 0},
        {cTabWidgetStyles::GetTitleTabWidgetStyle(), "MAIN", 0, 6, 0, 1, 1, "TRANSPARENT", 0},
        {cTabWidgetStyles::GetMainFixedWidthTabWidgetStyle(), "MAIN", 130, 6, 0, 0, 1,
         "TAB_PANE_TRANSPARENT_BLUE_BORDER", 0},
        {cTabWidgetStyles::GetLeftEdgeTabWidgetStyle(), "LEFT_EDGE", 0, 6, 0, 0, 2,
         "TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER", 5},
        {cTabWidgetStyles::GetTopEdgeShortTabWidgetStyle(), "TOP_EDGE", 100, 6, 0, 0, 1,
         "TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER", 5},
    };
    for (const sRow& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(row.Style->Name, QString::fromLatin1(row.Name));
        EXPECT_EQ(row.Style->TabLength, row.Width);
        EXPECT_EQ(row.Style->TabSpacing, row.Spacing);
        EXPECT_EQ(row.Style->BarMargin, row.Margin);
        EXPECT_EQ(row.Style->FreeSize, row.FreeLength);
        EXPECT_EQ(row.Style->Orientation, row.Orientation);
        EXPECT_EQ(row.Style->PaneKey, QString::fromLatin1(row.Pane));
        EXPECT_EQ(row.Style->PaneMargin, row.PaneMargin);
    }
}

// The strip layout's target slots share one look. Kept across a rebuild at another size it held
// the deleted fonts and the old sizes; Cleanup empties it, so the next slot takes the new ones.
TEST_F(TouchScreenFontsTest, SharedStripLooksAreMadeAgainAtTheNewScaleAfterCleanup)
{
    cTouchScreenFontManager::Init(1.0f);
    const sChannelStripWidgetStyle first = cStripLayoutTargetSlot::SlotStyle();
    EXPECT_TRUE(first.mOutlined);
    EXPECT_EQ(first.mNameOrientation, Qt::Vertical);
    EXPECT_EQ(first.mHeight, 98);
    EXPECT_EQ(first.mLabelFontStyle.mFont, cFontManager::Instance()->mWhite8DemiBold.mFont);
    ASSERT_NE(cChannelStripWidgetStyles::mStripLayoutTargetSlotChannelStripWidgetStyle, nullptr);

    cTouchScreenFontManager::Cleanup();
    EXPECT_EQ(cChannelStripWidgetStyles::mStripLayoutTargetSlotChannelStripWidgetStyle, nullptr);
    cScreenScaling::SetScalingFactor(1.5);
    cTouchScreenFontManager::Init(1.5f);
    const sChannelStripWidgetStyle again = cStripLayoutTargetSlot::SlotStyle();
    EXPECT_EQ(again.mHeight, 147);
    EXPECT_EQ(again.mLabelFontStyle.mFont, cFontManager::Instance()->mWhite8DemiBold.mFont);
    EXPECT_TRUE(again.mOutlined);
}

TEST(ApplicationUtilityTest, TheTablesFamiliesResolveToTheFreeFontsAndAMissingFileIsSkipped)
{
    EXPECT_FALSE(cApplicationUtility::LoadFont(QStringLiteral("/nonexistent/arial.ttf")));
    EXPECT_EQ(cApplicationUtility::RegisterFonts(), cApplicationUtility::kFontCount);
    EXPECT_FALSE(QFontDatabase::applicationFontFamilies(0).isEmpty());
    EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(FontFamilies::kDigital7))).family(),
              QStringLiteral("DSEG7 Classic"));
    EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(FontFamilies::kArialNarrow))).family(),
              QStringLiteral("Liberation Sans Narrow"));
    cApplicationUtility::UnRegisterFonts();
}

} // namespace
