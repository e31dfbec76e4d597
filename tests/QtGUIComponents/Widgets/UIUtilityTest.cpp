#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "tests/support/RecordingEventLogger.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTouchEvent>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

TEST(UIUtilityTest, PadNumberStringPadsDigitsBeforeThePoint)
{
    const struct
    {
        const char* mNumber;
        int mWidth;
        bool mTruncate;
        const char* mExpected;
    } cases[] = {{"12.5", 3, false, "012.5"}, {"-7", 2, false, "-07"},  {"1234", 3, true, "123"},
                 {"1234", 3, false, "1234"},  {"", 2, false, "00"},     {"5.25.1", 2, false, "05.25.1"}};
    for (const auto& c : cases)
        EXPECT_EQ(cUIUtility::PadNumberString(c.mNumber, c.mWidth, c.mTruncate), QString(c.mExpected)) << c.mNumber;
}

TEST(UIUtilityTest, LocationDeltasAndDistances)
{
    const QRect rect(10, 10, 20, 10);
    EXPECT_EQ(cUIUtility::GetFullLocationDelta(QPoint(9, 15), rect).Delta, 1u);
    EXPECT_EQ(cUIUtility::GetFullLocationDelta(QPoint(30, 15), rect).Delta, 0u);
    const sLocationDelta corner = cUIUtility::GetFullLocationDelta(QPoint(33, 24), rect);
    EXPECT_EQ(corner, (sLocationDelta{5, 19, 9}));
    EXPECT_EQ(cUIUtility::GetFullLocationDelta(QPoint(0, 0), QRect(0, 0, 0, 4)).Delta, 2147483647u);
    EXPECT_EQ(cUIUtility::DistanceInt(0, 0, 3, 4), 5);
    EXPECT_TRUE(cUIUtility::IsNearBounds(rect, QPoint(8, 8), 2));
    EXPECT_FALSE(cUIUtility::IsNearBounds(rect, QPoint(7, 8), 2));
}

TEST(UIUtilityTest, PastelsAndKeyCaptions)
{
    QColor colour(250, 100, 0, 17);
    EXPECT_EQ(cUIUtility::GetPastel(colour, 10), QColor(255, 110, 10, 255));
    EXPECT_EQ(cUIUtility::GetKeyboardButtonLabel(Qt::Key_Backspace), QString("Backspace"));
    EXPECT_EQ(cUIUtility::GetKeyboardButtonLabel('A'), QString("A"));
    cRecordingEventLogger logger;
    EXPECT_TRUE(cUIUtility::GetKeyboardButtonLabel(Qt::Key_Meta).isEmpty());
    EXPECT_EQ(logger.CountErrors("is an unknown key Id"), 1);
}

TEST(UIUtilityTest, SynthesisedMouseEventsFollowTheTouchType)
{
    QTouchDevice* device = QTest::createTouchDevice();
    QTouchEvent::TouchPoint point(1);
    point.setPos(QPointF(4, 5));
    QTouchEvent begin(QEvent::TouchBegin, device, Qt::ShiftModifier, Qt::TouchPointPressed, {point});
    std::unique_ptr<QMouseEvent> press(cUIUtility::SynthesiseMouseEvent(&begin));
    ASSERT_TRUE(press);
    EXPECT_EQ(press->type(), QEvent::MouseButtonPress);
    EXPECT_EQ(press->pos(), QPoint(4, 5));
    EXPECT_EQ(press->modifiers(), Qt::ShiftModifier);
    QTouchEvent end(QEvent::TouchEnd, device, Qt::NoModifier, Qt::TouchPointReleased, {point});
    std::unique_ptr<QMouseEvent> release(cUIUtility::SynthesiseMouseEvent(&end));
    EXPECT_EQ(release->buttons(), Qt::NoButton);
    cRecordingEventLogger logger;
    QTouchEvent cancel(QEvent::TouchCancel, device);
    EXPECT_EQ(cUIUtility::SynthesiseMouseEvent(&cancel), nullptr);
    EXPECT_EQ(logger.CountErrors("Not a touch event"), 1);
}

class TwinTextTest : public ::testing::Test
{
protected:
    cUILooks mLooks{cUILooks::sOptions()};
};

TEST_F(TwinTextTest, ValueAndUnitsStandOnOneBaseline)
{
    cFontManager* fonts = cFontManager::Instance();
    cTextDisplay value("-12.5", fonts->mWhite16);
    cTextDisplay units("dB", fonts->mWhite10);
    const int ascentGap = value.GetAscent() - units.GetAscent();
    ASSERT_GT(ascentGap, 0);
    const QRect rect(0, 0, 200, 40);
    const struct
    {
        cUIUtility::eAlignment mAlignment;
        int mLeft;
    } cases[] = {{cUIUtility::ALIGN_LEFT, 0},
                 {cUIUtility::ALIGN_CENTRE, (200 - value.sizeHint().width() - units.sizeHint().width()) / 2},
                 {cUIUtility::ALIGN_RIGHT, 200 - value.sizeHint().width() - units.sizeHint().width()}};
    for (const auto& c : cases) {
        cUIUtility::LayoutTwinTextDisplays(rect, &value, &units, c.mAlignment);
        EXPECT_EQ(value.x(), c.mLeft);
        EXPECT_EQ(units.x(), c.mLeft + value.width());
        EXPECT_EQ(units.y() - value.y(), ascentGap);
        EXPECT_EQ(value.y(), (40 - value.sizeHint().height()) / 2);
    }
}

TEST_F(TwinTextTest, LayoutFromAnotherThreadIsQueuedToTheGuiThread)
{
    cTextDisplay value("1", cFontManager::Instance()->mWhite12);
    value.sizeHint();
    cRecordingEventLogger logger;
    std::thread caller([&] { cUIUtility::LayoutTwinTextDisplays(QRect(5, 0, 100, 40), &value, nullptr, cUIUtility::ALIGN_LEFT); });
    caller.join();
    EXPECT_EQ(value.x(), 0);
    QApplication::processEvents();
    EXPECT_EQ(value.x(), 5);
    EXPECT_EQ(logger.CountErrors("laid out off the GUI thread"), 1);
}

TEST_F(TwinTextTest, LabelWrapsAWidgetWhereItStood)
{
    QWidget form;
    QWidget* control = new QWidget(&form);
    control->setGeometry(10, 20, 40, 40);
    cLabeledComponent* labeled = cUIUtility::Label(control, "Threshold", cFontManager::Instance()->mWhite10, QSize(40, 40));
    ASSERT_NE(labeled, nullptr);
    EXPECT_EQ(labeled->parentWidget(), &form);
    EXPECT_EQ(labeled->geometry(), QRect(10, 20, 40, 40));
    EXPECT_EQ(control->parentWidget(), labeled);
    EXPECT_EQ(control->objectName(), QString("Threshold"));

    cRecordingEventLogger logger;
    QWidget* other = new QWidget(&form);
    cLabeledComponent* offThread = labeled;
    std::thread caller([&] { offThread = cUIUtility::Label(other, "Gain", cFontManager::Instance()->mWhite10); });
    caller.join();
    EXPECT_EQ(offThread, nullptr);
    EXPECT_EQ(other->parentWidget(), &form);
    EXPECT_EQ(logger.CountErrors("Cannot label Gain off the GUI thread"), 1);
}

} // namespace
