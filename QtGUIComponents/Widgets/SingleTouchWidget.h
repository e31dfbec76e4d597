#pragma once

#include "QtGUIComponents/Widgets/SingleTouchTracker.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

class QTouchEvent;

// The base of every widget operated with a finger: touch events become the begin, updates and
// end of one finger's gesture; further fingers never disturb it.
class cSingleTouchWidget : public cSquishableWidget
{
    Q_OBJECT

public:
    explicit cSingleTouchWidget(QWidget* parent = nullptr);

    virtual void BeginGesture(QPoint position) = 0;
    virtual void UpdateGesture(QPoint position) = 0;
    virtual void EndGesture(QPoint position) = 0;
    // The touch was cancelled or the followed finger vanished: forget the gesture without
    // acting on it (no click, no value change).
    virtual void CancelGesture() {}

    bool event(QEvent* event) override;
    bool touchEvent(QTouchEvent* event);

    const cSingleTouchTracker& Tracker() const { return mTracker; }

private:
    void Perform(cSingleTouchTracker::eGesture gesture, QPoint position);

    cSingleTouchTracker mTracker;
};
