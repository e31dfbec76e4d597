#pragma once

#include "KVNet/Core/KVTypes.h"

// What a remote controller's rotary or fader controls; one byte in messages.
enum eIPCtlrContinuousControllerFunction : ULONG
{
    CCF_UNUSED = 0,
    CCF_INPUT_LEVEL = 1,
    CCF_MIX_LEVEL = 2,
    CCF_DCA_LEVEL = 3,
    CCF_AUX_SEND_LEVEL = 4,
    CCF_FX_SEND_LEVEL = 5,
    CCF_MATRIX_SEND_LEVEL = 6,
    CCF_PAN = 7,
    CCF_AUX_SEND_PAN = 8,
    CCF_FX_SEND_PAN = 9,
    CCF_MATRIX_SEND_PAN = 10,
    CCF_GAIN = 11,
    CCF_SOURCE_SELECTOR_LEVEL = 12,
    CCF_SOURCE_SELECTOR_SOURCE = 13,
    CCF_SCENE_SELECT = 14,
};

constexpr ULONG NUMBER_OF_CC_FUNCTIONS = 15;

inline bool IsLevelCCFunction(ULONG function)
{
    return function >= CCF_INPUT_LEVEL && function <= CCF_MATRIX_SEND_LEVEL;
}

inline bool IsPanCCFunction(ULONG function)
{
    return function >= CCF_PAN && function <= CCF_MATRIX_SEND_PAN;
}

// While a source selector function is set, the controller's setting manager owns the screen.
// The send levels and pans, which name the sending channel and the mix it feeds.
inline bool IsSendCCFunction(ULONG function)
{
    return (function >= CCF_AUX_SEND_LEVEL && function <= CCF_MATRIX_SEND_LEVEL) ||
           (function >= CCF_AUX_SEND_PAN && function <= CCF_MATRIX_SEND_PAN);
}

inline bool IsSourceSelectorCCFunction(ULONG function)
{
    return function == CCF_SOURCE_SELECTOR_LEVEL || function == CCF_SOURCE_SELECTOR_SOURCE;
}
