#pragma once

#include "QtGUIComponents/Widgets/MillisecondClock.h"

#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QScrollArea>

class QMouseEvent;
class QTimer;

// The touch-screen scroll area: the content follows a finger and glides on after it lifts,
// slowing down until it stops, while taps still reach the controls under the finger. A
// transparent overlay over the content takes every press, move and release; until a drag has
// gone past the thresholds it hands each one on to the control beneath as a posted copy, then
// it cancels that control's press and scrolls.
class cFlickableScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit cFlickableScrollArea(QWidget* parent = nullptr);

    void setWidget(QWidget* widget);
    void SetScrolling(bool scrolling);
    void StopScroll();
    bool IsScrolling() const { return mScrolling; }
    QWidget* GetInputOverlay() const { return mInputOverlay; }
    float GetVelocityX() const { return mVelocityX; }
    float GetVelocityY() const { return mVelocityY; }
    void SetClock(tMillisecondClock clock);

    bool mVerticalFlick = false;
    bool mHorizontalFlick = false;
    int mVerticalThreshold = 0;
    int mHorizontalThreshold = 0;

Q_SIGNALS:
    void ScrollingSignal(bool Scrolling);

public Q_SLOTS:
    void SetSurpressScrolling(bool SurpressScrolling);
    void ScrollTimer();

protected:
    // Whether a mouse event on the overlay may reach the control beneath it.
    virtual bool CheckClickPassThroughPermission(QMouseEvent* event, QWidget* child);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // Posts the control a move and a release far outside it, so that it lets go without acting.
    static void CancelPress(QWidget* child);

private:
    bool OverlayMouseEvent(QMouseEvent* event);

    QWidget* mInputOverlay;
    bool mScrolling = false;
    bool mStopped = false;
    QPointF mLastPosition;
    float mVelocityY = 0.0f;
    float mVelocityX = 0.0f;
    QTimer* mScrollTimer;
    bool mMouseDown = false;
    QPoint mLastCursor;
    // Where the finger was last seen on the overlay, in screen coordinates.
    QPoint mCursor;
    tMillisecondClock mClock;
    qint64 mLastTime = 0;
    QPointer<QWidget> mPressedChild;
    bool mSurpressScrolling = false;
};
