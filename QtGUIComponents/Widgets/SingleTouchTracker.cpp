#include "QtGUIComponents/Widgets/SingleTouchTracker.h"

#include <QEvent>
#include <QTouchEvent>

namespace SingleTouchTracker {

sGestureSteps Track(const QTouchEvent* event, bool& tracking, int& trackedTouchId,
                    QList<int>& ignoredTouchIds)
{
    sGestureSteps steps;
    const bool wasTracking = tracking;
    bool found = false;
    bool followedReleased = false;
    for (const QTouchEvent::TouchPoint& point : event->touchPoints()) {
        const int id = point.id();
        if (!ignoredTouchIds.contains(id)) {
            if (tracking) {
                if (id == trackedTouchId) {
                    found = true;
                    steps.mPosition = point.pos().toPoint();
                    followedReleased = point.state() == Qt::TouchPointReleased;
                } else {
                    ignoredTouchIds.append(id);
                }
            } else if (found) {
                ignoredTouchIds.append(id);
            } else {
                found = true;
                trackedTouchId = id;
                steps.mPosition = point.pos().toPoint();
                followedReleased = point.state() == Qt::TouchPointReleased;
            }
        }
        if (point.state() == Qt::TouchPointReleased)
            ignoredTouchIds.removeAll(id);
    }
    tracking = found;

    if (event->type() == QEvent::TouchCancel) {
        tracking = false;
        ignoredTouchIds.clear();
        if (wasTracking)
            steps.mFirst = GESTURE_CANCEL;
        return steps;
    }

    if (!found) {
        if (wasTracking)
            steps.mFirst = GESTURE_CANCEL;
        return steps;
    }

    switch (event->type()) {
    case QEvent::TouchBegin:
        steps.mFirst = GESTURE_BEGIN;
        if (followedReleased) {
            steps.mSecond = GESTURE_END;
            tracking = false;
        }
        break;
    case QEvent::TouchUpdate:
        steps.mFirst = followedReleased ? GESTURE_END : GESTURE_UPDATE;
        tracking = !followedReleased;
        break;
    case QEvent::TouchEnd:
        steps.mFirst = GESTURE_END;
        tracking = false;
        break;
    default:
        steps.mHandled = false;
        break;
    }
    return steps;
}

} // namespace SingleTouchTracker
