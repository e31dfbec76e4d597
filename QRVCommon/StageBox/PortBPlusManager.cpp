#include "QRVCommon/StageBox/PortBPlusManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/OptionCards/OptionCardDiscoveryNetObject.h"
#include "QRVCommon/OptionCards/OptionCardSettings.h"
#include "QRVCommon/OptionCards/PortBAdapter.h"
#include "QRVCommon/OptionCards/PortBPlusAesXlr.h"
#include "QRVCommon/OptionCards/PortBPlusLinx.h"
#include "QRVCommon/OptionCards/PortBPlusMADIMk2Driver.h"
#include "QRVCommon/OptionCards/PortBPlusVelox.h"
#include "QRVCommon/OptionCards/PortBPlusWaves3.h"
#include "QRVCommon/USBManager.h"

#include <cstdio>
#include <vector>

namespace {

constexpr UBYTE kPortBManagerOrder = 21;
constexpr UBYTE kFirstAdapterCardID = 2;
constexpr UBYTE kLastAdapterCardID = 15;
constexpr UBYTE kWaves3CardID = 18;

} // namespace

cPortBPlusManager::cPortBPlusManager(bool hasSlotTable)
    : sOwnUSBManager{std::make_unique<cUSBManager>()}
    , cUSBDriverBase(*mOwnUSBManager)
    , mHasSlotTable(hasSlotTable)
{
}

cPortBPlusManager::cPortBPlusManager(cUSBManager& usbManager, UBYTE numberOfSlots, UBYTE firstPortIndex,
                                     UBYTE spareAddress, UBYTE furtherPin, UBYTE slotControl0, UBYTE cardAddress0,
                                     UBYTE slotControl1, UBYTE cardAddress1, UBYTE slotControl2, UBYTE cardAddress2,
                                     UBYTE resetPin, const char* discoveryName)
    : cUSBDriverBase(usbManager)
    , mHasSlotTable(true)
    , mNumberOfSlots(numberOfSlots <= kMaximumSlots ? numberOfSlots : kMaximumSlots)
    , mFirstPortIndex(firstPortIndex)
    , mSpareAddress(spareAddress)
    , mFurtherPin(furtherPin)
    , mSlotControlAddresses{slotControl0, slotControl1, slotControl2}
    , mCardAddresses{cardAddress0, cardAddress1, cardAddress2}
    , mResetPin(resetPin)
{
    if (numberOfSlots > kMaximumSlots)
        DebugErrTrace(TRACE_HERE, "%d option card slots asked for, %d kept", int(numberOfSlots), int(kMaximumSlots));
    usbManager.USBSetPortPin(mResetPin, false);
    AddDriver(kPortBManagerOrder, 0);
    mInUSBWalk = true;
    USBStart();
    ReadCardIDs();
    for (UBYTE slot = 0; slot < mNumberOfSlots; ++slot)
        BuildDriver(slot);
    usbManager.USBSetPortPin(mResetPin, true);

    UBYTE published[kMaximumSlots] = {};
    for (UBYTE slot = 0; slot < mNumberOfSlots; ++slot) {
        published[slot] = mCardIDs[slot];
        if (mCardIDs[slot] == kAdapterCardID && mDrivers[slot])
            published[slot] = static_cast<cPortBAdapter*>(mDrivers[slot].get())->GetCardID();
    }
    mDiscovery = std::make_unique<cOptionCardDiscoveryNetObject>(discoveryName, mNumberOfSlots, mFirstPortIndex,
                                                                 published);
}

cPortBPlusManager::cPortBPlusManager(cUSBManager& usbManager,
                                     const std::array<UBYTE, kNumberOfHardwareAddresses>& hardwareAddresses,
                                     const char* discoveryName)
    : cPortBPlusManager(usbManager, hardwareAddresses[0], hardwareAddresses[1], hardwareAddresses[2],
                        hardwareAddresses[3], hardwareAddresses[4], hardwareAddresses[5], hardwareAddresses[6],
                        hardwareAddresses[7], hardwareAddresses[8], hardwareAddresses[9], hardwareAddresses[10],
                        discoveryName)
{
}

cPortBPlusManager::~cPortBPlusManager()
{
    for (auto& driver : mDrivers)
        driver.reset();
    mDiscovery.reset();
    if (mInUSBWalk)
        RemoveDriver();
}

void cPortBPlusManager::ReadCardIDs()
{
    const std::vector<UBYTE> ids =
        OptionCardSettings::ReadCardIDs(mFirstPortIndex == 0 ? OptionCardSettings::kRackKey
                                                             : OptionCardSettings::kSurfaceKey);
    for (size_t slot = 0; slot < mNumberOfSlots && slot < ids.size(); ++slot) {
        const UBYTE id = ids[slot];
        mCardIDs[slot] = id >= kFirstAdapterCardID && id <= kLastAdapterCardID ? kAdapterCardID : id;
    }
}

void cPortBPlusManager::EnableOutputs(UBYTE slot)
{
    if (slot >= kMaximumSlots) {
        DebugErrTrace(TRACE_HERE, "Invalid SlotNumber = %d", int(slot));
        return;
    }
    mOutputEnable = UBYTE(mOutputEnable & ~(0x10 << slot));
    mOutputEnablePending = true;
}

void cPortBPlusManager::BuildDriver(UBYTE slot)
{
    cUSBManager& usb = GetUSBManager();
    const UBYTE id = mCardIDs[slot];
    const UBYTE control = mSlotControlAddresses[slot];
    const UBYTE address = mCardAddresses[slot];
    const UBYTE portIndex = UBYTE(slot + mFirstPortIndex);
    std::unique_ptr<cOptionCardDriverBase> driver;
    switch (id) {
    case kAdapterCardID:
        driver = std::make_unique<cPortBAdapter>(usb, control, address, portIndex);
        break;
    case 17:
    case 25: {
        char statusName[48];
        std::snprintf(statusName, sizeof(statusName), "Port B Velox Status - Port %d", portIndex + 1);
        driver = std::make_unique<cPortBPlusVelox>(usb, control, address, portIndex, statusName);
        break;
    }
    case 26: {
        char statusName[48];
        std::snprintf(statusName, sizeof(statusName), "Port B MADI Mk2 Status - Port %d", portIndex + 1);
        driver = std::make_unique<cPortBPlusMADIMk2Driver>(usb, control, address, portIndex, statusName);
        break;
    }
    case kWaves3CardID:
        driver = std::make_unique<cPortBPlusWaves3>(usb, control, address);
        break;
    case kLinxCardID:
        driver = std::make_unique<cPortBPlusLinx>(usb, control, address);
        break;
    case 28:
    case 29:
    case 30:
    case 31:
        driver = std::make_unique<cPortBPlusAesXlr>(usb, control, address);
        break;
    case kEmptySlotCardID:
        return;
    default:
        if (usb.IsDeviceOpen())
            DebugErrTrace(TRACE_HERE, "Invalid mOptionCardId = 0x%X", unsigned(id));
        return;
    }
    mDrivers[slot] = std::move(driver);
    EnableOutputs(slot);
    USBStart();
    mDrivers[slot]->SetupCard();
}

void cPortBPlusManager::CreateNetObjects(cNonVolatileStorageManager& storage)
{
    for (UBYTE slot = 0; slot < mNumberOfSlots; ++slot)
        if (mDrivers[slot])
            mDrivers[slot]->CreateNetObjects(storage, UBYTE(slot + mFirstPortIndex));
}

void cPortBPlusManager::SetRecallFilter(UBYTE slot, bool safe)
{
    if (slot >= mNumberOfSlots) {
        DebugErrTrace(TRACE_HERE, "Invalid SlotNumber = %d", int(slot));
        return;
    }
    if (mDrivers[slot])
        mDrivers[slot]->SetRecallFilter(safe);
}

void cPortBPlusManager::SetCardID(UBYTE slot, UBYTE cardId)
{
    if (slot >= mNumberOfSlots) {
        DebugErrTrace(TRACE_HERE, "Invalid SlotNumber = %d", int(slot));
        return;
    }
    mCardIDs[slot] = cardId;
}

UBYTE cPortBPlusManager::GetCardID(UBYTE slot) const
{
    if (!mHasSlotTable || slot >= mNumberOfSlots) {
        DebugErrTrace(TRACE_HERE, "Invalid SlotNumber");
        return 0;
    }
    return mCardIDs[slot];
}

cOptionCardDriverBase* cPortBPlusManager::GetDriver(UBYTE slot) const
{
    return slot < mNumberOfSlots ? mDrivers[slot].get() : nullptr;
}

bool cPortBPlusManager::GetLinxRedundantMode(UBYTE slot) const
{
    if (slot >= mNumberOfSlots || mCardIDs[slot] != kLinxCardID || !mDrivers[slot])
        return false;
    return static_cast<const cPortBPlusLinx*>(mDrivers[slot].get())->GetEnableRedundant();
}

bool cPortBPlusManager::IsSPITransactionAllowed(UBYTE slot) const
{
    return slot < mNumberOfSlots && mDrivers[slot] && mDrivers[slot]->IsExternalSPITransactionAllowed();
}
