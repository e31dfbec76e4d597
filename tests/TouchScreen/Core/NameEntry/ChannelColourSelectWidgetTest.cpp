#include "TouchScreen/Core/ChannelColourSelectWidget.h"

#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "tests/QRVQtGUIComponents/FormFrameworkTestDoubles.h"
#include "tests/TouchScreen/Core/NameEntry/NameEntryTestSupport.h"
#include "tests/support/RecordingEventLogger.h"

#include <QList>

namespace {

class ChannelColourSelectWidgetTest : public cWidgetTest
{
protected:
    void SetUp() override
    {
        cWidgetTest::SetUp();
        mWidget = std::make_unique<cChannelColourSelectWidget>();
        mWidget->SetButtonSize(50);
        QObject::connect(mWidget.get(), &cChannelColourSelectWidget::UserColourSelection, mWidget.get(),
                         [this](eLCDBacklightColours colour) { mUser.append(int(colour)); });
        QObject::connect(mWidget.get(), &cChannelColourSelectWidget::ColourSelectionChanged, mWidget.get(),
                         [this](eLCDBacklightColours colour) { mChanged.append(int(colour)); });
    }
    void TearDown() override
    {
        mWidget.reset();
        cWidgetTest::TearDown();
    }
    QImage Face(int button, UBYTE state) const
    {
        return mWidget->Button(button)->SwitchImages()->GetUpPixmap(state).toImage();
    }

    std::unique_ptr<cChannelColourSelectWidget> mWidget;
    // The colours each signal carried, in order.
    QList<int> mUser;
    QList<int> mChanged;
};

TEST_F(ChannelColourSelectWidgetTest, ButtonSizeLaysOutEightSquareButtonsInARow)
{
    EXPECT_EQ(mWidget->size(), QSize(455, 70));
    EXPECT_EQ(mWidget->ButtonSize(), QSize(50, 50));
    for (int i = 0; i < cChannelColourSelectWidget::kButtonCount; ++i) {
        SCOPED_TRACE(i);
        cSwitchWidget* button = mWidget->findChild<cSwitchWidget*>(QStringLiteral("ColourSelectButton%1").arg(i));
        ASSERT_EQ(button, mWidget->Button(i));
        EXPECT_EQ(button->geometry(), QRect(10 + 55 * i, 10, 50, 50));
    }
    EXPECT_EQ(cChannelColourSelectWidget().sizeHint(), QSize(355, 40));
}

TEST_F(ChannelColourSelectWidgetTest, FacesAreTheLCDColoursWithAThickerRingWhenSelected)
{
    const QRgb faces[] = {qRgb(45, 45, 45),   qRgb(186, 49, 59), qRgb(26, 153, 77),   qRgb(242, 231, 95),
                          qRgb(4, 65, 153),   qRgb(160, 45, 152), qRgb(73, 200, 206), qRgb(230, 231, 232)};
    for (int i = 0; i < cChannelColourSelectWidget::kButtonCount; ++i) {
        SCOPED_TRACE(i);
        const QImage plain = Face(i, 0);
        const QImage selected = Face(i, 1);
        ASSERT_EQ(plain.size(), QSize(50, 50));
        EXPECT_EQ(plain.pixel(25, 25), faces[i]);
        EXPECT_EQ(selected.pixel(25, 25), faces[i]);
        EXPECT_EQ(qAlpha(plain.pixel(0, 0)), 0) << "the corners stay transparent";
        // Two pixels in from the edge the thin ring has given way to the face; the thick one has not.
        EXPECT_EQ(plain.pixel(2, 25), faces[i]);
        EXPECT_NE(selected.pixel(2, 25), faces[i]);
    }
}

TEST_F(ChannelColourSelectWidgetTest, SelectingMovesTheRingAndTheGlowWithoutReportingTheUser)
{
    mWidget->SetSelectedColour(LCD_BACKLIGHT_UNLIT);
    EXPECT_EQ(mChanged.size(), 0) << "colour 0 is selected from the start";
    for (int i = 0; i < cChannelColourSelectWidget::kButtonCount; ++i) {
        EXPECT_EQ(mWidget->Button(i)->mCurrentState.load(), i == 0 ? 1 : 0);
        EXPECT_EQ(mWidget->IsGlowing(i), i == 0);
    }
    SavePictureOnGrey(mWidget.get(), "colour-row-dark-grey-selected");

    mWidget->SetSelectedColour(LCD_BACKLIGHT_BLUE);
    mWidget->SetSelectedColour(LCD_BACKLIGHT_BLUE);
    EXPECT_EQ(mChanged, QList<int>{LCD_BACKLIGHT_BLUE});
    EXPECT_EQ(mUser.size(), 0);
    EXPECT_EQ(mWidget->GetSelectedColour(), LCD_BACKLIGHT_BLUE);
    for (int i = 0; i < cChannelColourSelectWidget::kButtonCount; ++i) {
        EXPECT_EQ(mWidget->Button(i)->mCurrentState.load(), i == 4 ? 1 : 0);
        EXPECT_EQ(mWidget->IsGlowing(i), i == 4);
    }
    SavePictureOnGrey(mWidget.get(), "colour-row-blue-selected");
}

TEST_F(ChannelColourSelectWidgetTest, APressReportsTheUserEachTimeAndAChangeOnlyWhenItMoves)
{
    Touch(mWidget->Button(5));
    Touch(mWidget->Button(5));
    EXPECT_EQ(mUser, (QList<int>{LCD_BACKLIGHT_PURPLE, LCD_BACKLIGHT_PURPLE}));
    EXPECT_EQ(mChanged, QList<int>{LCD_BACKLIGHT_PURPLE});
    EXPECT_EQ(mWidget->GetSelectedColour(), LCD_BACKLIGHT_PURPLE);
    EXPECT_FALSE(mWidget->IsGlowing(5)) << "the glow follows only SetSelectedColour";
}

TEST_F(ChannelColourSelectWidgetTest, AnIndexPastTheLastButtonIsTracedAndReportsNothing)
{
    cRecordingEventLogger traces;
    mWidget->UserRadioSelection(8);
    mWidget->RadioSelectionChanged(255);
    EXPECT_EQ(traces.CountErrors("Too many buttons"), 2);
    EXPECT_EQ(mUser.size(), 0);
    EXPECT_EQ(mChanged.size(), 0);
}

TEST_F(ChannelColourSelectWidgetTest, ResizingReplacesEveryImageSetWithoutLeakingTheOldOnes)
{
    const int alive = cSwitchImages::LiveCount();
    const cSwitchImages* before = mWidget->Button(3)->SwitchImages();
    mWidget->SetButtonSize(30);
    EXPECT_EQ(mWidget->size(), QSize(295, 50));
    EXPECT_EQ(cSwitchImages::LiveCount(), alive);
    for (int i = 0; i < cChannelColourSelectWidget::kButtonCount; ++i) {
        EXPECT_EQ(mWidget->Button(i)->size(), QSize(30, 30));
        EXPECT_EQ(Face(i, 1).size(), QSize(30, 30));
    }
    EXPECT_NE(mWidget->Button(3)->SwitchImages(), before);
    EXPECT_EQ(mWidget->Button(7)->geometry().topLeft(), QPoint(10 + 35 * 7, 10));

    mWidget.reset();
    EXPECT_EQ(cSwitchImages::LiveCount(), alive - cChannelColourSelectWidget::kButtonCount);
}

} // namespace
