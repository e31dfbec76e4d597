#pragma once

#include "QtGUIComponents/Widgets/SingleTouchTracker.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QList>
#include <QPoint>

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
    // acting on it (no click, no value change). Without it a momentary switch held down at a
    // cancel would stay on, and a press-and-hold would still fire, with no finger on the widget.
    virtual void CancelGesture() {}

    bool event(QEvent* event) override;
    bool touchEvent(QTouchEvent* event);

    bool IsTracking() const { return mTracking; }
    int TrackedTouchId() const { return mTrackedTouchId; }
    const QList<int>& IgnoredTouchIds() const { return mIgnoredTouchIds; }

private:
    void Perform(SingleTouchTracker::eGesture gesture, QPoint position);

    bool mTracking = false;
    int mTrackedTouchId = -2;
    QList<int> mIgnoredTouchIds;
};
