#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"

#include <atomic>

class cKVCCFormat;

// Holds a control's 16-bit value and the format that turns it into texts, and emits the texts
// whenever the value, the format or the exponent changes.
//
// Threads: EmitInterpretedValue, SetFormat and SetExponent may be called from any thread (the
// syscall thread hands in values from the network); they only emit a request, carried out queued
// on the thread the interpreter lives on, where every text is made.
class cKVCCValueInterpreterQObject : public cValueInterpreterQObject
{
    Q_OBJECT

public:
    cKVCCValueInterpreterQObject(UWORD initialValue, const cKVCCFormat* format, QObject* parent = nullptr);

    void Broadcast() override;
    virtual UWORD GetCurrentValue() const { return mValue; }
    virtual void EmitInterpretedValue(UWORD value);

    void SetFormat(const cKVCCFormat* format);
    void SetExponent(double exponent);
    const cKVCCFormat* Format() const { return mFormat; }
    double Exponent() const { return mExponent; }

Q_SIGNALS:
    void RequestInterpretedValue(UWORD NewValue);
    void RequestExponentChange(double NewExponent);
    void RequestFormatChange(const cKVCCFormat* Format);

public Q_SLOTS:
    void InterpretedValueRequested(UWORD NewValue);
    void ExponentChangeRequested(double NewExponent);
    void FormatChangeRequested(const cKVCCFormat* Format);

private:
    UWORD mValue;
    std::atomic<UWORD> mRequestedValue;
    const cKVCCFormat* mFormat;
    double mExponent = 1.0;
};
