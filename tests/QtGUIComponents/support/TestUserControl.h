#pragma once

#include "QtGUIComponents/Widgets/UserControl.h"

#include <QFlags>

// The smallest real user control: its position follows SetCurrentPos (a drag, on the GUI thread)
// and UpdateToPos (a driver, on the syscall thread).
class cTestUserControl : public cUserControl
{
    Q_OBJECT

public:
    explicit cTestUserControl(QFlags<cControlData::ControlFlags> flags = {}, QWidget* parent = nullptr);
    ~cTestUserControl() override;

    void BeginGesture(QPoint) override {}
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint) override {}
    void SetCurrentPos(float position) override;
    void UpdateToPos(float position) override;
    // A drag begun or ended, as far as a driver can tell.
    void SetTouched(bool touched) { touched ? StartDragging() : StopDragging(); }
};
