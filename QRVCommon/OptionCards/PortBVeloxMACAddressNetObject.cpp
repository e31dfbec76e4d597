#include "QRVCommon/OptionCards/PortBVeloxMACAddressNetObject.h"

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/OptionCards/PortBPlusVelox.h"

cPortBVeloxMACAddressNetObject::cPortBVeloxMACAddressNetObject(const char* name, cPortBPlusVelox& driver)
    : cNetObject(name, 1, false, false)
    , mDriver(driver)
{
}

cPortBVeloxMACAddressNetObject::~cPortBVeloxMACAddressNetObject()
{
    Unregister();
}

void cPortBVeloxMACAddressNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != PARAMETER_BASE) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 6))
        return;
    uint64_t value = 0;
    for (int n = 5; n >= 0; --n)
        value = value << 8 | message.GetDataBufferUBYTE(n);
    mDriver.StoreMacAddress(sCardMacAddress::FromValue(value));
}

void cPortBVeloxMACAddressNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                     UWORD sourceMethod)
{
    if (sourceMethod != PARAMETER_BASE) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const sCardMacAddress mac = mDriver.GetMacAddress();
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(6);
    mMessage.SetDataBufferBytes(mac.mCardBytes.data(), 6, 0);
    SyscallSendMessage(mMessage);
}
