#pragma once

#include "QRVCommon/OptionCards/OptionCardDriverBase.h"

#include <memory>

class cPortBPlusAESXLRNetObject;

// The driver of an AES/XLR card in a port B slot. Its one bring-up transfer runs at
// registration; the card is then programmed from its object's values.
class cPortBPlusAesXlr : public cOptionCardDriverBase
{
public:
    cPortBPlusAesXlr(cUSBManager& manager, UBYTE slotControlAddress, UBYTE cardAddress);
    ~cPortBPlusAesXlr() override;

    bool USBSetup() override;
    void USBReturn() override;
    void CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE portIndex) override;
    cNetObject* GetNetObject() override;
    void SetRecallFilter(bool safe) override;

    cPortBPlusAESXLRNetObject* GetAESXLRNetObject() const { return mNetObject.get(); }
    UBYTE GetSetupState() const { return mSetupState; }
    UBYTE GetSlotControlAddress() const { return mSlotControlAddress; }

private:
    UBYTE mSlotControlAddress;
    UBYTE mSetupState = 0;
    std::unique_ptr<cPortBPlusAESXLRNetObject> mNetObject;
};
