#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/PaddedValueWidget.h"
#include "QtGUIComponents/Widgets/RotaryValueWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/WidgetWithValue.h"
#include "QtGUIComponents/Widgets/WidthValueWidget.h"
#include "PaintingWindowTest.h"
#include "WidgetTestDoubles.h"
#include "tests/support/RecordingEventLogger.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Broadcasts whatever texts it was last given.
class cReadoutInterpreter : public cValueInterpreterQObject
{
public:
    void Set(QString value, QString units)
    {
        mValue = std::move(value);
        mUnits = std::move(units);
        Broadcast();
    }
    void Broadcast() override
    {
        Q_EMIT ValueTextChanged(mValue);
        Q_EMIT UnitsTextChanged(mUnits);
    }
    QString mValue = "-5.5";
    QString mUnits = " dB";
};

// Remembers whether the slider was asked for from the centre, and what it was given to paint on.
class cCentreRecordingDrawingUtility : public cRecordingDrawingUtility
{
public:
    void PaintValueWidgetSlider(QPixmap& slider, QSize size, float position, bool active, bool fromCentre) override
    {
        mFromCentre = fromCentre;
        mGivenTransparent = qAlpha(slider.toImage().pixel(0, 0)) == 0;
        cRecordingDrawingUtility::PaintValueWidgetSlider(slider, size, position, active, fromCentre);
    }
    bool mFromCentre = false;
    bool mGivenTransparent = false;
};

class ValueReadoutWidgetsTest : public tPaintingWindowTest<cCentreRecordingDrawingUtility>
{
protected:
    ValueReadoutWidgetsTest()
        : tPaintingWindowTest(QSize(400, 300))
    {
    }
};

TEST_F(ValueReadoutWidgetsTest, RotaryAnnouncesEveryMoveButOnlyDragsAsChanges)
{
    cRotaryValueWidget* rotary = new cRotaryValueWidget(cFontManager::Instance()->mWhite10, {}, &mWindow);
    rotary->setGeometry(100, 100, 80, 80);
    rotary->show();
    rotary->UpdateToPos(0.5f);
    std::vector<std::pair<const char*, float>> seen;
    QObject::connect(rotary, &cRotaryValueWidget::PositionUpdated, [&](float p) { seen.push_back({"updated", p}); });
    QObject::connect(rotary, &cUserControl::PositionChanged, [&](float p) { seen.push_back({"changed", p}); });

    SendMouse(rotary, QEvent::MouseButtonPress, QPoint(40, 40));
    SendDrag(rotary, QPoint(67, 40));
    SendMouse(rotary, QEvent::MouseButtonRelease, QPoint(67, 40));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_STREQ(seen[0].first, "updated");
    EXPECT_STREQ(seen[1].first, "changed");
    EXPECT_FLOAT_EQ(seen[0].second, 0.6f);
    EXPECT_FLOAT_EQ(seen[1].second, 0.6f);

    seen.clear();
    rotary->UpdateToPos(0.25f);
    ASSERT_EQ(seen.size(), 1u) << "a driver's write is no change by the user";
    EXPECT_STREQ(seen[0].first, "updated");

    seen.clear();
    rotary->UpdateToPos(1.0f);
    rotary->UpdateToPos(1.5f);
    EXPECT_EQ(seen.size(), 1u) << "above the end the position stays 1.0";
}

TEST_F(ValueReadoutWidgetsTest, RotaryLaysItsTextsOverTheKnob)
{
    cRotaryValueWidget* rotary = new cRotaryValueWidget(cFontManager::Instance()->mWhite12,
                                                        cFontManager::Instance()->mWhite10, {}, &mWindow);
    rotary->setGeometry(100, 100, 80, 80);
    rotary->show();
    cReadoutInterpreter interpreter;
    rotary->ConnectToValueInterpreter(&interpreter);
    QCoreApplication::processEvents();
    cTextDisplay* value = rotary->GetTextDisplay();
    cTextDisplay* units = rotary->GetUnitsTextDisplay();
    EXPECT_EQ(value->GetText(), "-5.5");
    EXPECT_EQ(units->GetText(), " dB");
    const int pairWidth = value->width() + units->width();
    EXPECT_EQ(value->x(), (80 - pairWidth) / 2) << "centred";
    EXPECT_EQ(units->x(), value->x() + value->width());

    rotary->SetTwinTextAlignment(cUIUtility::ALIGN_LEFT, 6);
    EXPECT_EQ(value->x(), 6);
    rotary->SetTwinTextAlignment(cUIUtility::ALIGN_RIGHT, 6);
    EXPECT_EQ(units->x() + units->width(), 80 - 6);

    // A longer text is laid out again by itself.
    rotary->SetTwinTextAlignment(cUIUtility::ALIGN_LEFT, 0);
    interpreter.Set("-100.5", " dB");
    QCoreApplication::processEvents();
    EXPECT_EQ(units->x(), value->width());
}

TEST_F(ValueReadoutWidgetsTest, PaddedWidgetPadsEveryValueTextAndIgnoresANegativePadding)
{
    cRecordingEventLogger logger;
    cPaddedValueWidget* widget = new cPaddedValueWidget(cFontManager::Instance()->mWhite10, QSize(120, 40), {},
                                                        cValueWidgetBase::DISPLAY_STYLE_PLAIN, &mWindow);
    widget->SetPadding(3, false);
    widget->SetPadding(-1, true);
    EXPECT_EQ(widget->Padding(), 3);
    EXPECT_FALSE(widget->Truncates());
    EXPECT_TRUE(logger.HasError("Padding -1"));

    cReadoutInterpreter interpreter;
    widget->ConnectToValueInterpreter(&interpreter);
    EXPECT_EQ(widget->GetTextDisplay()->GetText(), "-005.5");
    EXPECT_EQ(widget->GetUnitsTextDisplay()->GetText(), " dB");
    interpreter.Set("12", " ms");
    EXPECT_EQ(widget->GetTextDisplay()->GetText(), "012");
    EXPECT_EQ(widget->GetUnitsTextDisplay()->GetText(), " ms");

    cPaddedValueWidget bare({});
    EXPECT_EQ(bare.Padding(), 0);
}

TEST_F(ValueReadoutWidgetsTest, WidthWidgetAsksForWidthLooksAndACentredSlider)
{
    cWidthValueWidget* widget = new cWidthValueWidget({}, &mWindow);
    widget->resize(120, 40);
    widget->Init(cFontManager::Instance()->mWhite10, cValueWidgetBase::DISPLAY_STYLE_SLIDER);
    const QStringList calls = mFactory.Calls();
    for (const char* style : {"VALUE_INACTIVE_SLIDER_WIDTH", "VALUE_ACTIVE_SLIDER_WIDTH", "VALUE_DISABLED_SLIDER_WIDTH"})
        EXPECT_TRUE(calls.contains(QString("GetValueWidgetBase 120x40 ") + style)) << style;

    widget->UpdateToPos(0.3f);
    QCoreApplication::processEvents();
    EXPECT_TRUE(mUtility.mFromCentre);
    EXPECT_TRUE(mUtility.mGivenTransparent);
    EXPECT_FLOAT_EQ(mUtility.mLastPosition, 0.3f);
    EXPECT_EQ(widget->SliderPixmap().size(), QSize(120, 40));
}

TEST_F(ValueReadoutWidgetsTest, WidgetWithValuePutsTheReadOutAboveOrBelowTheComponent)
{
    cReadoutInterpreter interpreter;
    for (eLabelAlignment alignment : {LABEL_ABOVE, LABEL_BELOW}) {
        QWidget* component = new QWidget();
        component->setFixedSize(40, 40);
        cWidgetWithValue* widget = new cWidgetWithValue(component, &interpreter, cFontManager::Instance()->mWhite10,
                                                        2, alignment, &mWindow);
        widget->setGeometry(0, 0, 100, 100);
        widget->show();
        QCoreApplication::processEvents();
        cTwinTextWidget* readOut = widget->TwinText();
        EXPECT_EQ(component->parentWidget(), widget);
        EXPECT_EQ(readOut->ValueDisplay()->GetText(), "-5.5");
        EXPECT_EQ(readOut->UnitsDisplay()->GetText(), " dB");
        if (alignment == LABEL_ABOVE) {
            EXPECT_EQ(readOut->y(), 0);
            EXPECT_EQ(component->y(), readOut->height() + 2);
        } else {
            EXPECT_EQ(component->y(), 0);
            EXPECT_EQ(readOut->y() + readOut->height(), 100);
        }
        EXPECT_EQ(component->x(), 30);
        delete widget;
    }
}

} // namespace
