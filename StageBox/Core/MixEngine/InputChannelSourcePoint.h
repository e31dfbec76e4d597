#pragma once

#include "KVNet/Core/KVTypes.h"

// A point along an input channel's processing from which a signal can be taken. One byte in
// messages, 32 bits in storage.
enum eInputChannelSourcePoint : ULONG {
    ICSP_POST_PREAMP = 0,
    ICSP_POST_LPF = 1,
    ICSP_POST_GATE = 2,
    ICSP_POST_INS_A_RET = 3,
    ICSP_POST_PEQ = 4,
    ICSP_POST_COMP = 5,
    ICSP_POST_INS_B_RET = 6,
    ICSP_POST_DELAY = 7,
};

constexpr ULONG NUMBER_OF_INPUT_CHANNEL_SOURCE_POINTS = 8;
