#include "QRVCommon/TouchScreen/DynamicsGraphCommon/GraphTouch.h"

const QTouchEvent::TouchPoint* cGraphTouchFollower::Take(const QTouchEvent& event)
{
    const QTouchEvent::TouchPoint* taken = nullptr;
    for (const QTouchEvent::TouchPoint& point : event.touchPoints()) {
        if (!mTouchActive || point.id() == mTouchId) {
            taken = &point;
            mTouchId = point.id();
        }
    }
    mTouchActive = taken != nullptr;
    return taken;
}
