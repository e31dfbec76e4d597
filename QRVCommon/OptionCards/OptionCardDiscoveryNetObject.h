#pragma once

#include "KVNet/Core/NetObject.h"

#include <vector>

// Tells the surface and the UI which card sits in each of a unit's option-card slots: one
// parameter per slot, 0x1000 for the first, holding the card id.
class cOptionCardDiscoveryNetObject : public cNetObject
{
public:
    cOptionCardDiscoveryNetObject(const char* name, UBYTE numberOfSlots, UBYTE firstPortIndex, const UBYTE* cardIDs);
    ~cOptionCardDiscoveryNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UBYTE GetFirstPortIndex() const { return mFirstPortIndex; }
    // The id of the slot, 0 beyond the last.
    UBYTE GetCardID(UBYTE slot) const { return slot < mCardIDs.size() ? mCardIDs[slot] : UBYTE(0); }

private:
    UBYTE mFirstPortIndex;
    std::vector<UBYTE> mCardIDs;
};
