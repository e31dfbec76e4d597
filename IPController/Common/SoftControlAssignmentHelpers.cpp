#include "IPController/Common/SoftControlAssignmentHelpers.h"

#include <algorithm>

cSoftControlAssignmentHelpers::cSoftControlAssignmentHelpers(
    const char* name, const char* prefix, const char* meteringRepeaterName, const char* midiManagerName,
    const char* sceneManagerName, const sMixerConfigurationSettings& mixerConfiguration,
    const sIPStereoConfigurationData& inputConfiguration)
    : cNetObject(name, 1, false, false)
    , mPrefix(prefix)
    , mMeteringRepeaterName(meteringRepeaterName)
    , mMIDIManagerName(midiManagerName)
    , mSceneManagerName(sceneManagerName)
    , mMixerConfiguration(mixerConfiguration)
    , mInputConfiguration(inputConfiguration)
{
}

cSoftControlAssignmentHelpers::~cSoftControlAssignmentHelpers()
{
    Unregister();
}

void cSoftControlAssignmentHelpers::MixerConfigurationChanged(const sMixerConfigurationSettings& configuration)
{
    mMixerConfiguration = configuration;
}

void cSoftControlAssignmentHelpers::InputConfigurationChanged(const sIPStereoConfigurationData& configuration)
{
    mInputConfiguration = configuration;
}

void cSoftControlAssignmentHelpers::AddShortFXListener(cIPCtlrManager* manager)
{
    if (manager != nullptr && std::find(mShortFXListeners.begin(), mShortFXListeners.end(), manager) ==
                                  mShortFXListeners.end())
        mShortFXListeners.push_back(manager);
}

void cSoftControlAssignmentHelpers::RemoveShortFXListener(cIPCtlrManager* manager)
{
    mShortFXListeners.erase(std::remove(mShortFXListeners.begin(), mShortFXListeners.end(), manager),
                            mShortFXListeners.end());
}
