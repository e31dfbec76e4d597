#include "QtGUIComponents/Widgets/SingleTouchTracker.h"

#include <QTouchEvent>

cSingleTouchTracker::sGestureSteps cSingleTouchTracker::Track(const QTouchEvent* event)
{
    sGestureSteps steps;
    bool found = false;
    bool followedReleased = false;
    for (const QTouchEvent::TouchPoint& point : event->touchPoints()) {
        const int id = point.id();
        if (!mIgnoredTouchIds.contains(id)) {
            if (mTracking) {
                if (id == mTrackedTouchId) {
                    found = true;
                    steps.mPosition = point.pos().toPoint();
                    followedReleased = point.state() == Qt::TouchPointReleased;
                } else {
                    mIgnoredTouchIds.append(id);
                }
            } else if (found) {
                mIgnoredTouchIds.append(id);
            } else {
                found = true;
                mTrackedTouchId = id;
                steps.mPosition = point.pos().toPoint();
                followedReleased = point.state() == Qt::TouchPointReleased;
            }
        }
        if (point.state() == Qt::TouchPointReleased)
            mIgnoredTouchIds.removeAll(id);
    }
    mTracking = found;

    if (event->type() == QEvent::TouchCancel) {
        mTracking = false;
        mIgnoredTouchIds.clear();
        if (mGestureActive) {
            mGestureActive = false;
            steps.mFirst = GESTURE_CANCEL;
        }
        return steps;
    }

    if (!found) {
        if (mGestureActive) {
            mGestureActive = false;
            steps.mFirst = GESTURE_CANCEL;
        }
        return steps;
    }

    switch (event->type()) {
    case QEvent::TouchBegin:
        steps.mFirst = GESTURE_BEGIN;
        mGestureActive = true;
        if (followedReleased) {
            steps.mSecond = GESTURE_END;
            mGestureActive = false;
            mTracking = false;
        }
        break;
    case QEvent::TouchUpdate:
        steps.mFirst = followedReleased ? GESTURE_END : GESTURE_UPDATE;
        mGestureActive = !followedReleased;
        mTracking = !followedReleased;
        break;
    case QEvent::TouchEnd:
        steps.mFirst = GESTURE_END;
        mGestureActive = false;
        mTracking = false;
        break;
    default:
        steps.mHandled = false;
        break;
    }
    return steps;
}
