#include "QRVEditor/RemoteConnection/ParameterLink/RackConfiguration.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"

#include <cstring>

namespace {

const cStageBoxDiscoveryObject* RackDiscoveryObject()
{
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    if (rack == nullptr)
        DebugErrTrace(TRACE_HERE, "No stage box discovery object: no configuration to link");
    return rack;
}

bool IsStereoKind(eChannelStripType type)
{
    return type == CST_STEREO_GROUP || type == CST_STEREO_AUX || type == CST_STEREO_FX_SEND ||
           type == CST_STEREO_MATRIX;
}

} // namespace

sMixerConfigurationSettings CurrentRackMixerConfiguration()
{
    sMixerConfigurationSettings mixer = {};
    if (const cStageBoxDiscoveryObject* rack = RackDiscoveryObject())
        mixer = rack->GetMixerConfiguration();
    return mixer;
}

sIPStereoConfigurationData CurrentRackInputStereoConfiguration()
{
    sIPStereoConfigurationData stereo;
    if (const cStageBoxDiscoveryObject* rack = RackDiscoveryObject()) {
        static_assert(sizeof(stereo.mIsStereo) == sizeof(rack->GetInputConfiguration().mIsStereo),
                      "one byte per input pair on both sides");
        memcpy(stereo.mIsStereo, rack->GetInputConfiguration().mIsStereo, sizeof(stereo.mIsStereo));
    }
    return stereo;
}

std::vector<UBYTE> LinkedMixBuses(const sMixerConfigurationSettings& mixer, eChannelStripType type)
{
    std::vector<UBYTE> buses;
    if (!mixer.DoesMixChannelExist(type, 0))
        return buses;
    const int first = mixer.GetBusNumberForMix(type, 0);
    const int width = IsStereoKind(type) ? 2 : 1;
    const int count = mixer.GetNumberOfChannels(type);
    buses.reserve(count);
    for (int j = 0; j < count; ++j)
        buses.push_back(static_cast<UBYTE>(first + width * j));
    return buses;
}

std::vector<UBYTE> ActiveMainNumbers(const sMixerConfigurationSettings& mixer)
{
    std::vector<UBYTE> mains;
    for (UBYTE main = 0; main < mixer.GetNumberOfActiveMainMixChannels(); ++main)
        if (mixer.IsMainChannelStripNumberValid(main))
            mains.push_back(main);
    return mains;
}

std::vector<UBYTE> ActiveMainBuses(const sMixerConfigurationSettings& mixer)
{
    std::vector<UBYTE> buses;
    for (UBYTE main : ActiveMainNumbers(mixer))
        buses.push_back(mixer.GetBusNumberForMix(CST_MAIN, main));
    return buses;
}

sLinkedMixBuses::sLinkedMixBuses(const sMixerConfigurationSettings& mixer)
    : mMonoGroups(LinkedMixBuses(mixer, CST_MONO_GROUP))
    , mStereoGroups(LinkedMixBuses(mixer, CST_STEREO_GROUP))
    , mMonoFXSends(LinkedMixBuses(mixer, CST_MONO_FX_SEND))
    , mStereoFXSends(LinkedMixBuses(mixer, CST_STEREO_FX_SEND))
    , mMonoAuxes(LinkedMixBuses(mixer, CST_MONO_AUX))
    , mStereoAuxes(LinkedMixBuses(mixer, CST_STEREO_AUX))
    , mMains(ActiveMainBuses(mixer))
    , mMonoMatrices(LinkedMixBuses(mixer, CST_MONO_MATRIX))
    , mStereoMatrices(LinkedMixBuses(mixer, CST_STEREO_MATRIX))
{
}
