#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/ControlChangeListener.h"
#include "QtGUIComponents/Widgets/SingleTouchWidget.h"

#include <QObject>

#include <atomic>

// What a switch driver sees of a switch or a radio group: it reads the state, sets it (from the
// syscall thread) and names the control after its net object.
class cSwitchControl
{
public:
    virtual void SetState(UBYTE state) = 0;
    virtual void SetName(const char* name) = 0;

    // The driver told of every change of the state.
    cControlChangeListenerSlot mChangeListener;
    // Written and read whole from the GUI and the driver's thread.
    cReportedAtomic<UBYTE> mCurrentState{0, mChangeListener};

protected:
    ~cSwitchControl() = default;
};

// A switch control that is no widget (a radio group).
class cSwitchControlObject : public QObject, public cSwitchControl
{
    Q_OBJECT

public:
    explicit cSwitchControlObject(QObject* parent = nullptr) : QObject(parent) {}
    ~cSwitchControlObject() override;

    void SetName(const char* name) override;

Q_SIGNALS:
    void AboutToBeDeleted();

protected:
    // Derived destructors call it first, so a bound driver lets go of a whole control.
    void SignalDeletion();
};

// A switch control that is a touch widget.
class cSwitchControlWidget : public cSingleTouchWidget, public cSwitchControl
{
    Q_OBJECT

public:
    explicit cSwitchControlWidget(QWidget* parent = nullptr) : cSingleTouchWidget(parent) {}
    ~cSwitchControlWidget() override;

    void BeginGesture(QPoint) override {}
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint) override {}
    void SetName(const char* name) override;

Q_SIGNALS:
    void AboutToBeDeleted();

protected:
    void SignalDeletion();
};
