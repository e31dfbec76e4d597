#pragma once

#include "QRVCommon/OptionCards/MacCardDriverBase.h"

#include <memory>

class cPortBPlusLinxNetObject;

// The driver of a Linx link card in a port B slot: it keeps the card's MAC address (in the
// card's serial EEPROM) and its dual-redundancy setting. The expander link may run its own
// transfers through the card only while the driver rests with no store pending.
class cPortBPlusLinx : public cMacCardDriverBase
{
public:
    static constexpr UBYTE kRestingStep = 12;

    cPortBPlusLinx(cUSBManager& manager, UBYTE slotControlAddress, UBYTE cardAddress);
    ~cPortBPlusLinx() override;

    bool USBSetup() override;
    void USBReturn() override;
    void CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE portIndex) override;
    cNetObject* GetNetObject() override;
    void SetRecallFilter(bool safe) override;
    bool IsExternalSPITransactionAllowed() override;

    void SetEnableRedundant(bool enable);
    bool GetEnableRedundant() const;
    bool IsRedundancyChanged() const;
    void StoreMacAddress(const sCardMacAddress& address);
    // Once started the address is read, then the driver rests.
    UBYTE GetSetupStep() const { return GetStep(); }
    UBYTE GetSlotControlAddress() const { return mSlotControlAddress; }

private:
    UBYTE mSlotControlAddress;
    bool mRedundant = true;
    bool mRedundancyChanged = true;
    std::unique_ptr<cPortBPlusLinxNetObject> mNetObject;
};
