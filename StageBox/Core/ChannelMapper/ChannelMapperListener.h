#pragma once

#include "KVNet/Core/KVTypes.h"

// The audio core operations the channel mapper calls: insert assignments of the channels, the
// FX units' short sends and returns after a patch change, and the mute of a mix channel's
// external input around a changeover of its source.
class cChannelMapperListener
{
public:
    virtual ~cChannelMapperListener() = default;

    // internal: the return comes from an effects unit or a dynamics unit.
    virtual void AssignInputInsert1(UBYTE inputChannel, bool assigned, bool internal) = 0;
    virtual void AssignInputInsert2(UBYTE inputChannel, bool assigned, bool internal) = 0;
    virtual void AssignMixInsert(UBYTE mixNumber, bool assigned, bool internal) = 0;
    virtual void FXHasShortReturn(UBYTE fxUnit, bool shortReturn) = 0;
    virtual void FXHasShortSend(UBYTE fxUnit, bool shortSend) = 0;
    virtual void FXIsInserted(UBYTE fxUnit, bool inserted) = 0;
    virtual void MuteExternalInput(UBYTE mixNumber, SWORD gain) = 0;
    virtual void UnMuteExternalInput(UBYTE mixNumber) = 0;
};
