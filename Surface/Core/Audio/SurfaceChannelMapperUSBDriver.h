#pragma once

#include "QRVCommon/USBDriverBase.h"

#include <array>
#include <memory>

class cNonVolatileStorageManager;
class cQSnakeStatusManager;
class cSurfaceChannelMapper;

// The USB driver of the surface FPGA's router: owns the router model and, when given a turn,
// takes what changed. The editor has no such device, so the writes do nothing.
class cSurfaceChannelMapperUSBDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kOrderKey = 32;

    cSurfaceChannelMapperUSBDriver(cUSBManager& usbManager, cNonVolatileStorageManager& storage,
                                   cQSnakeStatusManager* qsnakeStatusManager,
                                   const std::array<cQSnakeStatusManager*, 2>& portBStatusManagers);
    ~cSurfaceChannelMapperUSBDriver() override;

    bool USBSetup() override;
    void USBReturn() override {}

    void UpdateSequenceRAM() {}
    void WriteCoeffRAM(UWORD) {}
    void WriteChannelMap(UWORD) {}

    cSurfaceChannelMapper& GetChannelMapper() const { return *mMapper; }
    bool IsFirstSetup() const { return mFirstSetup; }

private:
    std::unique_ptr<cSurfaceChannelMapper> mMapper;
    bool mFirstSetup = true;
};
