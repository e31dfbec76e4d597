#include "QRVCommon/USBDriverBase.h"

#include "QRVCommon/USBManager.h"

cUSBDriverBase::cUSBDriverBase(cUSBManager& manager)
    : mManager(manager)
{
}

cUSBDriverBase::~cUSBDriverBase() = default;

void cUSBDriverBase::AddDriver(UBYTE orderKey, UBYTE kickPeriod)
{
    mManager.AddDriver(this, orderKey, kickPeriod);
}

void cUSBDriverBase::RemoveDriver()
{
    mManager.RemoveDriver(this);
}

void cUSBDriverBase::USBStart()
{
    mManager.USBStart();
}
