#pragma once

#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/MixEngine/ChannelGang.h"

class cMixMixer;

// The channel ganging object as the mix mixer needs it, reached through a pointer that may be
// null (the call is then skipped): which mixes are ganged, and with which attributes. The
// ganging object implements it.
class cMixMixerGangs
{
public:
    virtual ~cMixMixerGangs() = default;

    // The mix mixer registers itself when it is built and withdraws (null) when it goes.
    virtual void SetMixMixer(cMixMixer* mixMixer) = 0;
    virtual bool IsMixInGang(UBYTE mix) = 0;
    virtual UBYTE GetMixGangNumber(UBYTE mix) = 0;
    // Null for a gang number beyond the last.
    virtual const sChannelGang* GetGang(UBYTE gang) = 0;
};
