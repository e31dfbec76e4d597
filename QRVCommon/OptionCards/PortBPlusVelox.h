#pragma once

#include "QRVCommon/OptionCards/CardMacAddress.h"
#include "QRVCommon/OptionCards/OptionCardDriverBase.h"
#include "QRVCommon/OptionCards/VeloxBase.h"

#include <memory>
#include <mutex>

class cPortBVeloxMACAddressNetObject;

// The driver of a Velox card in a port B slot: the card's bring-up, its MAC address in the card's
// EEPROM, the running poll of the link's registers and changes of its transmit format.
class cPortBPlusVelox : public cOptionCardDriverBase, public cVeloxBase
{
public:
    static constexpr UBYTE kPeriod = 25;
    static constexpr UBYTE kFirstPollStep = 8;
    static constexpr UBYTE kSecondPollStep = 9;

    cPortBPlusVelox(cUSBManager& manager, UBYTE slotControlAddress, UBYTE cardAddress, UBYTE portIndex,
                    const char* statusName);
    ~cPortBPlusVelox() override;

    bool USBSetup() override;
    void USBReturn() override;
    void CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE portIndex) override;
    cNetObject* GetNetObject() override;
    bool IsExternalSPITransactionAllowed() override;
    void ReceivedTxFormatChanged(eVeloxTxFormat format) override;

    void StoreMacAddress(const sCardMacAddress& address);
    sCardMacAddress GetMacAddress() const;
    // What brings the card up once its FPGA is loaded.
    void StartCard();
    UBYTE GetStep() const;
    eVeloxTxFormat GetCurrentTxFormat() const;
    eVeloxTxFormat GetRequestedTxFormat() const;
    bool IsTxFormatChangePending() const;
    bool IsMacStorePending() const;

private:
    void WriteSlotControl(UBYTE value);

    UBYTE mSlotControlAddress;
    UBYTE mPortIndex;
    mutable std::recursive_mutex mMutex;
    sCardMacAddress mMac;
    UBYTE mStep = 0;
    ULONG mCurrentTxFormat = 1;
    ULONG mRequestedTxFormat = 1;
    bool mTxFormatChangePending = false;
    bool mMacStorePending = false;
    std::unique_ptr<cPortBVeloxMACAddressNetObject> mMacObject;
};
