#pragma once

#include "KVNet/Core/KVTypes.h"

// What an assignable key, LED or GPIO line does. Held as 32 bits so that any byte received can be
// kept; one byte in messages and stored settings. Codes above SF_STATIC_OUTPUT are unknown.
enum eSoftFunction : ULONG {
    SF_UNUSED = 0,
    SF_ON = 1,
    SF_MUTE = 2,
    SF_SEL = 3,
    SF_MIX = 4,
    SF_PAFL = 5,
    SF_SEL_MIX_PAFL = 6,
    SF_LEVEL_UP = 7,
    SF_LEVEL_DOWN = 8,
    SF_SEND_LEVEL_UP = 9,
    SF_SEND_LEVEL_DOWN = 10,
    SF_TALKBACK_ASSIGN = 11,
    SF_TAP_TEMPO = 12,
    SF_SCENE_RECALL = 13,
    SF_CUSTOM_MIDI = 14,
    SF_PAFL_CLEAR = 15,
    SF_SCENE_GO = 16,
    SF_SCENE_CONTROL = 17,
    SF_SEL_MIX_PAFL_SCENE = 18,
    SF_LAYER_CHANGE = 19,
    SF_LCD_VIEW = 20,
    SF_MUTE_GROUP = 21,
    SF_MUTE_GROUP_ON = 22,
    SF_DCA_SPILL_ACTIVE = 23,
    SF_AMM_CONTROL = 24,
    SF_FADER_ON_OFF = 25,
    SF_FADER_START = 26,
    SF_STATIC_OUTPUT = 27,
};

constexpr ULONG NUMBER_OF_SOFT_FUNCTIONS = 28;
