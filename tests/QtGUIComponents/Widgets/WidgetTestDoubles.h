#pragma once

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"
#include "QtGUIComponents/Widgets/SwitchImageFactoryInterface.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/UserControl.h"
#include "tests/QtGUIComponents/support/TestUserControl.h"

#include <QApplication>
#include <QColor>
#include <QHash>
#include <QMouseEvent>
#include <QStringList>
#include <QThread>
#include <QTouchDevice>
#include <QTouchEvent>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QWidget>

#include <atomic>
#include <mutex>

// A graphics factory that records every look it is asked for ("GetPanel 40x20 STYLE") and
// draws a pixmap of the requested size filled with one colour.
class cRecordingGraphicsFactory : public cGraphicsFactoryInterface
{
public:
#define VANTOR_RECORDING_LOOK(name) \
    QPixmap name(QSize size, QString style) override { return Draw(#name, size, style); }
    VANTOR_GRAPHICS_FACTORY_LOOKS(VANTOR_RECORDING_LOOK)
#undef VANTOR_RECORDING_LOOK

    QStringList Calls() const
    {
        std::lock_guard<std::mutex> locker(mMutex);
        return mCalls;
    }
    int CallCount() const
    {
        std::lock_guard<std::mutex> locker(mMutex);
        return mCalls.size();
    }

private:
    QPixmap Draw(const char* look, QSize size, const QString& style)
    {
        {
            std::lock_guard<std::mutex> locker(mMutex);
            mCalls.append(QString("%1 %2x%3 %4").arg(look).arg(size.width()).arg(size.height()).arg(style));
        }
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(10, 20, 30));
        return QPixmap::fromImage(image);
    }

    // A standard mutex, which ThreadSanitizer sees.
    mutable std::mutex mMutex;
    QStringList mCalls;
};

// Counts its paints and remembers the thread of the last one.
class cPaintCountingWidget : public QWidget
{
public:
    using QWidget::QWidget;
    std::atomic<int> mPaints{0};
    std::atomic<QThread*> mPaintThread{nullptr};

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++mPaints;
        mPaintThread = QThread::currentThread();
    }
};

// A switch image factory that counts its sets: two states unless told otherwise, every pixmap
// filled with the colour of its state and display state (SlotColour).
class cCountingSwitchImageFactory : public cSwitchImageFactoryInterface
{
public:
    UBYTE GetDefaultNumberOfSwitchStates(QString style) const override { return mStates.value(style, 2); }
    cSwitchImages* GetSwitchImages(QSize size, QString style) override
    {
        ++mSetsMade;
        const UBYTE states = GetDefaultNumberOfSwitchStates(style);
        cSwitchImages* images = new cSwitchImages(states);
        for (int state = 0; state < states; ++state) {
            for (int look = 0; look < cSwitchImages::kDisplayStates; ++look) {
                QPixmap pixmap(size);
                pixmap.fill(SlotColour(state, look));
                images->SetPixmap(static_cast<UBYTE>(state), static_cast<cSwitchImages::eDisplayState>(look), pixmap);
            }
        }
        return images;
    }
    static QColor SlotColour(int state, int look) { return QColor(40 * look + 20, 60 * (state % 4) + 10, 200); }

    QHash<QString, UBYTE> mStates;
    int mSetsMade = 0;
};

// A mouse move with the left button held, sent straight to the widget: QTest::mouseMove delivers
// no move while a button is held. Sent as a spontaneous event, as the window system's are, so
// that its modifiers become QGuiApplication::keyboardModifiers.
inline void SendDrag(QWidget* widget, QPoint position, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton, Qt::LeftButton,
                     modifiers);
    QSpontaneKeyEvent::setSpontaneous(&move);
    QApplication::instance()->notify(widget, &move);
}

inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint position,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, widget->mapToGlobal(position), Qt::LeftButton, held, modifiers);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(widget, &event);
}

// A drawing utility that fills the slider with the bar's colour and remembers the threads it
// painted on.
class cRecordingDrawingUtility : public cDrawingUtility
{
public:
    void PaintValueWidgetSlider(QPixmap& slider, QSize, float position, bool active, bool) override
    {
        ++mSliders;
        mLastPosition = position;
        mSliderThread = QThread::currentThread();
        slider.fill(active ? QColor(247, 173, 52) : QColor(189, 189, 189));
    }
    QPainterPath GetValueWidgetClipPath(QSize) override { return QPainterPath(); }

    std::atomic<int> mSliders{0};
    std::atomic<float> mLastPosition{-1.0f};
    std::atomic<QThread*> mSliderThread{nullptr};
};

// One finger's touch event sent straight to the widget.
inline bool SendTouch(QObject* widget, QEvent::Type type, QPoint position, Qt::TouchPointState state, int id = 1)
{
    static QTouchDevice* device = QTest::createTouchDevice();
    QTouchEvent::TouchPoint point(id);
    point.setState(state);
    point.setPos(QPointF(position));
    QTouchEvent event(type, device, Qt::NoModifier, state, {point});
    return widget->event(&event);
}
