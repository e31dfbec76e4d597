#include "QRVCommon/OptionCards/PortBPlusWaves3.h"

cPortBPlusWaves3::cPortBPlusWaves3(cUSBManager& manager, UBYTE slotControlAddress, UBYTE cardAddress)
    : cOptionCardDriverBase(manager, cardAddress)
    , mSlotControlAddress(slotControlAddress)
{
    AddDriver(kCardDriverOrder, 0);
    USBStart();
}

cPortBPlusWaves3::~cPortBPlusWaves3()
{
    RemoveDriver();
}

bool cPortBPlusWaves3::USBSetup()
{
    if (!mSetupPending)
        return false;
    const UBYTE payload[1] = {0x5F};
    WriteBusFrame(mSlotControlAddress, kSlotControlRegister, payload, 1);
    mSetupPending = false;
    return true;
}
