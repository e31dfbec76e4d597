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
        // A cancel takes every finger away: nothing stays followed or ignored.
        mTracking = false;
        mIgnoredTouchIds.clear();
        if (mGestureBegun) {
            mGestureBegun = false;
            steps.mFirst = GESTURE_CANCEL;
        }
        return steps;
    }

    if (!found) {
        if (mGestureBegun) {
            mGestureBegun = false;
            steps.mFirst = GESTURE_CANCEL;
        }
        return steps;
    }

    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
        if (!mGestureBegun) {
            steps.mFirst = GESTURE_BEGIN;
            mGestureBegun = true;
            if (followedReleased) {
                steps.mSecond = GESTURE_END;
                mGestureBegun = false;
                mTracking = false;
            }
        } else if (followedReleased) {
            steps.mFirst = GESTURE_END;
            mGestureBegun = false;
            mTracking = false;
        } else {
            steps.mFirst = GESTURE_UPDATE;
        }
        break;
    case QEvent::TouchEnd:
        if (mGestureBegun) {
            steps.mFirst = GESTURE_END;
        } else {
            steps.mFirst = GESTURE_BEGIN;
            steps.mSecond = GESTURE_END;
        }
        mGestureBegun = false;
        mTracking = false;
        break;
    default:
        steps.mHandled = false;
        break;
    }
    return steps;
}
