#pragma once

#include <QEvent>
#include <QPoint>
#include <QTouchEvent>

// The one finger a graph follows from its touch-begin to its touch-end: a second finger on the
// graph neither moves nor drops what the first one drags.
class cGraphTouchFollower
{
public:
    static bool IsTouchEvent(QEvent::Type type)
    {
        return type == QEvent::TouchBegin || type == QEvent::TouchUpdate || type == QEvent::TouchEnd ||
               type == QEvent::TouchCancel;
    }

    // The point of the followed finger in the event, or null when it has none. While no finger
    // is followed the event's last point is taken and followed from then on.
    const QTouchEvent::TouchPoint* Take(const QTouchEvent& event);
    void Release() { mTouchActive = false; }
    bool IsActive() const { return mTouchActive; }
    int GetId() const { return mTouchId; }

    // A point in whole pixels, each coordinate rounded to the nearest.
    static QPoint Rounded(const QPointF& point) { return QPoint(qRound(point.x()), qRound(point.y())); }

private:
    bool mTouchActive = false;
    int mTouchId = -2;
};
