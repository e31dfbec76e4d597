#include "QRVCommon/ZerodBInput.h"

#include "KVNet/Core/Syscall.h"

namespace {

struct sConstant
{
    UWORD mValue;
    UWORD mLength;
};

constexpr sConstant kConstants[cZerodBInput::kNumberOfParameters] = {
    {0x9400, 2}, {0, 1}, {1, 1}, {0x8000, 2}, {0, 2},
};

} // namespace

cZerodBInput::cZerodBInput(const char* name)
    : cNetObject(name, kNumberOfParameters, false, false)
{
}

cZerodBInput::~cZerodBInput()
{
    Unregister();
}

bool cZerodBInput::WriteConstant(UWORD method, cKVNetMessage& message) const
{
    if (!IsOwnParameter(method))
        return false;
    const sConstant& constant = kConstants[method - PARAMETER_BASE];
    message.SetLength(constant.mLength);
    if (constant.mLength == 1)
        message.SetDataBufferUBYTE(UBYTE(constant.mValue), 0);
    else
        message.SetDataBufferUWORD(constant.mValue, 0);
    return true;
}

void cZerodBInput::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsOwnParameter(message.mMethod)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const sConstant& constant = kConstants[message.mMethod - PARAMETER_BASE];
    const bool equal = message.GetLength() == constant.mLength
        && (constant.mLength == 1 ? message.GetDataBufferUBYTE(0) == constant.mValue
                                  : message.GetDataBufferUWORD(0) == constant.mValue);
    if (equal)
        return;
    // The received message, so the object that sent the other value keeps it.
    cKVNetMessage fixed = message;
    WriteConstant(message.mMethod, fixed);
    InformOtherObjects(fixed);
}

void cZerodBInput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    WriteConstant(sourceMethod, mMessage);
    SyscallSendMessage(mMessage);
}
