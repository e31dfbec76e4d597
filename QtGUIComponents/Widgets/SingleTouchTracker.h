#pragma once

#include <QList>
#include <QPoint>

class QTouchEvent;

// Reduces touch events to the gesture of one finger: the first finger of the first event that
// carries one not already ignored is followed, every further finger is ignored until it is
// lifted. Every begun gesture is ended exactly once: by an end when the followed finger is
// lifted (also while other fingers stay down), or by a cancel when the touch is cancelled or the
// followed finger vanishes from the events.
class cSingleTouchTracker
{
public:
    enum eGesture { GESTURE_NONE, GESTURE_BEGIN, GESTURE_UPDATE, GESTURE_END, GESTURE_CANCEL };

    // What one touch event asks of the widget: up to two gesture calls, in order, at one position.
    struct sGestureSteps
    {
        eGesture mFirst = GESTURE_NONE;
        eGesture mSecond = GESTURE_NONE;
        QPoint mPosition;
        // The event was a touch event and is handled.
        bool mHandled = true;
    };

    sGestureSteps Track(const QTouchEvent* event);

    bool IsTracking() const { return mTracking; }
    bool IsGestureBegun() const { return mGestureBegun; }
    int TrackedTouchId() const { return mTrackedTouchId; }
    const QList<int>& IgnoredTouchIds() const { return mIgnoredTouchIds; }

private:
    bool mTracking = false;
    int mTrackedTouchId = -2;
    QList<int> mIgnoredTouchIds;
    bool mGestureBegun = false;
};
