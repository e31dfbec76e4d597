#include "QtGUIComponents/Widgets/DynamicFontSizeAdjuster.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/OutlinedTextDisplay.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TextLEDWidget.h"
#include "QtGUIComponents/Widgets/TwinTextLayout.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"
#include "WidgetTestDoubles.h"
#include "tests/support/RecordingEventLogger.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

namespace {

class cTwinTextInterpreter : public cValueInterpreterQObject
{
public:
    void Broadcast() override
    {
        Q_EMIT ValueTextChanged("-12.5");
        Q_EMIT UnitsTextChanged("dB");
    }
};

// A user control that says how many slots listen to its connected look.
class cCountingControl : public cTestUserControl
{
public:
    int DisplayAsConnectedReceivers() const { return receivers(SIGNAL(DisplayAsConnected(bool))); }
};

class TwinTextFamilyTest : public ::testing::Test
{
protected:
    cUILooks mLooks{cUILooks::sOptions()};
};

TEST_F(TwinTextFamilyTest, LayoutMinimumSizeAddsTheWidthsAndTakesTheTallerHeight)
{
    QWidget host;
    cTextDisplay* value = new cTextDisplay(&host);
    cTextDisplay* units = new cTextDisplay(&host);
    value->setFixedSize(40, 20);
    units->setFixedSize(15, 16);
    cTwinTextLayout layout;
    layout.SetTextDisplays(value, units, cUIUtility::ALIGN_CENTRE);
    EXPECT_EQ(layout.count(), 2);
    EXPECT_EQ(layout.itemAt(0)->widget(), value);
    EXPECT_EQ(layout.itemAt(1)->widget(), units);
    EXPECT_EQ(layout.itemAt(2), nullptr);
    EXPECT_EQ(layout.minimumSize(), QSize(55, 20));
    EXPECT_EQ(layout.sizeHint(), QSize(55, 20));

    // Setting the displays again replaces the items rather than adding to them.
    layout.SetTextDisplays(value, units, cUIUtility::ALIGN_LEFT);
    EXPECT_EQ(layout.count(), 2);
    delete layout.takeAt(0);
    EXPECT_EQ(layout.count(), 1);
    EXPECT_EQ(layout.itemAt(0)->widget(), units);
    EXPECT_EQ(layout.minimumSize(), QSize(15, 16));
}

TEST_F(TwinTextFamilyTest, WidgetShowsBothTextsOnConnectingAndConnectsTheLookOnce)
{
    cTwinTextWidget widget(cFontManager::Instance()->mWhite12, cFontManager::Instance()->mWhite10);
    cTwinTextInterpreter interpreter;
    widget.ConnectToValueInterpreter(&interpreter);
    EXPECT_EQ(widget.ValueDisplay()->GetText(), "-12.5");
    EXPECT_EQ(widget.UnitsDisplay()->GetText(), "dB");

    cCountingControl control;
    widget.ConnectToExternalControlState(&control);
    widget.ConnectToExternalControlState(&control);
    EXPECT_EQ(control.DisplayAsConnectedReceivers(), 2) << "one per display, however often connected";
}

TEST_F(TwinTextFamilyTest, WidgetTakesALeftPressAndAnnouncesIt)
{
    cPaintCountingWidget parent;
    cTwinTextWidget* widget = new cTwinTextWidget(cFontManager::Instance()->mWhite12,
                                                  cFontManager::Instance()->mWhite10, &parent);
    widget->resize(60, 20);
    QSignalSpy pressed(widget, &cTwinTextWidget::MousePressed);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_TRUE(press.isAccepted()) << "the press is not passed on to the parent";
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &right);
    EXPECT_EQ(pressed.count(), 1);
}

TEST_F(TwinTextFamilyTest, OutlinedDisplayDrawsAnOutlinedTextAndNeverItsBackground)
{
    cOutlinedTextDisplay display(QString(), cFontManager::Instance()->mWhite20);
    display.resize(120, 40);
    display.SetBackground(QColor(200, 0, 0));
    display.SetBorderColour(QColor(0, 0, 200));
    QImage empty = display.CreatePixmap().toImage();
    ASSERT_EQ(empty.size(), QSize(120, 40));
    bool anyPixel = false;
    for (int y = 0; y < empty.height(); ++y)
        for (int x = 0; x < empty.width(); ++x)
            anyPixel = anyPixel || qAlpha(empty.pixel(x, y)) != 0;
    EXPECT_FALSE(anyPixel) << "empty text: fully transparent, background or not";

    display.SetText("88");
    const QImage text = display.CreatePixmap().toImage();
    int black = 0;
    int white = 0;
    for (int y = 0; y < text.height(); ++y) {
        for (int x = 0; x < text.width(); ++x) {
            const QRgb pixel = text.pixel(x, y);
            if (qAlpha(pixel) == 255 && qRed(pixel) == 0 && qGreen(pixel) == 0 && qBlue(pixel) == 0)
                ++black;
            if (qAlpha(pixel) == 255 && qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255)
                ++white;
            EXPECT_FALSE(qRed(pixel) > 100 && qGreen(pixel) < 50) << "no background at " << x << ", " << y;
            if (HasFailure())
                return;
        }
    }
    EXPECT_GT(black, 20) << "the outline";
    EXPECT_GT(white, 10) << "the fill in the font colour";
    EXPECT_EQ(qAlpha(text.pixel(0, 0)), 0);
    // The whole outline fits inside a display sized for its text.
    EXPECT_EQ(qAlpha(text.pixel(60, 0)), 0);
    EXPECT_EQ(qAlpha(text.pixel(60, 39)), 0);

    display.resize(0, 40);
    EXPECT_TRUE(display.CreatePixmap().isNull());
}

// The painted columns and rows of a picture: the first and last of each holding a visible pixel.
QRect PaintedBounds(const QImage& image)
{
    QRect painted;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                painted |= QRect(x, y, 1, 1);
    return painted;
}

TEST_F(TwinTextFamilyTest, OutlinedTextIsCentredInTallDisplaysAndStartsNearTheLeftWhenAligned)
{
    cOutlinedTextDisplay display(QString("Ag"), cFontManager::Instance()->mWhite12);
    for (const int height : {30, 80}) {
        display.resize(200, height);
        display.SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        const QRect centred = PaintedBounds(display.CreatePixmap().toImage());
        ASSERT_FALSE(centred.isEmpty()) << "height " << height;
        EXPECT_LE(std::abs(centred.top() - (height - 1 - centred.bottom())), 3) << "height " << height;
        EXPECT_LE(std::abs(centred.left() - (199 - centred.right())), 6) << "height " << height;

        display.SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        const QRect left = PaintedBounds(display.CreatePixmap().toImage());
        EXPECT_EQ(left.top(), centred.top()) << "height " << height;
        EXPECT_GE(left.left(), 0);
        EXPECT_LE(left.left(), 4) << "height " << height;
    }
}

TEST_F(TwinTextFamilyTest, TextLEDNeedsAStyleFirst)
{
    cRecordingEventLogger logger;
    cTextLEDWidget led;
    QSignalSpy changed(&led, &cTextLEDWidget::StateChanged);
    led.SetText("ON AIR");
    led.SetBackground(Qt::red);
    EXPECT_EQ(logger.CountErrors("First set a style!"), 2);
    led.SetLED(UBYTE(1));
    led.SetLED(true);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(led.IsOn());
}

TEST_F(TwinTextFamilyTest, TextLEDShowsItsTextByMaskOrBooleanAndAnnouncesEachChangeOnce)
{
    cRecordingEventLogger logger;
    QWidget window;
    cTextLEDWidget* led = new cTextLEDWidget(&window);
    led->resize(60, 20);
    led->SetFontStyle(cFontManager::Instance()->mWhite10);
    led->SetText("ON AIR");
    window.show();
    QCoreApplication::processEvents();
    cTextDisplay* display = led->TextDisplay();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->size(), QSize(60, 20));
    EXPECT_FALSE(display->isVisible()) << "the LED starts off";

    std::vector<bool> seen;
    QObject::connect(led, &cTextLEDWidget::StateChanged, led, [&] { seen.push_back(led->IsOn()); },
                     Qt::DirectConnection);
    led->SetBitMask(0x06);
    struct sStep
    {
        UBYTE mValue;
        bool mOn;
    };
    for (const sStep& step : {sStep{0x07, true}, sStep{0x06, true}, sStep{0x04, false}}) {
        led->SetLED(step.mValue);
        QCoreApplication::processEvents();
        EXPECT_EQ(led->IsOn(), step.mOn) << int(step.mValue);
        EXPECT_EQ(display->isVisible(), step.mOn) << int(step.mValue);
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true})) << "once per change, before the state is stored";

    led->SetBitMask(0);
    std::thread([led] { led->SetLED(UBYTE(2)); }).join();
    EXPECT_TRUE(logger.HasError("Bad conversion to boolean for UBYTE with value 0x2"));
    EXPECT_TRUE(led->IsOn());
    QCoreApplication::processEvents();
    EXPECT_TRUE(display->isVisible()) << "a value from another thread reaches the display queued";

    led->resize(80, 30);
    EXPECT_EQ(display->size(), QSize(80, 30));
}

TEST(DynamicFontSizeAdjusterTest, EmitsEveryStepAndOnlyRealChangesOfASetValue)
{
    cDynamicFontSizeAdjuster::Init();
    cDynamicFontSizeAdjuster* adjuster = cDynamicFontSizeAdjuster::Instance();
    QSignalSpy changed(adjuster, &cDynamicFontSizeAdjuster::FontSizeAdjusterChanged);
    adjuster->DecreaseFontSizeAdjuster();
    adjuster->SetFontSizeAdjuster(-1);
    adjuster->SetFontSizeAdjuster(2);
    adjuster->IncreaseFontSizeAdjuster();
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed.at(0).at(0).toInt(), -1);
    EXPECT_EQ(changed.at(1).at(0).toInt(), 2);
    EXPECT_EQ(changed.at(2).at(0).toInt(), 3);
    cDynamicFontSizeAdjuster::Cleanup();
}

TEST(DynamicFontSizeAdjusterDeathTest, InstanceBeforeInitStopsTheProgram)
{
    EXPECT_DEATH(cDynamicFontSizeAdjuster::Instance(), "Cannot use fonts before Init in main e.g. globals");
}

} // namespace
