#include "QRVCommon/StageBox/PortBPlusManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/NetObject.h"

#include <cstdio>

namespace {

class cOptionCardNetObject : public cNetObject
{
public:
    cOptionCardNetObject(const char* name, UWORD numberOfParameters)
        : cNetObject(name, numberOfParameters, false, false)
    {
    }
    ~cOptionCardNetObject() override { Unregister(); }
};

} // namespace

cPortBPlusManager::cPortBPlusManager(bool hasSlotTable)
    : mHasSlotTable(hasSlotTable)
{
}

cPortBPlusManager::cPortBPlusManager(cUSBManager&, const std::array<UBYTE, kNumberOfHardwareAddresses>& hardwareAddresses,
                                     const char* name)
    : mHasSlotTable(true)
    , mHardwareAddresses(hardwareAddresses)
    , mNetObject(std::make_unique<cOptionCardNetObject>(name, 1))
{
}

// The card objects go first, in reverse, as they were made after the manager's own.
cPortBPlusManager::~cPortBPlusManager()
{
    while (!mCardObjects.empty())
        mCardObjects.pop_back();
}

void cPortBPlusManager::CreateNetObjects(cNonVolatileStorageManager&)
{
    if (!mCardObjects.empty())
        return;
    for (UBYTE slot = 0; slot < kNumberOfSlots; ++slot) {
        char name[64];
        std::snprintf(name, sizeof(name), kCardNameFormat, slot + 1);
        mCardObjects.push_back(std::make_unique<cOptionCardNetObject>(name, kNumberOfCardParameters));
    }
}

void cPortBPlusManager::SetRecallFilter(UBYTE slot, bool safe)
{
    if (slot >= kNumberOfSlots) {
        DebugErrTrace(TRACE_HERE, "Invalid SlotNumber");
        return;
    }
    mRecallFilters[slot] = safe;
}

bool cPortBPlusManager::GetRecallFilter(UBYTE slot) const
{
    return slot < kNumberOfSlots && mRecallFilters[slot];
}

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
