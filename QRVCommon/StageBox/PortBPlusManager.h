#pragma once

#include "KVNet/Core/KVTypes.h"

#include <array>
#include <memory>
#include <vector>

class cNetObject;
class cNonVolatileStorageManager;
class cUSBManager;

// The rack's I/O port slots and the identifier of the card fitted in each. The editor has no
// card hardware: the identifiers are what it was told, and every slot asked for is kept.
class cPortBPlusManager
{
public:
    static constexpr UBYTE kNumberOfSlots = 3;
    static constexpr UBYTE kFirstAESCardID = 29;
    static constexpr UBYTE kLastAESCardID = 31;
    static constexpr int kNumberOfHardwareAddresses = 11;
    // Each slot's card object carries its input pairs' gains from parameter 1.
    static constexpr UWORD kNumberOfCardParameters = 4;
    static constexpr const char* kCardNameFormat = "Port B Plus AES Option Card, %02d";

    // Without a slot table every question is answered 0 with a trace.
    explicit cPortBPlusManager(bool hasSlotTable = true);
    // The rack's option card discovery, registered under its name, on the rack's USB manager.
    cPortBPlusManager(cUSBManager& usbManager, const std::array<UBYTE, kNumberOfHardwareAddresses>& hardwareAddresses,
                      const char* name);
    virtual ~cPortBPlusManager();

    cPortBPlusManager(const cPortBPlusManager&) = delete;
    cPortBPlusManager& operator=(const cPortBPlusManager&) = delete;

    // The objects of the three slots' cards, "Port B Plus AES Option Card, 01" to "03", which the
    // channel selectors link to; made once, later calls change nothing.
    void CreateNetObjects(cNonVolatileStorageManager& storage);
    bool HasNetObjects() const { return !mCardObjects.empty(); }

    // A slot beyond the last is refused with a trace.
    void SetRecallFilter(UBYTE slot, bool safe);
    bool GetRecallFilter(UBYTE slot) const;

    // Which high-speed links of the mix FPGA the fitted cards use.
    UBYTE GetMaskByte() const { return mMaskByte; }
    const std::array<UBYTE, kNumberOfHardwareAddresses>& GetHardwareAddresses() const { return mHardwareAddresses; }

    void SetCardID(UBYTE slot, UBYTE cardId);
    // The identifier of the card in the 0-based slot; 0 with "Invalid SlotNumber" for a slot
    // beyond the last or without a slot table.
    UBYTE GetCardID(UBYTE slot) const;

    const std::vector<UBYTE>& GetAskedSlots() const { return mAskedSlots; }

private:
    bool mHasSlotTable;
    UBYTE mCardIDs[kNumberOfSlots] = {};
    mutable std::vector<UBYTE> mAskedSlots;
    std::array<UBYTE, kNumberOfHardwareAddresses> mHardwareAddresses = {};
    std::unique_ptr<cNetObject> mNetObject;
    std::vector<std::unique_ptr<cNetObject>> mCardObjects;
    bool mRecallFilters[kNumberOfSlots] = {};
    UBYTE mMaskByte = 0;
};
