#include "QRVCommon/TouchScreen/DynamicsGraphCommon/GraphTouch.h"

const QTouchEvent::TouchPoint* cGraphTouchFollower::Take(const QTouchEvent& event)
{
    const QTouchEvent::TouchPoint* taken = nullptr;
    for (const QTouchEvent::TouchPoint& point : event.touchPoints()) {
        if (!mActive || point.id() == mId) {
            taken = &point;
            mId = point.id();
        }
    }
    mActive = taken != nullptr;
    return taken;
}
