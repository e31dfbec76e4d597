#include "TouchScreen/Forms/East/EastSwitchIntermediate.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

cEastSwitchIntermediate::cEastSwitchIntermediate(const char* name)
    : cNetObject(name, 2, false, false)
{
}

cEastSwitchIntermediate::~cEastSwitchIntermediate()
{
    Unregister();
}

void cEastSwitchIntermediate::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kState:
        if (message.IsInPayload(0, 1)) {
            mState = message.GetDataBufferUBYTE(0) != 0;
            InformOtherObjects(message);
        }
        return;
    case kToggle:
        if (!message.IsInPayload(0, 1) || message.GetDataBufferUBYTE(0) == 0)
            return;
        mState = !mState;
        PrepareOwnParameterMessage(kState, 1);
        mMessage.SetDataBufferUBYTE(BoolToUBYTE(mState), 0);
        InformOtherObjects(mMessage);
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

void cEastSwitchIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (sourceMethod != kState) {
        DebugErrTrace(TRACE_HERE, "Method undefined at this level: %d", int(sourceMethod));
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(mState), 0);
    SyscallSendMessage(mMessage);
}
