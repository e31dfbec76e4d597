#pragma once

#include "QtGUIComponents/Widgets/SingleTouchTracker.h"

#include <QList>
#include <QPoint>
#include <QScrollArea>

class QTouchEvent;

// A scroll area whose content follows one finger or the mouse one to one, without gliding.
// A click that scrolled nothing reaches the parent; a drag is consumed. Double clicks are
// swallowed.
class cScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit cScrollArea(QWidget* parent = nullptr);

    void BeginGesture(QPoint point);
    void UpdateGesture(QPoint point);
    void EndGesture(QPoint point);
    bool touchEvent(QTouchEvent* event);

    bool IsPressed() const { return mPressed; }
    bool HasMoved() const { return mMoved; }

protected:
    bool event(QEvent* event) override;
    // Touches land on the viewport; they take the same road as touches on the area.
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPoint mLastPoint;
    bool mMoved = false;
    bool mPressed = false;
    bool mTracking = false;
    int mTrackedTouchId = -2;
    QList<int> mIgnoredTouchIds;
};
