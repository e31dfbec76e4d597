#pragma once

#include "KVNet/Core/KVTypes.h"

class cInputMixer;
struct sChannelGang;

// What the input mixer asks of the rack's "Channel Ganging" object: whether an input belongs to
// an input gang, which one, and that gang's members and attributes. The input mixer writes
// itself in when it is built, so that forming a gang can copy the leader's settings through it,
// and writes null when it goes.
class cInputMixerGangs
{
public:
    virtual ~cInputMixerGangs() = default;

    virtual void SetInputMixer(cInputMixer* inputMixer) = 0;
    // False while gang linking is prevented.
    virtual bool IsInputInGang(UBYTE input) const = 0;
    // The first input gang with that member.
    virtual UBYTE GetInputGangNumber(UBYTE input) const = 0;
    // Null for a gang number beyond the last.
    virtual const sChannelGang* GetGang(UBYTE gang) const = 0;
};
