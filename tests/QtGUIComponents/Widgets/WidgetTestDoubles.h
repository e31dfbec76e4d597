#pragma once

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QColor>
#include <QStringList>
#include <QThread>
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

// The smallest real user control: its position follows SetCurrentPos and UpdateToPos.
class cTestUserControl : public cUserControl
{
    Q_OBJECT

public:
    explicit cTestUserControl(QFlags<cControlData::ControlFlags> flags = {}, QWidget* parent = nullptr)
        : cUserControl(flags, parent)
    {
    }
    ~cTestUserControl() override { SignalDeletion(); }

    void BeginGesture(QPoint) override {}
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint) override {}
    void SetCurrentPos(float position) override
    {
        if (position == mCurrentPos)
            return;
        mCurrentPos = position;
        Q_EMIT PositionChanged(position);
    }
    void UpdateToPos(float position) override
    {
        mCurrentPos = position;
        cDrawingUtility::Update(this);
    }
};
