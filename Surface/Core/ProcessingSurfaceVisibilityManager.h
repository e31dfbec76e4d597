#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/AudioChannelType.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/ParametricEqType.h"

class cChannelMapperDiscovery;
class cPreAmpOptionDiscovery;
class cProcessingSurfaceVisibilityActuatorInterface;


// The rules of the processing panel: which preamp, trim, filter and EQ controls work for the
// selected channel, by its strip type, its source's preamp, its EQ band types and the user's
// permissions.
class cProcessingSurfaceVisibilityManager
{
public:
    cProcessingSurfaceVisibilityManager(cProcessingSurfaceVisibilityActuatorInterface* actuator,
                                        const cChannelMapperDiscovery* channelMapper,
                                        const cPreAmpOptionDiscovery* preAmpOptions);
    virtual ~cProcessingSurfaceVisibilityManager() = default;

    void UpdateSurfaceControls(eAudioChannelType audioType, eChannelStripType stripType, UBYTE channel,
                               UBYTE lowBand, UBYTE highBand);
    static bool CurrentChannelHasEQPermission(eChannelStripType stripType);

private:
    void UpdateEQ(eChannelStripType stripType, UBYTE lowBand, UBYTE highBand);
    void UpdatePreAmpAndFilters(eAudioChannelType audioType, eChannelStripType stripType, UBYTE channel);

    cProcessingSurfaceVisibilityActuatorInterface* mActuator;
    const cChannelMapperDiscovery* mChannelMapperDiscovery;
    const cPreAmpOptionDiscovery* mPreAmpOptionDiscovery;
};
