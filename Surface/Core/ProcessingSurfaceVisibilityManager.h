#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"

class cChannelMapperDiscovery;
class cPreAmpOptionDiscovery;
class cProcessingSurfaceVisibilityActuatorInterface;

// The kind of channel a processing link or a selection refers to.
enum eAudioChannelType : UBYTE {
    AUDIO_CHANNEL_INPUT = 0,
    AUDIO_CHANNEL_FX_RETURN = 1,
    AUDIO_CHANNEL_MIX = 2,
    AUDIO_CHANNEL_MONITOR = 3,
    AUDIO_CHANNEL_NONE = 4,
};

// The band type of the selected channel's low or high PEQ band, as the rack's selector reports it.
enum eParametricEqType : UBYTE {
    PEQ_TYPE_BELL = 0,
    PEQ_TYPE_LOW_SHELF = 1,
    PEQ_TYPE_HIGH_SHELF = 2,
    PEQ_TYPE_LOW_PASS = 3,
    PEQ_TYPE_HIGH_PASS = 4,
    PEQ_TYPE_LOW_CUT = 6,
    PEQ_TYPE_HIGH_CUT = 7,
};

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
