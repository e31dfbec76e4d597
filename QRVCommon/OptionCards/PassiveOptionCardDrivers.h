#pragma once

#include "QRVCommon/OptionCards/OptionCardDriverBase.h"

// Cards that need nothing of the bus: they never join the USB manager's walk, own no object and
// keep no state beyond their address.
class cPassiveOptionCardDriver : public cOptionCardDriverBase
{
public:
    cPassiveOptionCardDriver(cUSBManager& manager, UBYTE usbAddress)
        : cOptionCardDriverBase(manager, usbAddress)
    {
    }
    bool USBSetup() override { return false; }
    void USBReturn() override {}
};

class cDanteOptionCardDriver : public cPassiveOptionCardDriver
{
public:
    using cPassiveOptionCardDriver::cPassiveOptionCardDriver;
};

class cEthersoundOptionCardDriver : public cPassiveOptionCardDriver
{
public:
    using cPassiveOptionCardDriver::cPassiveOptionCardDriver;
};

class cWavesOptionCardDriver : public cPassiveOptionCardDriver
{
public:
    using cPassiveOptionCardDriver::cPassiveOptionCardDriver;
};
