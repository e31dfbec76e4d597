#include "QRVCommon/StageBox/PortBPlusManager.h"

#include "KVNet/Core/DebugTrace.h"

cPortBPlusManager::cPortBPlusManager(bool hasSlotTable)
    : mHasSlotTable(hasSlotTable)
{
}

cPortBPlusManager::~cPortBPlusManager() = default;

void cPortBPlusManager::SetCardID(UBYTE slot, UBYTE cardId)
{
    if (slot >= kNumberOfSlots) {
        DebugErrTrace(TRACE_HERE, "Invalid SlotNumber");
        return;
    }
    mCardIDs[slot] = cardId;
}

UBYTE cPortBPlusManager::GetCardID(UBYTE slot) const
{
    mAskedSlots.push_back(slot);
    if (!mHasSlotTable || slot >= kNumberOfSlots) {
        DebugErrTrace(TRACE_HERE, "Invalid SlotNumber");
        return 0;
    }
    return mCardIDs[slot];
}
