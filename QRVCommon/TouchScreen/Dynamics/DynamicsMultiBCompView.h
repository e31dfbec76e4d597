#pragma once

#include "QRVCommon/TouchScreen/DynamicsGraphCommon/GraphTouch.h"

#include <QPoint>
#include <QWidget>

class cKVCCTextHover;
class QTouchEvent;

// What both views of the multiband graph share: the cached scale, bypass and drag points, and
// the gestures of the left mouse button or of one finger (a finger drags only while the drag
// points are drawn).
class cDynamicsMultiBCompView : public QWidget
{
public:
    explicit cDynamicsMultiBCompView(QWidget* parent);
    ~cDynamicsMultiBCompView() override;

    void SetScaleDirty();
    void SetBypass(bool bypass);
    // Hiding the drag points drops the selection.
    void SetDrawDragPoints(bool show);
    virtual void BeginGesture(QPoint point) = 0;
    virtual void UpdateGesture(QPoint point) = 0;

    bool IsBypassed() const { return mBypass; }
    bool IsDrawingDragPoints() const { return mDrawDragPoints; }

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    virtual bool touchEvent(QTouchEvent* event);

    // Hiding stops the hover's animation where it stands.
    static void HideHover(cKVCCTextHover* hover, bool hide);
    virtual void ClearSelection() = 0;
    virtual void EnableHoverVisuals(bool show) = 0;

    bool mBypass = false;
    bool mDrawDragPoints = false;
    bool mScaleDirty = true;

private:
    cGraphTouchFollower mTouch;
};
