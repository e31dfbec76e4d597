#pragma once

#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlCCDeltaDriver.h"
#include "QtGUIComponents/KVNetDrivers/UserControlCCDriver.h"

#include <utility>

class cKVCCFormat;

// A user-control driver that also hands every value it reads from or writes to its control to
// the control's value interpreter, so the control's texts follow it.
template <typename tDriver>
class cInterpretedUserControlDriver : public tDriver
{
public:
    template <typename... tArguments>
    explicit cInterpretedUserControlDriver(cKVCCValueInterpreterQObject& interpreter, tArguments&&... arguments)
        : tDriver(std::forward<tArguments>(arguments)...)
        , mInterpreter(interpreter)
    {
    }
    // The object calls back into this driver and its interpreter: it goes first.
    ~cInterpretedUserControlDriver() override { this->DestroyAudioObject(); }

    UWORD ReadControllerValue() override
    {
        const UWORD value = tDriver::ReadControllerValue();
        mInterpreter.EmitInterpretedValue(value);
        return value;
    }
    void WriteControllerValue(UWORD value) override
    {
        tDriver::WriteControllerValue(value);
        mInterpreter.EmitInterpretedValue(value);
    }

private:
    cKVCCValueInterpreterQObject& mInterpreter;
};

// The drivers forms bind their linear user controls with: each is also the control's value
// interpreter. Given the screen's external controller manager, each lets the control take the
// screen's rotary.

// Absolute values: the rotary drives the value (0x1000) within the range (0x1002).
class cUserControlCCDriverQObject : public cKVCCValueInterpreterQObject,
                                    public cInterpretedUserControlDriver<cUserControlCCDriver>
{
    Q_OBJECT

public:
    cUserControlCCDriverQObject(const cKVCCFormat* format, cUserControl* control, const char* name, UWORD lower,
                                UWORD upper, bool levelType, cExternalControllerManagerBase* manager);
};

// Absolute values and relative moves: the rotary's moves arrive as deltas (0x1004).
class cUserControlCCDeltaDriverQObject : public cKVCCValueInterpreterQObject,
                                         public cInterpretedUserControlDriver<cUserControlCCDeltaDriver>
{
    Q_OBJECT

public:
    cUserControlCCDeltaDriverQObject(const cKVCCFormat* format, cUserControl* control, const char* name, UWORD lower,
                                     UWORD upper, bool levelType, cExternalControllerManagerBase* manager);
};

// As the delta form, but the value is sent only once the control has rested for a second.
class cUserControlDelayedCCDeltaDriverQObject : public cKVCCValueInterpreterQObject,
                                                public cInterpretedUserControlDriver<cUserControlCCDeltaDriver>
{
    Q_OBJECT

public:
    cUserControlDelayedCCDeltaDriverQObject(const cKVCCFormat* format, cUserControl* control, const char* name,
                                            UWORD lower, UWORD upper, bool levelType,
                                            cExternalControllerManagerBase* manager);
};
