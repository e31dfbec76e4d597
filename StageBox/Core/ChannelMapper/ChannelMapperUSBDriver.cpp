#include "StageBox/Core/ChannelMapper/ChannelMapperUSBDriver.h"

#include "StageBox/Core/ChannelMapper/ChannelMapper.h"

cChannelMapperUSBDriver::cChannelMapperUSBDriver(cUSBManager& usbManager, cNonVolatileStorageManager& storage,
                                                 cChannelMapperListener* audioCore,
                                                 cQSnakeStatusManager* qsnakeStatusManager,
                                                 const std::array<cQSnakeStatusManager*, 3>& portBStatusManagers,
                                                 const cStageBoxSceneSafesOrRecallFilter& updateFilter)
    : cUSBDriverBase(usbManager)
    , mChannelMapper(std::make_unique<cChannelMapper>(storage, audioCore, qsnakeStatusManager, portBStatusManagers,
                                                      updateFilter))
{
    AddDriver(kOrderKey, 0);
    mFirstPoll = true;
    USBStart();
}

cChannelMapperUSBDriver::~cChannelMapperUSBDriver()
{
    mChannelMapper.reset();
    RemoveDriver();
}

bool cChannelMapperUSBDriver::USBSetup()
{
    mFirstPoll = false;
    mChannelMapper->ClearChangedFlags();
    return false;
}

void cChannelMapperUSBDriver::USBReturn()
{
}

void cChannelMapperUSBDriver::NewMixerConfiguration()
{
    mChannelMapper->NewMixerConfiguration();
}

void cChannelMapperUSBDriver::NewInputStereoConfiguration()
{
    mChannelMapper->NewInputStereoConfiguration();
}
