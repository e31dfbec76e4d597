#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/OptionCards/VeloxBase.h"

// What the channel-mapper mirror tells the surface's channel selector on patch changes: its
// preamp controls follow the patch of the selected channel. Each call does nothing by default.
class cChannelSelectorPreAmpLinks
{
public:
    virtual ~cChannelSelectorPreAmpLinks() = default;
    virtual void LinkInputPreAmp(UBYTE channel, eVeloxConnection farEnd, UBYTE remove) {}
    virtual void LinkMixPreAmp(UBYTE mixNumber, eVeloxConnection farEnd, UBYTE remove) {}
    virtual void UpdateInputPreAmp() {}
    virtual void UpdateInputPreAmp(UBYTE channel) {}
    virtual void LinkSurfacePreAmps(eVeloxConnection farEnd, UBYTE remove) {}
};
