#include "StageBox/Core/Hardware/StageBoxQSnakeDeviceManager.h"

cStageBoxQSnakeDeviceManager::cStageBoxQSnakeDeviceManager(cQSnakeDriverBase& linkDriver, cAudioCoreDM* audioCore,
                                                           const sMixerConfigurationSettings&)
    : cQSnakeDeviceManager(linkDriver, false, 0, nullptr, false)
    , mAudioCore(audioCore)
{
}

cStageBoxQSnakeDeviceManager::~cStageBoxQSnakeDeviceManager() = default;
