#include "StageBox/Core/Hardware/IOChannelNetObject.h"

#include "KVNet/Core/Syscall.h"

cIOChannelNetObject::cIOChannelNetObject(const char* name, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, false, false)
    , mValues(numberOfParameters, 0)
    , mLengths(numberOfParameters, 2)
{
}

cIOChannelNetObject::~cIOChannelNetObject()
{
    Unregister();
}

void cIOChannelNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsOwnParameter(message.mMethod)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const UWORD parameter = UWORD(message.mMethod - PARAMETER_BASE);
    if (message.GetLength() == 1 || message.GetLength() == 2) {
        mLengths[parameter] = UBYTE(message.GetLength());
        mValues[parameter] = message.GetLength() == 1 ? message.GetDataBufferUBYTE(0) : message.GetDataBufferUWORD(0);
    }
    InformOtherObjects(message);
}

void cIOChannelNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod))
        return;
    AddressMessageTo(connectionId, handle, destinationMethod);
    const UWORD parameter = UWORD(sourceMethod - PARAMETER_BASE);
    mMessage.SetLength(mLengths[parameter]);
    if (mLengths[parameter] == 1)
        mMessage.SetDataBufferUBYTE(UBYTE(mValues[parameter]), 0);
    else
        mMessage.SetDataBufferUWORD(mValues[parameter], 0);
    SyscallSendMessage(mMessage);
}
