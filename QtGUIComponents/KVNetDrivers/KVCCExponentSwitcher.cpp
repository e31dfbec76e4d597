#include "QtGUIComponents/KVNetDrivers/KVCCExponentSwitcher.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/KVNetDrivers/NetObjectName.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"

namespace {

constexpr UBYTE kSynchronised = 255;

} // namespace

cKVCCExponentSwitcher::cKVCCExponentSwitcher(const char* name, cKVCCValueInterpreterQObject* interpreter,
                                             double offExponent, double onExponent, QObject* parent)
    : QObject(parent)
    , cNetObject(DriverNetObjectName(name).constData(), kNumberOfParameters, false, false)
    , mInterpreter(interpreter)
    , mOffExponent(offExponent)
    , mOnExponent(onExponent)
{
    if (interpreter == nullptr) {
        DebugErrTrace(TRACE_HERE, "Exponent switcher \"%s\" made without an interpreter", GetName());
        return;
    }
    interpreter->SetExponent(offExponent);
}

cKVCCExponentSwitcher::~cKVCCExponentSwitcher()
{
    Unregister();
}

void cKVCCExponentSwitcher::Link(const char* sourcePath, UWORD sourceParameter, UBYTE remove)
{
    CreateAssignmentsUtility(sourcePath, sourceParameter, GetName(), kSwitchParameter, false, remove, kSynchronised);
}

void cKVCCExponentSwitcher::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != kSwitchParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    const UBYTE state = message.GetDataBufferUBYTE(0);
    if (state == mState)
        return;
    mState = state;
    if (mInterpreter != nullptr)
        mInterpreter->SetExponent(state != 0 ? mOnExponent : mOffExponent);
}

#include "moc_KVCCExponentSwitcher.cpp"
