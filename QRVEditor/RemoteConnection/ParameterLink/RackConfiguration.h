#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"

#include <vector>

// What the mix and input areas read of the live rack's configurations, which the rack discovery
// object holds while connected. Without a discovery object both are empty, so nothing is linked.
sMixerConfigurationSettings CurrentRackMixerConfiguration();
sIPStereoConfigurationData CurrentRackInputStereoConfiguration();

// The bus of each mix of the kind, in mix order, as links address them: a mono mix j on B + j, a
// stereo mix j by the left bus of its pair, B + 2j, B being the bus of the kind's first mix.
// Empty when the kind has no mix.
std::vector<UBYTE> LinkedMixBuses(const sMixerConfigurationSettings& mixer, eChannelStripType type);
// The 0-based numbers of the active mains, less the right halves (1 and 5) of stereo mains.
std::vector<UBYTE> ActiveMainNumbers(const sMixerConfigurationSettings& mixer);
// The buses of the active mains.
std::vector<UBYTE> ActiveMainBuses(const sMixerConfigurationSettings& mixer);

// The linked buses of every kind of mix of one configuration.
struct sLinkedMixBuses
{
    explicit sLinkedMixBuses(const sMixerConfigurationSettings& mixer);

    std::vector<UBYTE> mMonoGroups, mStereoGroups, mMonoFXSends, mStereoFXSends, mMonoAuxes, mStereoAuxes;
    std::vector<UBYTE> mMains, mMonoMatrices, mStereoMatrices;
};
