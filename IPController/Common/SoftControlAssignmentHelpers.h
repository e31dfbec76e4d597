#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"

#include <string>
#include <vector>

class cIPCtlrManager;

// What the controllers' soft controls are assigned against: the unit's mixer and input
// configurations and the objects their meters, MIDI and scenes come from. Managers listen here
// for short FX send and return changes.
class cSoftControlAssignmentHelpers : public cNetObject
{
public:
    cSoftControlAssignmentHelpers(const char* name, const char* prefix, const char* meteringRepeaterName,
                                  const char* midiManagerName, const char* sceneManagerName,
                                  const sMixerConfigurationSettings& mixerConfiguration,
                                  const sIPStereoConfigurationData& inputConfiguration);
    ~cSoftControlAssignmentHelpers() override;

    void MixerConfigurationChanged(const sMixerConfigurationSettings& configuration);
    void InputConfigurationChanged(const sIPStereoConfigurationData& configuration);
    void AddShortFXListener(cIPCtlrManager* manager);
    void RemoveShortFXListener(cIPCtlrManager* manager);

    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    const sIPStereoConfigurationData& GetInputConfiguration() const { return mInputConfiguration; }
    const std::vector<cIPCtlrManager*>& GetShortFXListeners() const { return mShortFXListeners; }
    const std::string& GetMeteringRepeaterName() const { return mMeteringRepeaterName; }

private:
    std::string mPrefix;
    std::string mMeteringRepeaterName;
    std::string mMIDIManagerName;
    std::string mSceneManagerName;
    sMixerConfigurationSettings mMixerConfiguration;
    sIPStereoConfigurationData mInputConfiguration;
    std::vector<cIPCtlrManager*> mShortFXListeners;
};
