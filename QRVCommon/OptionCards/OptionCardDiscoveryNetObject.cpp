#include "QRVCommon/OptionCards/OptionCardDiscoveryNetObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"

cOptionCardDiscoveryNetObject::cOptionCardDiscoveryNetObject(const char* name, UBYTE numberOfSlots, UBYTE firstSlot,
                                                             const UBYTE* cardIDs)
    : cNetObject(name, 1, false, false)
    , mFirstSlot(firstSlot)
    , mCardIDs(cardIDs != nullptr ? std::vector<UBYTE>(cardIDs, cardIDs + numberOfSlots) : std::vector<UBYTE>())
{
}

cOptionCardDiscoveryNetObject::~cOptionCardDiscoveryNetObject()
{
    Unregister();
}

// The ids are the unit's hardware: a write to them changes nothing.
void cOptionCardDiscoveryNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == kCards) {
        DebugErrTrace(TRACE_HERE, "Option Card ID cannot be set");
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cOptionCardDiscoveryNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                    UWORD sourceMethod)
{
    if (sourceMethod != kCards) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(UWORD(1 + 2 * mCardIDs.size()));
    mMessage.SetDataBufferUBYTE(UBYTE(mCardIDs.size()), 0);
    for (size_t slot = 0; slot < mCardIDs.size(); ++slot) {
        mMessage.SetDataBufferUBYTE(UBYTE(mFirstSlot + slot), int(1 + 2 * slot));
        mMessage.SetDataBufferUBYTE(mCardIDs[slot], int(2 + 2 * slot));
    }
    SyscallSendMessage(mMessage);
}
