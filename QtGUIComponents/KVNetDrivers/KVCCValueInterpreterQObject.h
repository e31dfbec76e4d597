#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"

#include <atomic>

class cKVCCFormat;
class cUserControl;

// Holds a control's 16-bit value and the format that turns it into texts, and emits the texts
// whenever the value, the format or the exponent changes. Every continuous driver of a user
// control is one, so it also carries the control's binding to the screen's external rotary and
// answers the control's requests to take or release it.
//
// Threads: EmitInterpretedValue, SetFormat and SetExponent may be called from any thread (the
// syscall thread hands in values from the network); they only emit a request, carried out queued
// on the thread the interpreter lives on, where every text is made.
class cKVCCValueInterpreterQObject : public cValueInterpreterQObject
{
    Q_OBJECT

public:
    cKVCCValueInterpreterQObject(UWORD initialValue, const cKVCCFormat* format, QObject* parent = nullptr);
    // Tells the external controller manager that the control's driver is gone.
    ~cKVCCValueInterpreterQObject() override;

    void Broadcast() override;
    virtual UWORD GetCurrentValue() const { return mValue; }
    virtual void EmitInterpretedValue(UWORD value);

    void SetFormat(const cKVCCFormat* format);
    void SetExponent(double exponent);
    const cKVCCFormat* Format() const { return mFormat; }
    double Exponent() const { return mExponent; }

    // What the screen's rotary links to when the control asks for it: the driver object's name
    // (kept, not copied: it is the driver's own), its value and range parameters (range 0: none)
    // and whether the rotary drives the value or moves it. A control built for a screen worked
    // through the rotary is no longer dragged with the pointer.
    void SetExternalControllerParams(cUserControl* control, const char* objectName,
                                     cExternalControllerManagerBase* manager, UWORD valueParameter,
                                     UWORD rangeParameter, cExternalControllerManagerBase::eControlType controlType);
    cUserControl* GetControl() const { return mControl; }
    cExternalControllerManagerBase* GetExternalControllerManager() const { return mManager; }

Q_SIGNALS:
    void RequestInterpretedValue(UWORD NewValue);
    void RequestExponentChange(double NewExponent);
    void RequestFormatChange(const cKVCCFormat* Format);

public Q_SLOTS:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();
    void InterpretedValueRequested(UWORD NewValue);
    void ExponentChangeRequested(double NewExponent);
    void FormatChangeRequested(const cKVCCFormat* Format);

private:
    void ConnectToRotary();
    void DisconnectFromRotary();

    UWORD mValue;
    std::atomic<UWORD> mRequestedValue;
    const cKVCCFormat* mFormat;
    double mExponent = 1.0;
    cUserControl* mControl = nullptr;
    const char* mObjectName = nullptr;
    cExternalControllerManagerBase* mManager = nullptr;
    UWORD mValueParameter = 0;
    UWORD mRangeParameter = 0;
    cExternalControllerManagerBase::eControlType mControlType = cExternalControllerManagerBase::CONTROL_TYPE_VALUE;
};
