#pragma once

#include "KVNet/Core/KVTypes.h"

#include <vector>

// The rack's I/O port slots and the identifier of the card fitted in each. The editor has no
// card hardware: the identifiers are what it was told, and every slot asked for is kept.
class cPortBPlusManager
{
public:
    static constexpr UBYTE kNumberOfSlots = 3;
    static constexpr UBYTE kFirstAESCardID = 29;
    static constexpr UBYTE kLastAESCardID = 31;

    // Without a slot table every question is answered 0 with a trace.
    explicit cPortBPlusManager(bool hasSlotTable = true);
    virtual ~cPortBPlusManager();

    void SetCardID(UBYTE slot, UBYTE cardId);
    // The identifier of the card in the 0-based slot; 0 with "Invalid SlotNumber" for a slot
    // beyond the last or without a slot table.
    UBYTE GetCardID(UBYTE slot) const;

    const std::vector<UBYTE>& GetAskedSlots() const { return mAskedSlots; }

private:
    bool mHasSlotTable;
    UBYTE mCardIDs[kNumberOfSlots] = {};
    mutable std::vector<UBYTE> mAskedSlots;
};
