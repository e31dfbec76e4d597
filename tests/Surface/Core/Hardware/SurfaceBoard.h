#pragma once

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/USBManager.h"
#include "Surface/Core/Hardware/SwitchLEDUSBDriver.h"
#include "tests/support/KVNetTestSystem.h"

#include <memory>

// A surface type's layout without a processing board to ask, for the board tests.
class cTestSurfaceLayout : public cSurfaceHardwareDiscoveryBase
{
public:
    explicit cTestSurfaceLayout(eUnitType type) { SetUnitType(type); }
};

// The switch and LED board of one surface type, built as the surface builds it, on a USB manager
// without a device.
class cSurfaceBoard
{
public:
    explicit cSurfaceBoard(eUnitType type)
        : mLayout(type)
    {
        mBoard = std::make_unique<cSwitchLEDUSBDriver>(mLayout, mUSB,
                                                       IsNimoUnitType(type));
        mSystem.DeliverAll();
    }

    cNetObject* Object(const char* name) const { return gRegistryRouter->FindObjectByName(name); }

    // One registry tick handled by the running syscall thread, as the tick thread would post it.
    void TickOnSyscallThread()
    {
        cKVNetMessage message;
        message.mConnectionId = 0;
        message.mDestination = 0;
        message.mMethod = M_REG_TICK;
        message.mSource = 0xFFFF;
        SyscallSendMessage(message);
        mSystem.WaitUntilIdle();
    }

    cKVNetTestSystem mSystem;
    cTestSurfaceLayout mLayout;
    cUSBManager mUSB{"/dev/kv_processing"};
    std::unique_ptr<cSwitchLEDUSBDriver> mBoard;
};
