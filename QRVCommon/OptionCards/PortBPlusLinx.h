#pragma once

#include "QRVCommon/OptionCards/CardMacAddress.h"
#include "QRVCommon/OptionCards/OptionCardDriverBase.h"

#include <memory>
#include <mutex>

class cPortBPlusLinxNetObject;

// The driver of a Linx link card in a port B slot: it keeps the card's MAC address (in the
// card's serial EEPROM) and its dual-redundancy setting. The expander link may run its own
// transfers through the card only while the driver rests with no store pending.
class cPortBPlusLinx : public cOptionCardDriverBase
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
    sCardMacAddress GetMacAddress() const;
    bool IsMacStorePending() const;
    UBYTE GetSetupStep() const;
    // What brings a card up once its link FPGA is loaded: the address is read, then the driver
    // rests.
    void StartCard();

private:
    UBYTE mSlotControlAddress;
    // The net object's setters run on the syscall thread, the steps in the USB walk.
    mutable std::recursive_mutex mMutex;
    sCardMacAddress mMac;
    UBYTE mStep = 0;
    bool mRedundant = true;
    bool mRedundancyChanged = true;
    bool mMacStorePending = false;
    std::unique_ptr<cPortBPlusLinxNetObject> mNetObject;
};
