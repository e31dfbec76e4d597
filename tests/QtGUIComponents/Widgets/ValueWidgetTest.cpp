#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "PaintingWindowTest.h"
#include "WidgetTestDoubles.h"
#include "tests/support/RecordingEventLogger.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace {

const QFlags<cControlData::ControlFlags> kConnectableValue(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL);

class cFixedInterpreter : public cValueInterpreterQObject
{
public:
    void Broadcast() override
    {
        Q_EMIT ValueTextChanged("-12.5");
        Q_EMIT UnitsTextChanged("dB");
    }
};

// Records the thread the slider is rebuilt on.
class cWatchedValueWidget : public cValueWidget
{
public:
    using cValueWidget::cValueWidget;
    void UpdateSliderPixmap() override
    {
        mRebuildThread = QThread::currentThread();
        cValueWidget::UpdateSliderPixmap();
    }
    std::atomic<QThread*> mRebuildThread{nullptr};
};

class ValueWidgetTest : public tPaintingWindowTest<cRecordingDrawingUtility>
{
protected:
    ValueWidgetTest()
        : tPaintingWindowTest(QSize(600, 300))
    {
    }

    template <typename tWidget = cValueWidget>
    tWidget* Make(cValueWidgetBase::eDisplayStyle style = cValueWidgetBase::DISPLAY_STYLE_PLAIN,
                  QFlags<cControlData::ControlFlags> flags = {})
    {
        tWidget* widget = new tWidget(cFontManager::Instance()->mWhite10, QSize(120, 40), flags, style, &mWindow);
        widget->move(200, 100);
        widget->show();
        return widget;
    }

    // Press at (10, 20), move by each step in turn, release; what PositionChanged said last.
    static void Drag(cValueWidgetBase* widget, std::initializer_list<QPoint> steps,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QPoint at(10, 20);
        SendMouse(widget, QEvent::MouseButtonPress, at, modifiers);
        for (QPoint step : steps) {
            at += step;
            SendDrag(widget, at, modifiers);
        }
        SendMouse(widget, QEvent::MouseButtonRelease, at, modifiers);
    }
};

TEST_F(ValueWidgetTest, DragsAreRelativeAndFinerWithControl)
{
    cValueWidget* widget = Make();
    struct sCase
    {
        std::vector<QPoint> mSteps;
        Qt::KeyboardModifiers mModifiers;
        float mFrom;
        float mTo;
    };
    const sCase cases[] = {
        {{QPoint(270, 0)}, Qt::NoModifier, 0.0f, 1.0f},
        {{QPoint(1080, 0), QPoint(1080, 0)}, Qt::ControlModifier, 0.0f, 1.0f},
        {{QPoint(1080, 0), QPoint(1079, 0)}, Qt::ControlModifier, 0.0f, 2159.0f / 2160},
        {{QPoint(10, -10)}, Qt::NoModifier, 0.5f, 0.5f + 20.0f / 270},
        {{QPoint(10, 10)}, Qt::NoModifier, 0.5f, 0.5f},
        {{QPoint(0, -30), QPoint(0, 27)}, Qt::NoModifier, 1.0f, 1.0f - 27.0f / 270},
    };
    for (const sCase& c : cases) {
        widget->UpdateToPos(c.mFrom);
        QPoint at(10, 20);
        SendMouse(widget, QEvent::MouseButtonPress, at, c.mModifiers);
        for (QPoint step : c.mSteps) {
            at += step;
            SendDrag(widget, at, c.mModifiers);
        }
        SendMouse(widget, QEvent::MouseButtonRelease, at);
        EXPECT_NEAR(widget->CurrentPosition(), c.mTo, 1e-5) << c.mFrom << " " << c.mSteps.size();
    }
}

TEST_F(ValueWidgetTest, AStillPressSignalsDraggingAndPressOnly)
{
    cValueWidget* widget = Make();
    QStringList order;
    QObject::connect(widget, &cUserControl::DraggingChanged, [&](bool on) { order << QString("dragging %1").arg(on); });
    QObject::connect(widget, &cValueWidgetBase::Pressed, [&] { order << "pressed"; });
    QObject::connect(widget, &cValueWidgetBase::Released, [&] { order << "released"; });
    QObject::connect(widget, &cUserControl::PositionChanged, [&](float) { order << "moved"; });
    Drag(widget, {});
    EXPECT_EQ(order, QStringList({"dragging 1", "pressed", "dragging 0", "released"}));
    widget->UpdateToPos(1.0f);
    order.clear();
    QObject::connect(widget, &cValueWidgetBase::RequestSliderPixmapUpdate, [&] { order << "slider"; });
    Drag(widget, {QPoint(0, -5), QPoint(0, 3)}); // at the top nothing, then lower at once
    EXPECT_EQ(order, QStringList({"dragging 1", "pressed", "moved", "slider", "dragging 0", "released"}));
}

TEST_F(ValueWidgetTest, SuspendedPressAsksToToggleTheConnectionInstead)
{
    cValueWidget* widget = Make(cValueWidgetBase::DISPLAY_STYLE_PLAIN, kConnectableValue);
    widget->SetMouseControlSuspended(true);
    QSignalSpy toggles(widget, SIGNAL(ToggleConnection()));
    QSignalSpy dragging(widget, SIGNAL(DraggingChanged(bool)));
    widget->UpdateToPos(0.5f);
    Drag(widget, {QPoint(100, 0)});
    EXPECT_EQ(toggles.count(), 1);
    EXPECT_EQ(dragging.count(), 0);
    EXPECT_FLOAT_EQ(widget->CurrentPosition(), 0.5f);

    widget->SetMouseControlForced(true);
    Drag(widget, {QPoint(27, 0)});
    EXPECT_EQ(toggles.count(), 1);
    EXPECT_FLOAT_EQ(widget->CurrentPosition(), 0.6f);
}

TEST_F(ValueWidgetTest, AnUnsuspendedDragMovesTheBoxAndLeavesItsConnectionAlone)
{
    cValueWidget* connectable = Make(cValueWidgetBase::DISPLAY_STYLE_PLAIN, kConnectableValue);
    cValueWidget* plain = Make();
    for (cValueWidget* widget : {connectable, plain}) {
        QSignalSpy toggles(widget, SIGNAL(ToggleConnection()));
        widget->UpdateToPos(0.5f);
        Drag(widget, {QPoint(27, 0)});
        EXPECT_FLOAT_EQ(widget->CurrentPosition(), 0.6f);
        EXPECT_EQ(toggles.count(), 0);
    }
}

TEST_F(ValueWidgetTest, WithoutMouseMoveControlThePressDragsButMovesNothing)
{
    cValueWidget* widget = Make();
    widget->SetMouseMoveControlEnabled(false);
    widget->UpdateToPos(0.5f);
    widget->setCursor(Qt::PointingHandCursor);
    SendMouse(widget, QEvent::MouseButtonPress, QPoint(10, 20));
    EXPECT_TRUE(widget->IsDragging());
    EXPECT_EQ(widget->cursor().shape(), Qt::PointingHandCursor);
    SendDrag(widget, QPoint(100, 20));
    SendMouse(widget, QEvent::MouseButtonRelease, QPoint(100, 20));
    EXPECT_FLOAT_EQ(widget->CurrentPosition(), 0.5f);
}

TEST_F(ValueWidgetTest, StylesAskTheFactoryForStateLooks)
{
    cValueWidget* plain = Make();
    plain->SetCustomStyle("WIDTH");
    plain->UpdateSizes();
    Make(cValueWidgetBase::DISPLAY_STYLE_SLIDER);
    Make(cValueWidgetBase::DISPLAY_STYLE_TEXT_ONLY);
    Make(cValueWidgetBase::DISPLAY_STYLE_BAR);
    const QStringList calls = mFactory.Calls();
    for (const char* style : {"VALUE_INACTIVE", "VALUE_ACTIVE", "VALUE_DISABLED", "VALUE_INACTIVEWIDTH",
                              "VALUE_DISABLEDWIDTH", "VALUE_ACTIVE_SLIDER_", "VALUE_DISABLED_SLIDER_"})
        EXPECT_TRUE(calls.contains(QString("GetValueWidgetBase 120x40 %1").arg(style))) << style;
    EXPECT_EQ(calls.size(), 9); // text-only and bar widgets ask for nothing
}

TEST_F(ValueWidgetTest, PaintsTheStateLookTheSliderAndTheBar)
{
    auto pixel = [](QWidget* widget, QPoint at) {
        QImage image(widget->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image.pixelColor(at);
    };
    cValueWidget* slider = Make(cValueWidgetBase::DISPLAY_STYLE_SLIDER);
    EXPECT_EQ(pixel(slider, QPoint(60, 38)), QColor(189, 189, 189));
    slider->setEnabled(false);
    EXPECT_EQ(pixel(slider, QPoint(60, 38)), QColor(10, 20, 30)); // the disabled look, no slider
    EXPECT_EQ(slider->GetTextDisplay()->FontStyle().mColour->alpha(), 0);
    EXPECT_EQ(slider->GetUnitsTextDisplay()->FontStyle().mColour->alpha(), 0);

    cValueWidget* bar = new cValueWidget(cFontManager::Instance()->mWhite10, QSize(104, 4), {},
                                         cValueWidgetBase::DISPLAY_STYLE_BAR, &mWindow);
    bar->show();
    bar->UpdateToPos(0.5f);
    EXPECT_EQ(pixel(bar, QPoint(2, 2)), QColor(189, 189, 189));
    EXPECT_EQ(pixel(bar, QPoint(51, 2)), QColor(189, 189, 189));
    EXPECT_EQ(pixel(bar, QPoint(52, 2)), QColor(0, 0, 0));
    EXPECT_EQ(pixel(bar, QPoint(0, 0)), QColor(0, 174, 239));
    bar->setEnabled(false);
    EXPECT_EQ(pixel(bar, QPoint(2, 2)).alpha(), 0);

    // A bar shows its texts too, laid out over it as every style does.
    cValueWidget* tallBar = Make(cValueWidgetBase::DISPLAY_STYLE_BAR);
    cFixedInterpreter interpreter;
    tallBar->ConnectToValueInterpreter(&interpreter);
    for (cTextDisplay* display : {tallBar->GetTextDisplay(), tallBar->GetUnitsTextDisplay()}) {
        EXPECT_TRUE(display->isVisible());
        EXPECT_GT(display->width(), 0);
        EXPECT_TRUE(tallBar->rect().contains(display->geometry()));
    }
    EXPECT_EQ(tallBar->GetTextDisplay()->geometry().right() + 1, tallBar->GetUnitsTextDisplay()->x());
}

TEST_F(ValueWidgetTest, UpdateFromAnotherThreadRebuildsTheSliderOnTheGuiThread)
{
    cWatchedValueWidget* widget = Make<cWatchedValueWidget>(cValueWidgetBase::DISPLAY_STYLE_SLIDER);
    QSignalSpy moved(widget, SIGNAL(PositionChanged(float)));
    std::thread driver([&] { widget->UpdateToPos(1.5f); });
    driver.join();
    EXPECT_FLOAT_EQ(widget->CurrentPosition(), 1.5f); // stored as given
    QApplication::processEvents();
    EXPECT_EQ(widget->mRebuildThread.load(), QThread::currentThread());
    EXPECT_EQ(mUtility.mSliderThread.load(), QThread::currentThread());
    EXPECT_FLOAT_EQ(mUtility.mLastPosition.load(), 1.5f);
    EXPECT_EQ(moved.count(), 0);

    widget->SetCurrentPos(0.25f);
    widget->SetCurrentPos(0.25f);
    EXPECT_EQ(moved.count(), 1);

    cRecordingEventLogger logger;
    widget->UpdateToPos(std::nanf(""));
    widget->SetCurrentPos(std::nanf(""));
    EXPECT_FLOAT_EQ(widget->CurrentPosition(), 0.25f);
    EXPECT_EQ(logger.CountErrors("is not a number"), 2);
}

TEST_F(ValueWidgetTest, TextsComeFromTheInterpreterAndNamesFollowTheWidget)
{
    cValueWidget* widget = Make();
    EXPECT_EQ(widget->GetTextDisplay()->objectName(), " ValueTextDisplay");
    EXPECT_EQ(widget->GetUnitsTextDisplay()->objectName(), " UnitsTextDisplay");
    widget->setObjectName("mGain");
    EXPECT_EQ(widget->GetTextDisplay()->objectName(), "GainValueTextDisplay");
    EXPECT_EQ(widget->GetUnitsTextDisplay()->objectName(), "GainUnitsTextDisplay");
    EXPECT_EQ(widget->objectName(), "Gain");
    cFixedInterpreter interpreter;
    widget->ConnectToValueInterpreter(&interpreter);
    EXPECT_EQ(widget->property("Text").toString(), "-12.5 dB");
}

TEST_F(ValueWidgetTest, ConnectedLookWhileTouchedRebuildsTheSlider)
{
    cValueWidget* widget = Make(cValueWidgetBase::DISPLAY_STYLE_SLIDER,
                                QFlags<cControlData::ControlFlags>(cControlData::CONTROL_FLAG_MOUSE_CONTROL));
    widget->ConnectTextDisplayToExternalControlState();
    SendMouse(widget, QEvent::MouseButtonPress, QPoint(10, 20));
    EXPECT_TRUE(widget->IsDisplayedAsConnected());
    EXPECT_EQ(widget->SliderPixmap().toImage().pixelColor(5, 5), QColor(247, 173, 52));
    SendMouse(widget, QEvent::MouseButtonRelease, QPoint(10, 20));
    EXPECT_FALSE(widget->IsDisplayedAsConnected());
    EXPECT_EQ(widget->SliderPixmap().toImage().pixelColor(5, 5), QColor(189, 189, 189));
}

} // namespace
