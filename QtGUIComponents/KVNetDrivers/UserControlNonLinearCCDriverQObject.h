#pragma once

#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/NonLinearContCntrDriver.h"

#include <atomic>

class cKVCCFormat;

// Binds a user control to a parameter through a law: the control and the screen's rotary
// (0x1004, its range 0x1005) step over the law, the texts show the dB value. A drag becomes at
// most one step change per tick, the control always comes to rest on a step, and the rack only
// ever receives points of the law.
//
// Threads: PositionChanged runs on the GUI thread and only asks for a sync; the tick (syscall
// thread) makes it and moves the control.
class cUserControlNonLinearCCDriverQObject : public cKVCCValueInterpreterQObject, public cNonLinearContCntrDriver
{
    Q_OBJECT

public:
    cUserControlNonLinearCCDriverQObject(const cKVCCFormat* format, cUserControl* control, const char* name,
                                         const cNonLinearLookup* lookup, cExternalControllerManagerBase* manager);
    ~cUserControlNonLinearCCDriverQObject() override;

    // The step's place on the control's travel, 0.0 to 1.0.
    virtual float CalculatePosition(UWORD linearValue) const;
    UWORD InternalValueChanged() override;
    void SyncControl() override;

public Q_SLOTS:
    void PositionChanged(float Position);

private:
    cUserControl* mControl;
    std::atomic<bool> mSyncRequested{false};
};
