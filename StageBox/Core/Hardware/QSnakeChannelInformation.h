#pragma once

#include "QRVCommon/AudioSource.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/LCDBacklightColours.h"

// What the devices on the rack's own link are told about the mix: the patch and the names and
// colours of the strips. The audio core and the channel mapper sit above the hardware, so the
// audio core hands the link's device manager an implementation.
class cQSnakeChannelInformation
{
public:
    virtual ~cQSnakeChannelInformation() = default;

    // False while the rack has no channel mapper: nothing is patched.
    virtual bool HasChannelMapper() const = 0;
    // The source patched to an input channel, 0 to 127.
    virtual sAudioSource GetInputChannelSource(UBYTE channel) const = 0;
    // The source patched to an output of the link's first (0) or second (1) expander port; a
    // muted channel (type 20) without a channel mapper.
    virtual sAudioSource GetExpanderOutputSource(UBYTE expanderPort, UBYTE output) const = 0;
    // Null when the strip has no name.
    virtual const char* GetChannelName(eChannelStripType type, UBYTE number) const = 0;
    virtual eLCDBacklightColours GetChannelColour(eChannelStripType type, UBYTE number) const = 0;
};
