#pragma once

#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlCCDeltaDriver.h"
#include "QtGUIComponents/KVNetDrivers/UserControlCCDriver.h"

class cKVCCFormat;

// The drivers forms bind their linear user controls with: each is also the control's value
// interpreter, so its texts follow every value read from or written to the control. Given the
// screen's external controller manager, each lets the control take the screen's rotary.

// Absolute values: the rotary drives the value (0x1000) within the range (0x1002).
class cUserControlCCDriverQObject : public cKVCCValueInterpreterQObject, public cUserControlCCDriver
{
    Q_OBJECT

public:
    cUserControlCCDriverQObject(const cKVCCFormat* format, cUserControl* control, const char* name, UWORD lower,
                                UWORD upper, bool levelType, cExternalControllerManagerBase* manager);
    ~cUserControlCCDriverQObject() override;

    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
};

// Absolute values and relative moves: the rotary's moves arrive as deltas (0x1004).
class cUserControlCCDeltaDriverQObject : public cKVCCValueInterpreterQObject, public cUserControlCCDeltaDriver
{
    Q_OBJECT

public:
    cUserControlCCDeltaDriverQObject(const cKVCCFormat* format, cUserControl* control, const char* name, UWORD lower,
                                     UWORD upper, bool levelType, cExternalControllerManagerBase* manager);
    ~cUserControlCCDeltaDriverQObject() override;

    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
};

// As the delta form, but the value is sent only once the control has rested for a second.
class cUserControlDelayedCCDeltaDriverQObject : public cKVCCValueInterpreterQObject, public cUserControlCCDeltaDriver
{
    Q_OBJECT

public:
    cUserControlDelayedCCDeltaDriverQObject(const cKVCCFormat* format, cUserControl* control, const char* name,
                                            UWORD lower, UWORD upper, bool levelType,
                                            cExternalControllerManagerBase* manager);
    ~cUserControlDelayedCCDeltaDriverQObject() override;

    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
};
