#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QtGUIComponents/KVNetDrivers/NetObjectName.h"
#include "QtGUIComponents/KVNetDrivers/UserControlCCDriverQObjects.h"
#include "QtGUIComponents/KVNetDrivers/UserControlNonLinearCCDriverQObject.h"

cUserControlDriverWrapper::cUserControlDriverWrapper(const cKVCCFormat* format, cUserControl* control,
                                                     const char* name, UWORD lower, UWORD upper, bool levelType,
                                                     cExternalControllerManagerBase* manager,
                                                     cUserControl::eContinuousControllerType type)
    : cUserControlDriverWrapper(control, type)
{
    Init(format, control, name, lower, upper, levelType, nullptr, manager);
}

cUserControlDriverWrapper::cUserControlDriverWrapper(const cKVCCFormat* format, cUserControl* control,
                                                     const char* name, const cNonLinearLookup* lookup,
                                                     cExternalControllerManagerBase* manager)
    : cUserControlDriverWrapper(control, cUserControl::NON_LINEAR)
{
    Init(format, control, name, 0, 0, false, lookup, manager);
}

cUserControlDriverWrapper::cUserControlDriverWrapper(cUserControl* control,
                                                     cUserControl::eContinuousControllerType type)
    : QObject(control)
    , mType(type)
{
}

cUserControlDriverWrapper::~cUserControlDriverWrapper()
{
    DestroyDriver();
}

void cUserControlDriverWrapper::Init(const cKVCCFormat* format, cUserControl* control, const char* givenName,
                                     UWORD lower, UWORD upper, bool levelType, const cNonLinearLookup* lookup,
                                     cExternalControllerManagerBase* manager)
{
    const QByteArray registeredName = DriverNetObjectName(givenName);
    const char* name = givenName != nullptr ? registeredName.constData() : nullptr;
    if (control == nullptr) {
        DebugErrTrace(TRACE_HERE, "No control to drive as \"%s\"", name != nullptr ? name : "");
        return;
    }
    if (mValueInterpreter != nullptr) {
        DebugErrTrace(TRACE_HERE, "Control \"%s\" already has its driver", name != nullptr ? name : "");
        return;
    }
    control->SetContinuousControllerType(mType);
    {
        cMessagesPollLocker lock;
        switch (mType) {
        case cUserControl::DELTA: {
            auto* driver = new cUserControlCCDeltaDriverQObject(format, control, name, lower, upper, levelType, manager);
            mLinearDriver = driver;
            mValueInterpreter = driver;
            break;
        }
        case cUserControl::LINEAR: {
            auto* driver = new cUserControlCCDriverQObject(format, control, name, lower, upper, levelType, manager);
            mLinearDriver = driver;
            mValueInterpreter = driver;
            break;
        }
        case cUserControl::DELAYED_DELTA: {
            auto* driver =
                new cUserControlDelayedCCDeltaDriverQObject(format, control, name, lower, upper, levelType, manager);
            mLinearDriver = driver;
            mValueInterpreter = driver;
            break;
        }
        case cUserControl::NON_LINEAR: {
            auto* driver = new cUserControlNonLinearCCDriverQObject(format, control, name, lookup, manager);
            mNonLinearDriver = driver;
            mValueInterpreter = driver;
            break;
        }
        default:
            DebugErrTrace(TRACE_HERE, "No driver for controller type %d of \"%s\"", int(mType),
                          name != nullptr ? name : "");
            return;
        }
        // The wrapper owns the driver, not the control.
        mValueInterpreter->setParent(nullptr);
        connect(mValueInterpreter, SIGNAL(ValueChanged()), this, SLOT(ValueChanged()));
    }
    connect(control, SIGNAL(AboutToBeDeleted()), this, SLOT(UserControlAboutToBeDeleted()), Qt::DirectConnection);
}

void cUserControlDriverWrapper::UserControlAboutToBeDeleted()
{
    DestroyDriver();
}

void cUserControlDriverWrapper::DestroyDriver()
{
    if (mValueInterpreter == nullptr)
        return;
    // The syscall thread reads the control through the driver: neither may go while it does.
    cMessagesPollLocker lock;
    delete mValueInterpreter;
    mValueInterpreter = nullptr;
    mLinearDriver = nullptr;
    mNonLinearDriver = nullptr;
}

void cUserControlDriverWrapper::Link(const char* sourcePath, UWORD sourceParameter, UBYTE remove, bool bidirectional)
{
    if (mLinearDriver != nullptr)
        mLinearDriver->Link(sourcePath, sourceParameter, remove, bidirectional);
    else if (mNonLinearDriver != nullptr)
        mNonLinearDriver->Link(sourcePath, sourceParameter, remove, bidirectional);
    else
        DebugErrTrace(TRACE_HERE, "No driver to link \"%s\" 0x%X to", sourcePath != nullptr ? sourcePath : "",
                      unsigned(sourceParameter));
}

void cUserControlDriverWrapper::ReverseLink(const char* destinationPath, UWORD destinationParameter, UBYTE remove,
                                            bool bidirectional)
{
    if (mLinearDriver != nullptr)
        mLinearDriver->ReverseLink(destinationPath, destinationParameter, remove, bidirectional);
    else if (mNonLinearDriver != nullptr)
        mNonLinearDriver->ReverseLink(destinationPath, destinationParameter, remove, bidirectional);
    else
        DebugErrTrace(TRACE_HERE, "No driver to link to \"%s\" 0x%X", destinationPath != nullptr ? destinationPath : "",
                      unsigned(destinationParameter));
}

void cUserControlDriverWrapper::LinkRange(const char* sourcePath, UWORD sourceParameter, UBYTE remove)
{
    if (IsNonLinear())
        DebugErrTrace(TRACE_HERE, "LinkRange called for NON_LINEAR");
    else if (mLinearDriver != nullptr)
        mLinearDriver->LinkRange(sourcePath, sourceParameter, remove);
}

void cUserControlDriverWrapper::ReverseLinkRange(const char* destinationPath, UWORD destinationParameter, UBYTE remove)
{
    if (IsNonLinear())
        DebugErrTrace(TRACE_HERE, "LinkRange called for NON_LINEAR");
    else if (mLinearDriver != nullptr)
        mLinearDriver->ReverseLinkRange(destinationPath, destinationParameter, remove);
}

UWORD cUserControlDriverWrapper::GetControllerRangeLower() const
{
    if (mLinearDriver != nullptr)
        return mLinearDriver->GetMinimum();
    return mNonLinearDriver != nullptr ? mNonLinearDriver->GetControllerRangeLower() : 0;
}

UWORD cUserControlDriverWrapper::GetControllerRangeUpper() const
{
    if (mLinearDriver != nullptr)
        return mLinearDriver->GetMaximum();
    return mNonLinearDriver != nullptr ? mNonLinearDriver->GetControllerRangeUpper() : 0;
}

void cUserControlDriverWrapper::PostContinuousControllerValue(UWORD value)
{
    if (IsNonLinear())
        DebugErrTrace(TRACE_HERE, "PostContinuousControllerValue called for NON_LINEAR");
    else if (mLinearDriver != nullptr)
        mLinearDriver->PostContinuousControllerValue(value);
}

void cUserControlDriverWrapper::PostContinuousControllerRangeAndValue(UWORD lower, UWORD upper, UWORD value)
{
    if (IsNonLinear())
        DebugErrTrace(TRACE_HERE, "PostContinuousControllerRangeAndValue called for NON_LINEAR");
    else if (mLinearDriver != nullptr)
        mLinearDriver->PostContinuousControllerRangeAndValue(lower, upper, value);
}

cNetObject* cUserControlDriverWrapper::GetAudioObject() const
{
    if (mLinearDriver != nullptr)
        return mLinearDriver->GetAudioObject();
    return mNonLinearDriver != nullptr ? mNonLinearDriver->GetAudioObject() : nullptr;
}

#include "moc_UserControlDriverWrapper.cpp"
