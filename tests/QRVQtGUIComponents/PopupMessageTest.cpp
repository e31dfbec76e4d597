#include "FormFrameworkTestDoubles.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProgressBar.h"
#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"
#include "QRVQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class PopupMessageTest : public cShownFormTest
{
protected:
    QList<cSwitchWidget*> Buttons(const cPopupMessage& popup) const
    {
        QList<cSwitchWidget*> buttons = popup.findChildren<cSwitchWidget*>();
        std::sort(buttons.begin(), buttons.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        return buttons;
    }
};

TEST_F(PopupMessageTest, AnOkPopupIsLaidOutFromItsContentAndAnswersTheForm)
{
    cPopupMessage popup(mForm, "Scene Preview", "Not allowed", POPUP_BUTTONS_OK, POPUP_ICON_NONE, true, true);
    EXPECT_EQ(popup.objectName(), "Scene PreviewPopup");
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(popup.parentWidget(), mForm);
    // A popup qualifies the GUI-test names of its buttons and texts.
    EXPECT_TRUE(popup.property("Squishable").toBool());
    EXPECT_TRUE(popup.property("SquishNominalParent").toBool());
    EXPECT_FALSE(popup.property("DynamicWidget").toBool());
    EXPECT_GE(popup.width(), 300);
    EXPECT_EQ(popup.height(), 200);
    EXPECT_EQ(popup.Location().center(), QRect(0, 0, 790, 600).center());
    const QList<cSwitchWidget*> buttons = Buttons(popup);
    ASSERT_EQ(buttons.size(), 1);
    cSwitchWidget* ok = buttons[0];
    EXPECT_EQ(ok->objectName(), "OK Button");
    EXPECT_EQ(ok->Style(), "MOMENTARY_GREEN");
    EXPECT_EQ(ok->size(), QSize(110, 30));
    EXPECT_EQ(ok->x(), (popup.width() - 110) / 2);
    EXPECT_EQ(ok->y(), 200 - 40);

    popup.Display();
    EXPECT_TRUE(popup.IsDisplaying());
    EXPECT_EQ(mHolderLayout->LayerWidgets(13), QList<QWidget*>{&popup});
    EXPECT_NE(mHolderLayout->OverlayOf(&popup), nullptr);

    // Outside presses close it only when allowed; a press inside never answers.
    QWidget* holder = mHandler->GetCurrentHolder();
    ClickAt(holder, QPoint(5, 5));
    EXPECT_TRUE(popup.IsDisplaying());
    popup.SetExternalCloseAllowed(true);
    popup.ExternalCloseRequest(popup.Location().center());
    EXPECT_TRUE(mForm->mAnswers.isEmpty());

    ClickAt(holder, ok->mapTo(holder, ok->rect().center()));
    ASSERT_EQ(mForm->mAnswers.size(), 1);
    EXPECT_EQ(mForm->mAnswers[0], qMakePair(&popup, POPUP_RESULT_POSITIVE));
    EXPECT_FALSE(popup.IsDisplaying());
    EXPECT_TRUE(mHolderLayout->LayerWidgets(13).isEmpty());

    popup.Display(UI_LAYER_5);
    ClickAt(holder, QPoint(5, 5));
    ASSERT_EQ(mForm->mAnswers.size(), 2);
    EXPECT_EQ(mForm->mAnswers[1].second, POPUP_RESULT_NO_ACTION);
    EXPECT_FALSE(popup.IsDisplaying());
}

TEST_F(PopupMessageTest, LinesAndButtonsFollowTheLayoutRules)
{
    // Five lines: 5 x 24 + 100 high; the middle of three parts may be empty.
    cPopupMessage five(mForm, "Lines", "1\n2\n3\n4\n5", POPUP_BUTTONS_NONE, POPUP_ICON_NONE, true, false);
    EXPECT_EQ(five.height(), 220);
    cTextDisplay* first = five.findChild<cTextDisplay*>("Message Label Line 1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->y(), 110 - 12 - 2 * 24);
    cPopupMessage gap(mForm, "Gap", "a\n\nb", POPUP_BUTTONS_NONE, POPUP_ICON_NONE, true, false);
    cTextDisplay* middle = gap.findChild<cTextDisplay*>("Message Label Line 2");
    ASSERT_NE(middle, nullptr);
    EXPECT_TRUE(middle->GetText().isEmpty());

    // Three 110-wide buttons share what is left as equal gaps, cut to whole pixels.
    cPopupMessage three(mForm, "Three", "", POPUP_BUTTONS_APPLY_DISCARD_CANCEL, POPUP_ICON_NONE, true, false);
    three.SetScreenDimensions(1000, 1000);
    const QList<cSwitchWidget*> buttons = Buttons(three);
    ASSERT_EQ(buttons.size(), 3);
    const int width = three.width();
    const int expectedGap = (width - 330) / 4;
    EXPECT_EQ(buttons[0]->x(), expectedGap);
    EXPECT_EQ(buttons[1]->x(), 2 * expectedGap + 110);
    EXPECT_EQ(buttons[2]->x(), 3 * expectedGap + 220);
    EXPECT_EQ(three.Location().topLeft(), QPoint((1000 - width) / 2, (1000 - three.height()) / 2));

}

// A line wider than the screen is broken into whole lines that fit: after a blank or a path's
// separator where it can be, else where the line is full; the box grows to hold them.
TEST_F(PopupMessageTest, ALineWiderThanTheScreenIsWrappedWhole)
{
    const auto fitsTen = [](const QString& line) { return line.size() <= 10; };
    const struct
    {
        const char* mText;
        QStringList mLines;
    } kCases[] = {
        {"short", {"short"}},
        {"one two three four", {"one two", "three four"}},
        {"/a/bb/ccc/dddd", {"/a/bb/ccc/", "dddd"}},
        {"abcdefghijklmnopqrstuvwxyz", {"abcdefghij", "klmnopqrst", "uvwxyz"}},
    };
    for (const auto& entry : kCases)
        EXPECT_EQ(cPopupMessage::WrapToWidth(QString::fromLatin1(entry.mText), fitsTen), entry.mLines) << entry.mText;

    const QString path = QStringLiteral("/home/engineer/Library/Application Support/Kelvane/QRVV1.71/"
                                        "QRVPersistentData/Vantor/EventLogs/EventLog.txt");
    const QString text = QStringLiteral("The event log file %1 cannot be written: Permission denied").arg(path);
    cPopupMessage popup(mForm, "Event Log Not Written", text, POPUP_BUTTONS_OK, POPUP_ICON_ERROR, false, true);
    EXPECT_LE(popup.width(), 1024);
    const QList<cTextDisplay*> lines = popup.findChildren<cTextDisplay*>(QRegularExpression("^Message Label Line"));
    ASSERT_GE(lines.size(), 2);
    QString joined;
    for (cTextDisplay* line : lines) {
        EXPECT_GE(line->x(), 0);
        EXPECT_LE(line->geometry().right(), popup.width());
        EXPECT_LT(line->geometry().bottom(), popup.height() - 40) << "above the button";
        joined += line->GetText();
    }
    EXPECT_EQ(QString(joined).remove(QLatin1Char(' ')), QString(text).remove(QLatin1Char(' '))) << "nothing lost";
    // The error icon over the panel, top right, where the panel alone shows none.
    const QImage shown = popup.grab().toImage();
    const QImage panel =
        cGraphicsFactory::Instance()->GetPanel(popup.size(), QStringLiteral("DEFAULT")).toImage().convertToFormat(shown.format());
    const QRect icon(popup.width() - 20 - 44, 10, 44, 44);
    int iconPixels = 0;
    for (int y = icon.top(); y <= icon.bottom(); ++y)
        for (int x = icon.left(); x <= icon.right(); ++x)
            iconPixels += shown.pixel(x, y) != panel.pixel(x, y) ? 1 : 0;
    EXPECT_GT(iconPixels, 44 * 44 / 4);
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    shown.save(QStringLiteral(PICTURES_DIR "/popup-wrapped-path.png"));
}

TEST(PopupButtonSizeTest, RequestedWidthsPickAWidthByScaledThresholds)
{
    struct sCase
    {
        double scale;
        int requested;
        QSize size;
    };
    const sCase cases[] = {{1.0, 79, {84, 30}},  {1.0, 80, {110, 30}},  {1.0, 105, {110, 30}},
                           {1.0, 106, {140, 30}}, {1.0, 136, {180, 30}}, {1.25, 80, {105, 37}},
                           {1.25, 100, {137, 37}}};
    for (const sCase& c : cases) {
        cScreenScaling::SetScalingFactor(c.scale);
        EXPECT_EQ(cPopupMessage::GetButtonSize(c.requested), c.size) << c.scale << " " << c.requested;
    }
    cScreenScaling::SetScalingFactor(1.0);
}

TEST_F(PopupMessageTest, AButtonSetWithoutAnEndMarkerStopsAfterFourAndGlobalPopupsCoverTheScreen)
{
    const sButtonDetail five[5] = {BUTTON_YES, BUTTON_NO, BUTTON_OK, BUTTON_CLOSE, BUTTON_ENTER};
    cPopupMessage popup(mForm, "Many", "Text", five, POPUP_ICON_WARNING, false, false);
    EXPECT_EQ(Buttons(popup).size(), 4);
    EXPECT_EQ(popup.Location().center(), QRect(0, 0, 1024, 768).center());
    popup.Display();
    EXPECT_EQ(mDialog->GlobalLayout()->LayerWidgets(13), QList<QWidget*>{&popup});
    EXPECT_TRUE(mHolderLayout->LayerWidgets(13).isEmpty());
    popup.Close();
    EXPECT_TRUE(mDialog->GlobalLayout()->LayerWidgets(13).isEmpty());

    // Without buttons the popup is not self-closing and answers nobody.
    cPopupMessage quiet(mForm, "Quiet", "Text", POPUP_BUTTONS_NONE, POPUP_ICON_NONE, true, false, nullptr, true);
    quiet.Display();
    quiet.ReportNegativeAction();
    EXPECT_TRUE(quiet.IsDisplaying());
    EXPECT_TRUE(mForm->mAnswers.isEmpty());
    ASSERT_NE(quiet.GetProgressBar(), nullptr);
    quiet.UpdateProgress(100);
    EXPECT_EQ(quiet.GetProgressBar()->value(), 100);
    EXPECT_EQ(quiet.GetProgressBar()->geometry(), QRect(20, quiet.height() - 40, quiet.width() - 40, 20));
    popup.UpdateProgress(100);
}

TEST_F(PopupMessageTest, APopupWhoseFormWasDeletedShowsNothing)
{
    cRecordingForm* form = new cRecordingForm;
    cPopupMessage* popup = new cPopupMessage(form, "Gone", "Text", POPUP_BUTTONS_OK, POPUP_ICON_NONE, true, true);
    QPointer<cPopupMessage> guard(popup);
    popup->setParent(nullptr);
    delete form;
    popup->Display();
    popup->Close();
    EXPECT_FALSE(popup->IsDisplaying());
    delete popup;
}

} // namespace
