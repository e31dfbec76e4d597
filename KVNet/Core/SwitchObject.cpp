#include "KVNet/Core/SwitchObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

cSwitchBaseDriver::cSwitchBaseDriver(const char* name)
{
    if (name != nullptr)
        SetAudioObject(new cSwitchObject(name, this, true));
}

cSwitchBaseDriver::~cSwitchBaseDriver()
{
    DestroyAudioObject();
}

void cSwitchBaseDriver::NewStateToRead()
{
    if (cNetObject* object = GetAudioObject())
        object->WakeForTicksFromAnyThread();
}

void cSwitchBaseDriver::WriteSwitchDelta(SWORD)
{
}

void cSwitchBaseDriver::Link(const char* sourcePath, UWORD sourceParam, UBYTE remove, UBYTE sync, bool bidirect)
{
    const cNetObject* object = GetAudioObject();
    if (object == nullptr) {
        DebugErrTrace(TRACE_HERE, "Switch driver has no object to link \"%s\" 0x%X to", sourcePath != nullptr ? sourcePath : "",
                      unsigned(sourceParam));
        return;
    }
    CreateAssignmentsUtility(sourcePath, sourceParam, object->GetName(), cSwitchObject::kStateParameter, bidirect, remove,
                             sync);
}

cSwitchObject::cSwitchObject(const char* name, cSwitchBaseDriver* driver, bool scanned)
    : cNetObject(name, kNumberOfParameters, scanned, false)
    , mState(0)
    , mDriver(driver)
    , mFirstReadPending(true)
{
    if (driver == nullptr)
        DebugErrTrace(TRACE_HERE, "Switch \"%s\" made without a driver", GetName());
    // The state is not marked as a whole value: each change is an event (a momentary key's press
    // and release), and a release that replaced its waiting press on the way to a slow peer would
    // lose the press.
}

cSwitchObject::~cSwitchObject()
{
    Unregister();
}

void cSwitchObject::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kStateParameter: {
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        const UBYTE state = message.GetDataBufferUBYTE(0);
        if (mDriver != nullptr)
            mDriver->WriteSwitch(state);
        mState = state;
        InformOtherObjects(message);
        break;
    }
    case kDeltaParameter:
        if (!CheckParameterPayloadLength(*this, message, 2))
            return;
        if (mDriver != nullptr)
            mDriver->WriteSwitchDelta(message.GetDataBufferSWORD(0));
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cSwitchObject::ActionTick()
{
    if (mDriver == nullptr)
        return;
    if (mFirstReadPending) {
        mFirstReadPending = false;
        mState = mDriver->ReadSwitch();
        if (mDriver->ReportsNewStates())
            RestFromTicks();
        return;
    }
    const UBYTE state = mDriver->ReadSwitch();
    if (state == mState) {
        if (mDriver->ReportsNewStates())
            RestFromTicks();
        return;
    }
    mState = state;
    mMessage.mConnectionId = INVALID_CONNECTION_ID;
    mMessage.mDestination = INVALID_HANDLE;
    mMessage.mMethod = kStateParameter;
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(state, 0);
    InformOtherObjects(mMessage);
}

void cSwitchObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != kStateParameter) {
        DebugErrTrace(TRACE_HERE, "Method undefined at this level");
        return;
    }
    // A switch that has not been polled yet would otherwise hand out a state it never read.
    if (mFirstReadPending)
        ActionTick();
    mMessage.mConnectionId = connectionId;
    mMessage.mDestination = handle;
    mMessage.mMethod = destinationMethod;
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(mState, 0);
    SyscallSendMessage(mMessage);
}

void cSwitchObject::SetValue(UBYTE value)
{
    if (mDriver != nullptr)
        mDriver->WriteSwitch(value);
    mState = value;
}
