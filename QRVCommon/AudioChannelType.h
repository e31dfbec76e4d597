#pragma once

#include "KVNet/Core/KVTypes.h"

// The kind of a rack channel, as both sides name it in side-chain, dynamics, listen and selection
// calls: 128 inputs, 16 FX returns, 64 mixes by mix number, the wedge and IEM monitors; the
// channel selectors and the monitor manager keep ACT_NO_CHANNEL for nothing selected.
enum eAudioChannelType : UBYTE {
    ACT_INPUT_CHANNEL = 0,
    ACT_FX_RETURN = 1,
    ACT_MIX_CHANNEL = 2,
    ACT_MONITOR = 3,
    ACT_NO_CHANNEL = 4,
};
