#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/Widgets/UserControl.h"

cKVCCValueInterpreterQObject::cKVCCValueInterpreterQObject(UWORD initialValue, const cKVCCFormat* format,
                                                           QObject* parent)
    : cValueInterpreterQObject(parent), mValue(initialValue), mRequestedValue(initialValue), mFormat(format)
{
    // Queued requests and listeners connected by signature carry these by name.
    static const int registered = (qRegisterMetaType<UWORD>("UWORD"),
                                   qRegisterMetaType<const cKVCCFormat*>("const cKVCCFormat*"), 0);
    Q_UNUSED(registered);
    if (format == nullptr)
        DebugErrTrace(TRACE_HERE, "Value interpreter made without a format; it shows no texts");
    connect(this, &cKVCCValueInterpreterQObject::RequestInterpretedValue, this,
            &cKVCCValueInterpreterQObject::InterpretedValueRequested, Qt::QueuedConnection);
    connect(this, &cKVCCValueInterpreterQObject::RequestExponentChange, this,
            &cKVCCValueInterpreterQObject::ExponentChangeRequested, Qt::QueuedConnection);
    connect(this, &cKVCCValueInterpreterQObject::RequestFormatChange, this,
            &cKVCCValueInterpreterQObject::FormatChangeRequested, Qt::QueuedConnection);
}

cKVCCValueInterpreterQObject::~cKVCCValueInterpreterQObject()
{
    if (mManager != nullptr)
        mManager->WidgetDriverDeleted(mControl);
}

void cKVCCValueInterpreterQObject::SetExternalControllerParams(cUserControl* control, const char* objectName,
                                                               cExternalControllerManagerBase* manager,
                                                               UWORD valueParameter, UWORD rangeParameter,
                                                               cExternalControllerManagerBase::eControlType controlType)
{
    if (control == nullptr) {
        DebugErrTrace(TRACE_HERE, "No control to bind to the external controller for \"%s\"",
                      objectName != nullptr ? objectName : "");
        return;
    }
    mControl = control;
    mObjectName = objectName;
    mManager = manager;
    mValueParameter = valueParameter;
    mRangeParameter = rangeParameter;
    mControlType = controlType;
    // On screens worked through the rotary, dragging the control with the pointer is suspended.
    control->SetMouseControlSuspended(control->IsExternalControlEnabled());
    connect(control, SIGNAL(ToggleConnection()), this, SLOT(ToggleConnection()));
    connect(control, SIGNAL(ConnectionRequested()), this, SLOT(ConnectionRequested()));
    connect(control, SIGNAL(DisconnectionRequested()), this, SLOT(DisconnectionRequested()));
}

void cKVCCValueInterpreterQObject::ToggleConnection()
{
    if (mManager == nullptr)
        return;
    if (mControl->IsControlConnected())
        DisconnectFromRotary();
    else
        ConnectToRotary();
}

void cKVCCValueInterpreterQObject::ConnectionRequested()
{
    if (mManager != nullptr && !mControl->IsControlConnected())
        ConnectToRotary();
}

void cKVCCValueInterpreterQObject::DisconnectionRequested()
{
    if (mManager != nullptr && mControl->IsControlConnected())
        DisconnectFromRotary();
}

void cKVCCValueInterpreterQObject::ConnectToRotary()
{
    mManager->ConnectWidget(mControl, mObjectName, mValueParameter, mRangeParameter, mControlType);
}

void cKVCCValueInterpreterQObject::DisconnectFromRotary()
{
    mManager->DisconnectWidget(mControl);
}

void cKVCCValueInterpreterQObject::EmitInterpretedValue(UWORD value)
{
    if (mRequestedValue.exchange(value) == value)
        return;
    Q_EMIT RequestInterpretedValue(value);
}

void cKVCCValueInterpreterQObject::SetFormat(const cKVCCFormat* format)
{
    Q_EMIT RequestFormatChange(format);
}

void cKVCCValueInterpreterQObject::SetExponent(double exponent)
{
    Q_EMIT RequestExponentChange(exponent);
}

void cKVCCValueInterpreterQObject::InterpretedValueRequested(UWORD NewValue)
{
    if (NewValue == mValue)
        return;
    mValue = NewValue;
    Broadcast();
}

void cKVCCValueInterpreterQObject::ExponentChangeRequested(double NewExponent)
{
    if (NewExponent == mExponent)
        return;
    mExponent = NewExponent;
    Broadcast();
}

void cKVCCValueInterpreterQObject::FormatChangeRequested(const cKVCCFormat* Format)
{
    if (Format == mFormat)
        return;
    if (Format == nullptr) {
        DebugErrTrace(TRACE_HERE, "No format for value interpreter %s; the old one kept",
                      objectName().toLocal8Bit().constData());
        return;
    }
    mFormat = Format;
    Broadcast();
}

void cKVCCValueInterpreterQObject::Broadcast()
{
    if (mFormat != nullptr && mFormat->Type() != cKVCCFormat::DONT_INTERPRET) {
        const cValueUnitStrings texts = mFormat->InterpretValue(mValue, mExponent);
        Q_EMIT ValueTextChanged(texts.mValue);
        Q_EMIT UnitsTextChanged(texts.mUnits);
    }
    Q_EMIT ValueChanged();
}

#include "moc_KVCCValueInterpreterQObject.cpp"
