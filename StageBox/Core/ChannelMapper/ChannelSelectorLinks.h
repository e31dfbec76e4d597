#pragma once

#include "KVNet/Core/KVTypes.h"

// What follows the preamp behind each channel: told to remove the preamp links of an input
// channel, or of a mix channel's external input, before its source or preamp option changes
// (remove 1) and to make them again afterwards (remove 0). The channel selector manager passes
// both on to every selector; the channel mapper and the preamp option manager call them.
class cChannelSelectorLinks
{
public:
    virtual void LinkInputMicPre(UBYTE input, UBYTE remove) = 0;
    virtual void LinkExternalInput(UBYTE mix, UBYTE remove) = 0;

protected:
    ~cChannelSelectorLinks() = default;
};
