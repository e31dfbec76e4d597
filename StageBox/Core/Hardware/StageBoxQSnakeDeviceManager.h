#pragma once

#include "StageBox/Core/Hardware/QSnakeDeviceManager.h"

class cAudioCoreDM;
struct sMixerConfigurationSettings;

// The device manager of the rack's own expander link. Devices on it show channel names and
// colours, which it reads through the audio core.
class cStageBoxQSnakeDeviceManager : public cQSnakeDeviceManager
{
public:
    cStageBoxQSnakeDeviceManager(cQSnakeDriverBase& linkDriver, cAudioCoreDM* audioCore,
                                 const sMixerConfigurationSettings& mixerConfiguration);
    ~cStageBoxQSnakeDeviceManager() override;

    cAudioCoreDM* GetAudioCore() const { return mAudioCore; }

private:
    cAudioCoreDM* mAudioCore;
};
