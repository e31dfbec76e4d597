#pragma once

#include "KVNet/Core/KVTypes.h"

// What one of the 64 mix buses of a mixer is, and what a slot of the FPGA mixer's frames holds. A
// stereo item takes two consecutive buses, the left one first; FX sends count as auxes in the
// channel mixers. Stored as 32 bits.
enum eMixType : ULONG {
    MT_MONO_GROUP = 0,
    MT_STEREO_GROUP_LEFT = 1,
    MT_STEREO_GROUP_RIGHT = 2,
    MT_MONO_AUX = 3,
    MT_STEREO_AUX_LEFT = 4,
    MT_STEREO_AUX_RIGHT = 5,
    MT_MONO_FX_SEND = 6,
    MT_STEREO_FX_SEND_LEFT = 7,
    MT_STEREO_FX_SEND_RIGHT = 8,
    MT_MONO_MATRIX = 9,
    MT_STEREO_MATRIX_LEFT = 10,
    MT_STEREO_MATRIX_RIGHT = 11,
    MT_MAIN_LEFT = 12,
    MT_MAIN_RIGHT = 13,
    MT_MAIN_CENTRE = 14,
    MT_MAIN_MONO = 15,
    MT_MAIN_MONO_SUM = 16,
    MT_MAIN_LFE = 17,
    MT_MAIN_SURROUND_LEFT = 18,
    MT_MAIN_SURROUND_RIGHT = 19,
    MT_PAFL_LEFT = 20,
    MT_PAFL_RIGHT = 21,
    MT_UNUSED = 22,
};

// How a channel's front pan is spread over the main channels in L C R and 5.1. Stored as 32 bits.
enum eLCRMode : ULONG {
    LCR_MODE_LR = 0,
    LCR_MODE_LCR = 1,
    LCR_MODE_LCR_PLUS = 2,
};
