#pragma once

#include <QList>
#include <QPoint>

class QTouchEvent;

// Reduces touch events to the gesture of one finger: the first finger of the first event that
// carries one not already ignored is followed, every further finger is ignored until it is
// lifted. A touch begin begins the gesture, an update updates it (also for a finger taken over
// while only ignored fingers are down), a touch end ends it. The widgets that follow one finger
// keep the state themselves and hand it in with every touch event.
//
// Two cases would leave the control pressed for good, with no release ever to come: the
// followed finger lifted while other fingers stay down (Qt reports that in an update), and a
// cancel or an event that no longer carries the followed finger. So a lift ends the gesture in
// any event, and a gesture that loses its finger otherwise is cancelled: the widget lets go
// without acting. A cancel forgets the ignored fingers too, whose lifts Qt will never report:
// kept, they would ignore every later finger given one of their ids.
namespace SingleTouchTracker {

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

// tracking: a finger is followed (a gesture is under way); trackedTouchId: its id, kept while
// idle; ignoredTouchIds: further fingers, until their release.
sGestureSteps Track(const QTouchEvent* event, bool& tracking, int& trackedTouchId,
                    QList<int>& ignoredTouchIds);

} // namespace SingleTouchTracker
