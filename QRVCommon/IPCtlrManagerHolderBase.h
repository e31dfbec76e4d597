#pragma once

struct sIPControllersSceneSafeRecallFilter;

// What the rack and the surface ask of the holder of their IP remote controller managers: to
// follow configuration changes, to switch the links to local controller devices, and to skip
// safed controllers at a recall.
class cIPCtlrManagerHolderBase
{
public:
    virtual ~cIPCtlrManagerHolderBase() = default;

    virtual void MixerConfigurationChanging() = 0;
    virtual void InputConfigurationChanged() = 0;
    virtual void SetLocalDeviceLinking(bool link) = 0;
    virtual void SetRecallFilter(const sIPControllersSceneSafeRecallFilter& filter) = 0;
};
