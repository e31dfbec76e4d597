#pragma once

#include "QRVCommon/OptionCards/OptionCardDriverBase.h"

#include <memory>

// Holds a card of the previous generation in a port B slot: it learns the card behind it,
// builds that card's driver and passes the card operations on to it.
class cPortBAdapter : public cOptionCardDriverBase
{
public:
    cPortBAdapter(cUSBManager& manager, UBYTE slotControlAddress, UBYTE cardAddress, UBYTE portIndex);
    ~cPortBAdapter() override;

    bool USBSetup() override;
    void USBReturn() override {}
    void SetupCard() override;
    void CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE portIndex) override;
    cNetObject* GetNetObject() override;
    void SetRecallFilter(bool safe) override;

    UBYTE GetCardID() const { return mCardID; }
    UBYTE GetSlotControlAddress() const { return mSlotControlAddress; }
    UBYTE GetPortIndex() const { return mPortIndex; }
    cOptionCardDriverBase* GetInnerDriver() const { return mInnerDriver.get(); }

private:
    UBYTE mSlotControlAddress;
    UBYTE mPortIndex;
    bool mSetupPending = true;
    UBYTE mCardID = 0;
    std::unique_ptr<cOptionCardDriverBase> mInnerDriver;
};
