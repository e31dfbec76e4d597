#pragma once

#include "KVNet/Core/KVTypes.h"

class cSurfaceChannels;

// What the surface's mirror of the rack's channel mapper tells the strip model when a patch
// changes; the bank switcher manager implements it.
class cBankSwitcherPatchInterface
{
public:
    // Null while there are no strips.
    virtual cSurfaceChannels* GetSurfaceChannels() const = 0;
    virtual void NewIPChannelPatch() = 0;
    virtual void NewLocalOutputPatch() = 0;
    virtual void NewVLXOutputPatch() = 0;
    virtual void NewQSnake1OutputPatch() = 0;
    virtual void NewQSnake2OutputPatch() = 0;
    virtual void NewAuvoOutputPatch() = 0;
    virtual void ChangeSurfaceHeadphoneSource() = 0;
    // remove 1 before and 0 after a change of the mix's external input.
    virtual void LinkExternalInput(UBYTE mixNumber, UBYTE remove) = 0;

protected:
    ~cBankSwitcherPatchInterface() = default;
};
