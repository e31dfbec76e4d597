#include "QRVCommon/OptionCards/VeloxDriver.h"

cVeloxDriver::cVeloxDriver(cUSBManager& manager, UBYTE usbAddress, uint64_t macAddress, const char* statusName)
    : cUSBDriverBase(manager)
    , cVeloxBase(statusName, 0)
    , mUSBAddress(usbAddress)
    , mMacAddress(macAddress)
{
    AddDriver(kOrder, kPeriod);
    USBStart();
}

cVeloxDriver::~cVeloxDriver()
{
    RemoveDriver();
}
