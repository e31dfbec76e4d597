#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/OptionCards/VeloxBase.h"

// The surface's strip objects, as far as the channel-mapper mirror reaches them: the preamp
// controls of the input strips follow the patch. Until the strips exist it does nothing.
class cSurfaceChannels
{
public:
    virtual ~cSurfaceChannels() = default;
    virtual void LinkInputPreAmp(UBYTE channel, eVeloxConnection farEnd, UBYTE remove) {}
    virtual void UpdateInputPreAmps() {}
    virtual void UpdateInputPreAmp(UBYTE channel) {}
    virtual void LinkSurfacePreAmps(eVeloxConnection farEnd, UBYTE remove) {}
};
