#pragma once

#include "QtGUIComponents/Widgets/SingleTouchTracker.h"

#include <QList>
#include <QPlainTextEdit>
#include <QPoint>

// A multi-line text editor operated with one finger: a touch places the cursor, a drag selects,
// a lift ends the selection, as the left mouse button does.
class cSelectableTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit cSelectableTextEdit(QWidget* parent = nullptr);

    virtual void BeginGesture(QPoint position);
    virtual void UpdateGesture(QPoint position);
    virtual void EndGesture(QPoint position);
    // A cancelled touch or a vanished finger: the editor's press is released where it last was,
    // so it does not stay selecting.
    virtual void CancelGesture();

    bool event(QEvent* event) override;
    bool touchEvent(QTouchEvent* event);

    bool IsTracking() const { return mTracking; }
    int TrackedTouchId() const { return mTrackedTouchId; }
    const QList<int>& IgnoredTouchIds() const { return mIgnoredTouchIds; }

private:
    void SendMouse(QEvent::Type type, QPoint position);

    bool mTracking = false;
    int mTrackedTouchId = -2;
    QList<int> mIgnoredTouchIds;
    // Where the last gesture call was, for the release of a cancelled touch.
    QPoint mLastPosition;
};
