#pragma once

#include "QRVCommon/OptionCards/OptionCardDriverBase.h"

// The driver of a Waves 3 card in a port B slot: the card needs only its slot's control
// register set, once.
class cPortBPlusWaves3 : public cOptionCardDriverBase
{
public:
    cPortBPlusWaves3(cUSBManager& manager, UBYTE slotControlAddress, UBYTE cardAddress);
    ~cPortBPlusWaves3() override;

    bool USBSetup() override;
    void USBReturn() override {}

private:
    UBYTE mSlotControlAddress;
    bool mSetupPending = true;
};
