#pragma once

#include "QRVCommon/OptionCards/MacCardDriverBase.h"
#include "QRVCommon/OptionCards/VeloxBase.h"

#include <memory>

class cPortBVeloxMACAddressNetObject;

// The driver of a Velox card in a port B slot: the card's bring-up, its MAC address in the card's
// EEPROM, the running poll of the link's registers and changes of its transmit format.
class cPortBPlusVelox : public cMacCardDriverBase, public cVeloxBase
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

    // The store waits for the running poll.
    void StoreMacAddress(const sCardMacAddress& address) { MarkMacForStore(address); }
    eVeloxTxFormat GetCurrentTxFormat() const;
    eVeloxTxFormat GetRequestedTxFormat() const;
    bool IsTxFormatChangePending() const;

private:
    void WriteSlotControl(UBYTE value);

    UBYTE mSlotControlAddress;
    UBYTE mPortIndex;
    ULONG mCurrentTxFormat = 1;
    ULONG mRequestedTxFormat = 1;
    bool mTxFormatChangePending = false;
    std::unique_ptr<cPortBVeloxMACAddressNetObject> mMacObject;
};
