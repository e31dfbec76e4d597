#pragma once

#include "KVNet/Core/KVTypes.h"

// What the channel mapper tells the audio core after every patch change, once for each effects
// unit: whether the unit is fed by its own FX send (a short send) and whether its output comes
// back through its own FX return (a short return; not when the unit is patched as an insert).
class cChannelMapperListener
{
public:
    virtual ~cChannelMapperListener() = default;

    virtual void FXUnitFeedsChanged(UBYTE fxUnit, bool shortSend, bool shortReturn) = 0;
};
