#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/USBDriverBase.h"

#include <array>
#include <memory>

class cNetObject;
class cNonVolatileStorageManager;
class cOptionCardDiscoveryNetObject;
class cOptionCardDriverBase;
class cUSBManager;

namespace PortBPlusManagerDetail {
// A manager built without a unit's USB manager (a channel mapper's own tests) gets one of its
// own, made before the driver base that needs it.
struct sOwnUSBManager
{
    std::unique_ptr<cUSBManager> mOwnUSBManager;
};
} // namespace PortBPlusManagerDetail

// The option-card slots of one unit: the three I/O ports of a rack or the two of a surface. It
// learns which card sits in each slot (offline, from the setup's card list), builds the card's
// driver, enables the slot's outputs, answers the card id of a slot, passes object creation and
// recall filters on to the drivers and publishes the fitted cards through the discovery object.
class cPortBPlusManager : private PortBPlusManagerDetail::sOwnUSBManager, public cUSBDriverBase
{
public:
    static constexpr UBYTE kMaximumSlots = 3;
    static constexpr UBYTE kNumberOfSlots = 3;
    // An AES/XLR card is ids 28 to 31; from 29 on the id tells how many input pairs the
    // channel selectors may patch (29 one, 30 two, 31 three).
    static constexpr UBYTE kFirstAESXLRCardID = 28;
    static constexpr UBYTE kFirstAESCardID = 29;
    static constexpr UBYTE kLastAESCardID = 31;
    static constexpr UBYTE kAdapterCardID = 24;
    static constexpr UBYTE kLinxCardID = 27;
    static constexpr UBYTE kEmptySlotCardID = 63;
    static constexpr UBYTE kFreshOutputEnable = 0x70;
    static constexpr int kNumberOfHardwareAddresses = 11;

    // Without a slot table every question is answered 0 with a trace; with one every slot is
    // empty until SetCardID names its card.
    explicit cPortBPlusManager(bool hasSlotTable = true);
    // A unit's slots: the number of slots, the first slot's port index, two spare bytes, each
    // slot's control and card addresses, the reset pin and the discovery object's name.
    cPortBPlusManager(cUSBManager& usbManager, UBYTE numberOfSlots, UBYTE firstPortIndex, UBYTE spareAddress,
                      UBYTE furtherPin, UBYTE slotControl0, UBYTE cardAddress0, UBYTE slotControl1,
                      UBYTE cardAddress1, UBYTE slotControl2, UBYTE cardAddress2, UBYTE resetPin,
                      const char* discoveryName);
    // The same with the eleven bytes in that order.
    cPortBPlusManager(cUSBManager& usbManager, const std::array<UBYTE, kNumberOfHardwareAddresses>& hardwareAddresses,
                      const char* discoveryName);
    ~cPortBPlusManager() override;

    // The manager starts no transfer of its own.
    bool USBSetup() override { return false; }
    void USBReturn() override {}

    // Each fitted card's objects, named after the slot's port.
    void CreateNetObjects(cNonVolatileStorageManager& storage);
    void SetRecallFilter(UBYTE slot, bool safe);

    // The slot status byte, which the high-speed link status driver takes as its mask.
    UBYTE GetMaskByte() const { return mStatusByte; }
    UBYTE GetOutputEnable() const { return mOutputEnable; }
    UBYTE GetNumberOfSlots() const { return mNumberOfSlots; }
    UBYTE GetFirstPortIndex() const { return mFirstPortIndex; }
    // Kept as the unit gives them; nothing in this design addresses them.
    UBYTE GetSpareAddress() const { return mSpareAddress; }
    UBYTE GetFurtherPin() const { return mFurtherPin; }

    // Names a slot's card without building its driver.
    void SetCardID(UBYTE slot, UBYTE cardId);
    // The id of the card in the 0-based slot (24 for an adapter, whatever sits behind it); 0 with
    // "Invalid SlotNumber" for a slot beyond the last or without a slot table.
    UBYTE GetCardID(UBYTE slot) const;
    bool GetLinxRedundantMode(UBYTE slot) const;
    bool IsSPITransactionAllowed(UBYTE slot) const;
    // The slot's driver, null for an empty slot or one beyond the last.
    cOptionCardDriverBase* GetDriver(UBYTE slot) const;
    const cOptionCardDiscoveryNetObject* GetDiscoveryNetObject() const { return mDiscovery.get(); }

private:
    void ReadCardIDs();
    void BuildDriver(UBYTE slot);
    void EnableOutputs(UBYTE slot);

    bool mHasSlotTable;
    // Only a unit's slots join its USB manager's walk, and only they leave it.
    bool mInUSBWalk = false;
    UBYTE mNumberOfSlots = kNumberOfSlots;
    UBYTE mFirstPortIndex = 0;
    UBYTE mSpareAddress = 0;
    UBYTE mFurtherPin = 0;
    UBYTE mSlotControlAddresses[kMaximumSlots] = {};
    UBYTE mCardAddresses[kMaximumSlots] = {};
    UBYTE mResetPin = 0;
    UBYTE mStatusByte = 0;
    UBYTE mOutputEnable = kFreshOutputEnable;
    bool mOutputEnablePending = false;
    UBYTE mCardIDs[kMaximumSlots] = {};
    std::unique_ptr<cOptionCardDriverBase> mDrivers[kMaximumSlots];
    std::unique_ptr<cOptionCardDiscoveryNetObject> mDiscovery;
};
