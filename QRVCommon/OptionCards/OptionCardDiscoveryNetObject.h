#pragma once

#include "KVNet/Core/NetObject.h"

#include <vector>

// Tells other units which option cards sit in a run of a unit's slots. Its one parameter, 0x1000,
// is only ever sent: UBYTE number of slots, then per slot its number (the first slot's number
// plus its index) and its card id.
class cOptionCardDiscoveryNetObject : public cNetObject
{
public:
    static constexpr UWORD kCards = PARAMETER_BASE + 0;

    cOptionCardDiscoveryNetObject(const char* name, UBYTE numberOfSlots, UBYTE firstSlot, const UBYTE* cardIDs);
    ~cOptionCardDiscoveryNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UBYTE GetFirstPortIndex() const { return mFirstSlot; }
    // The id of the slot, 0 beyond the last.
    UBYTE GetCardID(UBYTE slot) const { return slot < mCardIDs.size() ? mCardIDs[slot] : UBYTE(0); }

private:
    UBYTE mFirstSlot;
    std::vector<UBYTE> mCardIDs;
};
