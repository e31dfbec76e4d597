#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/OptionCards/VeloxBase.h"

// The surface's channel selector, as far as the channel-mapper mirror reaches it: its preamp
// controls follow the patch of the selected channel. Until the selector exists it does nothing.
class cChannelSelectorLite
{
public:
    virtual ~cChannelSelectorLite() = default;
    virtual void LinkInputPreAmp(UBYTE channel, eVeloxConnection farEnd, UBYTE remove) {}
    virtual void LinkMixPreAmp(UBYTE mixNumber, eVeloxConnection farEnd, UBYTE remove) {}
    virtual void UpdateInputPreAmp() {}
    virtual void UpdateInputPreAmp(UBYTE channel) {}
    virtual void LinkSurfacePreAmps(eVeloxConnection farEnd, UBYTE remove) {}
};
