#include "KVNet/Core/LEDObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"

cLEDBaseDriver::cLEDBaseDriver(const char* name)
{
    SetAudioObject(new cLEDObject(name, this));
}

cLEDBaseDriver::~cLEDBaseDriver()
{
    DestroyAudioObject();
}

cLEDObject::cLEDObject(const char* name, cLEDBaseDriver* driver)
    : cNetObject(name, kNumberOfParameters, false, false)
    , mState(0)
    , mDriver(driver)
{
    MarkWholeValueParameter(kStateParameter);
}

cLEDObject::~cLEDObject()
{
    Unregister();
}

void cLEDObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != kStateParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    const UBYTE state = message.GetDataBufferUBYTE(0);
    if (state != mState) {
        InformOtherObjects(message);
        mState = state;
    }
    if (mDriver != nullptr)
        mDriver->WriteLed(state);
}

void cLEDObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != kStateParameter) {
        DebugErrTrace(TRACE_HERE, "Method undefined at this level");
        return;
    }
    mMessage.mConnectionId = connectionId;
    mMessage.mDestination = handle;
    mMessage.mMethod = destinationMethod;
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(mState, 0);
    SyscallSendMessage(mMessage);
}
