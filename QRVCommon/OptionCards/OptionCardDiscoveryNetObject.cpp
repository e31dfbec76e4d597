#include "QRVCommon/OptionCards/OptionCardDiscoveryNetObject.h"

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"

cOptionCardDiscoveryNetObject::cOptionCardDiscoveryNetObject(const char* name, UBYTE numberOfSlots,
                                                             UBYTE firstPortIndex, const UBYTE* cardIDs)
    : cNetObject(name, numberOfSlots, false, false)
    , mFirstPortIndex(firstPortIndex)
    , mCardIDs(cardIDs, cardIDs + numberOfSlots)
{
}

cOptionCardDiscoveryNetObject::~cOptionCardDiscoveryNetObject()
{
    Unregister();
}

// The ids are the unit's hardware: a write to them changes nothing.
void cOptionCardDiscoveryNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (IsOwnParameter(message.mMethod))
        return;
    cNetObject::EntrypointMessage(message);
}

void cOptionCardDiscoveryNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                    UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(GetCardID(UBYTE(sourceMethod - PARAMETER_BASE)), 0);
    SyscallSendMessage(mMessage);
}
