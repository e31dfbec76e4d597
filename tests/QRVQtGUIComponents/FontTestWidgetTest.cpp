#include "QRVQtGUIComponents/FontTest/FontTestWidget.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class cFontTestWidgetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mLooks = std::make_unique<cUILooks>(ProjectLooks());
        mForm = std::make_unique<cFormBase>();
        mPage = std::make_unique<cFontTestWidget>(1, cControlData(), mForm.get(), mForm.get(),
                                                  cFontManager::Instance()->mWhite12);
        mPage->resize(250, 520);
    }

    void TearDown() override
    {
        mPage.reset();
        mForm.reset();
        mLooks.reset();
    }

    const QFont& StyleFont() const { return mPage->GetFontStyle().mFont->mFont; }

    cKVNetTestSystem mSystem;
    std::unique_ptr<cFormBase> mForm;
    std::unique_ptr<cFontTestWidget> mPage;
    std::unique_ptr<cUILooks> mLooks;
};

TEST_F(cFontTestWidgetTest, ChosenSizesTakeEffectAtTheScreensFontFactor)
{
    // The selectors start where the page's style is: the first family, 9 points, white.
    EXPECT_EQ(mPage->SizeSelector()->CurrentIndex(), 2);
    EXPECT_EQ(*mPage->GetFontStyle().mColour, QColor(255, 255, 255));
    for (int index = 0; index <= 7; ++index) {
        mPage->SizeSelector()->SetCurrentIndex(index);
        // Made at factor 1: point size + 2, as the screen's other fonts.
        EXPECT_EQ(StyleFont().pointSize(), index + 7 + 2) << index;
        EXPECT_EQ(mPage->SampleText()->FontStyle().mFont, mPage->GetFontStyle().mFont);
        mPage->grab(); // paints with the new font after the old one was freed
    }
}

TEST_F(cFontTestWidgetTest, BoldItalicFamilyAndColour)
{
    mPage->BoldButtonPressed(1);
    EXPECT_EQ(StyleFont().weight(), 75);
    mPage->BoldButtonPressed(0);
    EXPECT_EQ(StyleFont().weight(), 50);
    mPage->ItalicButtonPressed(1);
    EXPECT_TRUE(StyleFont().italic());
    mPage->FontSelector()->SetCurrentIndex(3);
    EXPECT_EQ(mPage->GetWorkingFont().family(), "Arial");
    EXPECT_TRUE(StyleFont().italic());

    mPage->ColourSelector()->SetCurrentIndex(2);
    EXPECT_EQ(*mPage->GetFontStyle().mColour, QColor(237, 28, 36));
    mPage->SetFontColour(9); // kept
    EXPECT_EQ(*mPage->GetFontStyle().mColour, QColor(237, 28, 36));
    mPage->grab();
}

TEST_F(cFontTestWidgetTest, ThePageKeepsItsPixelPlacesAtAnyScaleAndOnlyTheSwitchesGrow)
{
    cScreenScaling::SetScalingFactor(1.5);
    cFontTestWidget page(2, cControlData(), mForm.get(), mForm.get(), cFontManager::Instance()->mWhite12);
    page.resize(250, 520);
    cScreenScaling::SetScalingFactor(1.0);

    EXPECT_EQ(page.SampleText()->geometry(), QRect(25, 40, 200, 30));
    EXPECT_EQ(page.FontSelector()->parentWidget()->geometry(), QRect(5, 260, 240, 55));
    EXPECT_EQ(page.SizeSelector()->parentWidget()->geometry(), QRect(70, 340, 100, 55));
    EXPECT_EQ(page.ColourSelector()->parentWidget()->geometry(), QRect(35, 440, 180, 55));
    EXPECT_EQ(page.BoldSwitch()->geometry(), QRect(70, 200, 83, 45));
    EXPECT_EQ(page.ItalicSwitch()->geometry(), QRect(140, 200, 83, 45));
    const QList<cValueWidget*> values = page.findChildren<cValueWidget*>();
    ASSERT_EQ(values.size(), 2);
    QList<QRect> places;
    for (const cValueWidget* value : values) {
        EXPECT_EQ(value->size(), QSize(80, 40));
        places << value->parentWidget()->geometry();
    }
    EXPECT_TRUE(places.contains(QRect(10, 100, 100, 80)));
    EXPECT_TRUE(places.contains(QRect(150, 100, 100, 80)));
}

} // namespace
