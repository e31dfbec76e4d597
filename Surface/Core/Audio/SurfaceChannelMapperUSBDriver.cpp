#include "Surface/Core/Audio/SurfaceChannelMapperUSBDriver.h"

#include "Surface/Core/Audio/SurfaceChannelMapper.h"

cSurfaceChannelMapperUSBDriver::cSurfaceChannelMapperUSBDriver(
    cUSBManager& usbManager, cNonVolatileStorageManager& storage, cQSnakeStatusManager* qsnakeStatusManager,
    const std::array<cQSnakeStatusManager*, 2>& portBStatusManagers)
    : cUSBDriverBase(usbManager)
    , mMapper(std::make_unique<cSurfaceChannelMapper>(storage, qsnakeStatusManager, portBStatusManagers))
{
    AddDriver(kOrderKey, 0);
    mFirstSetup = true;
    USBStart();
}

cSurfaceChannelMapperUSBDriver::~cSurfaceChannelMapperUSBDriver()
{
    mMapper.reset();
    RemoveDriver();
}

bool cSurfaceChannelMapperUSBDriver::USBSetup()
{
    mFirstSetup = false;
    mMapper->ClearChangedFlags();
    return false;
}
