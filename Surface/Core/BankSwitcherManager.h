#pragma once

#include "KVNet/Core/KVTypes.h"

class cSurfaceChannels;

// The bank switcher manager, as far as the channel-mapper mirror reaches it: its surface
// channels repatch when the rack's patch changes. Until the banks exist it does nothing.
class cBankSwitcherManager
{
public:
    virtual ~cBankSwitcherManager() = default;
    // Null while there are no strips.
    virtual cSurfaceChannels* GetSurfaceChannels() const { return nullptr; }
    virtual void NewIPChannelPatch() {}
    virtual void NewLocalOutputPatch() {}
    virtual void NewVLXOutputPatch() {}
    virtual void NewQSnake1OutputPatch() {}
    virtual void NewQSnake2OutputPatch() {}
    virtual void NewAuvoOutputPatch() {}
    virtual void ChangeSurfaceHeadphoneSource() {}
    virtual void LinkExternalInput(UBYTE mixNumber, UBYTE remove) {}
};
