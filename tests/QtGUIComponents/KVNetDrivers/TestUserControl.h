#pragma once

#include "QtGUIComponents/Widgets/UserControl.h"

#include <QFlags>

// The smallest user control a driver can serve: the position is what UpdateToPos (from the
// driver, on the syscall thread) or SetCurrentPos (a drag, on the GUI thread) leaves.
class cTestUserControl : public cUserControl
{
    Q_OBJECT

public:
    explicit cTestUserControl(QFlags<cControlData::ControlFlags> flags = {}, QWidget* parent = nullptr)
        : cUserControl(flags, parent)
    {
    }
    ~cTestUserControl() override { SignalDeletion(); }

    void BeginGesture(QPoint) override {}
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint) override {}
    void SetCurrentPos(float position) override
    {
        mCurrentPos = position;
        Q_EMIT PositionChanged(position);
    }
    void UpdateToPos(float position) override { mCurrentPos = position; }
    // A drag, as far as the driver can tell.
    void SetTouched(bool touched) { touched ? StartDragging() : StopDragging(); }
};
