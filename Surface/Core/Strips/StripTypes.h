#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/RGBLEDColours.h"

// What one strip object stands for: a strip type and its 0-based number within the type, the
// same pair as a channel strip key. Type 0 number 0 is the unused strip of an empty position.
using sStripConfig = sChannelStripKey;

// What a strip's rotary shows.
enum eChannelRotaryType : ULONG {
    ROTARY_TYPE_NONE = 0,
    ROTARY_TYPE_GAIN = 1,
    ROTARY_TYPE_TRIM = 2,
    ROTARY_TYPE_BALANCE = 3,
    ROTARY_TYPE_PAN = 4,
    ROTARY_TYPE_COMPRESSOR_THRESHOLD = 5,
    ROTARY_TYPE_HPF_FREQUENCY = 6,
    ROTARY_TYPE_DIRECT_OUT = 7,
    ROTARY_TYPE_SEND = 8,
    ROTARY_TYPE_CHANNEL_LEVEL = 9,
    ROTARY_TYPE_AMM_PRIORITY = 10,
};

// The 31-segment bar in the lower part of a strip display.
enum eLowerDisplayType : ULONG {
    LOWER_DISPLAY_OFF = 0,
    LOWER_DISPLAY_GAIN = 1,
    LOWER_DISPLAY_TRIM = 2,
    LOWER_DISPLAY_PAN = 3,
    LOWER_DISPLAY_LEVEL = 4,
    LOWER_DISPLAY_GENERIC = 5,
    LOWER_DISPLAY_AMM = 6,
};

// The four custom rotaries; CUSTOM_ROTARY_NONE stands for none.
enum eCustomRotaryId : ULONG {
    CUSTOM_ROTARY_1 = 0,
    CUSTOM_ROTARY_2 = 1,
    CUSTOM_ROTARY_3 = 2,
    CUSTOM_ROTARY_4 = 3,
    CUSTOM_ROTARY_NONE = 4,
};
constexpr UBYTE NUMBER_OF_CUSTOM_ROTARIES = 4;

// What a custom rotary controls.
enum eCustomRotaryMode : ULONG {
    CUSTOM_ROTARY_MODE_UNUSED = 0,
    CUSTOM_ROTARY_MODE_DIRECT_OUT = 1,
    CUSTOM_ROTARY_MODE_SEND_LEVEL = 2,
    CUSTOM_ROTARY_MODE_HPF_FREQUENCY = 3,
    CUSTOM_ROTARY_MODE_COMPRESSOR_THRESHOLD = 4,
    CUSTOM_ROTARY_MODE_CHANNEL_LEVEL = 5,
    CUSTOM_ROTARY_MODE_AMM_PRIORITY = 6,
};

// The surface's current rotary function; 2 to 5 are the custom rotaries 0 to 3.
enum eChannelRotaryFunction : ULONG {
    ROTARY_FUNCTION_GAIN = 0,
    ROTARY_FUNCTION_PAN = 1,
    ROTARY_FUNCTION_CUSTOM_1 = 2,
    ROTARY_FUNCTION_CUSTOM_2 = 3,
    ROTARY_FUNCTION_CUSTOM_3 = 4,
    ROTARY_FUNCTION_CUSTOM_4 = 5,
    ROTARY_FUNCTION_SENDS = 6,
};

// How a position's mix and pre keys act.
enum eChannelStripShiftMode : ULONG {
    // On the send to the selected mix.
    SHIFT_MODE_SEND = 0,
    // The strip is the selected mix itself.
    SHIFT_MODE_SELECTED_MIX = 1,
    // No mix function.
    SHIFT_MODE_NONE = 2,
};

// What the main line of the strip displays shows.
enum eStripViewMode : ULONG {
    STRIP_VIEW_NAME = 0,
    STRIP_VIEW_LEVEL = 1,
    STRIP_VIEW_SOCKET = 2,
    STRIP_VIEW_NUMBER = 3,
};

// The ranges a strip puts on its controls.
constexpr UWORD STRIP_LEVEL_LOWER = 0x5800;
constexpr UWORD STRIP_LEVEL_UPPER = 0x8A00;
constexpr UWORD STRIP_MIC_GAIN_LOWER = 0x8500;
constexpr UWORD STRIP_MIC_GAIN_UPPER = 0xBC00;
constexpr UWORD STRIP_TRIM_LOWER = 0x6800;
constexpr UWORD STRIP_TRIM_UPPER = 0x9800;
constexpr UWORD STRIP_PAN_LOWER = 0;
constexpr UWORD STRIP_PAN_UPPER = 74;
constexpr UWORD STRIP_PAN_CENTRE = 37;

// The meter word of silence, -96 dB.
constexpr SWORD STRIP_METER_FLOOR = SWORD(-0x6000);

constexpr UBYTE NUMBER_OF_DCAS = 24;

// The user permissions the strips ask before they change anything.
enum eStripPermission : UBYTE {
    STRIP_PERMISSION_AUDIO_SETTINGS = 0,
    STRIP_PERMISSION_PREAMP = 10,
    STRIP_PERMISSION_EQ = 12,
    STRIP_PERMISSION_DYNAMICS = 13,
    STRIP_PERMISSION_EXT_IN = 17,
    STRIP_PERMISSION_COMPRESSOR = 20,
    STRIP_PERMISSION_CHANNEL_ROUTING = 27,
    STRIP_PERMISSION_ASSIGNMENTS = 28,
    STRIP_PERMISSION_CONTROLS = 47,
};

// A channel's sends and assignments are indexed by mix number, 64 of them.
constexpr UBYTE NUMBER_OF_MIX_NUMBERS = 64;
constexpr UBYTE NUMBER_OF_INPUT_CHANNELS = 128;
constexpr UBYTE NUMBER_OF_FX_RETURN_LEGS = 32;

// The compressor types without a threshold: the peak limiter and the Vigrom models.
constexpr bool CompressorHasThreshold(ULONG type)
{
    return type != 6 && type != 7;
}

// The objects the strips link to by name.
constexpr const char* STRIP_METERING_REPEATER = "Metering Repeater";
constexpr const char* STRIP_INPUT_MIXER = "Input Mixer";
constexpr const char* STRIP_MIX_MIXER = "Mix Mixer";
constexpr const char* STRIP_FX_RETURN_MIXER = "FX Return Mixer";
constexpr const char* STRIP_FX_SEND_MIXER = "FX Send Mixer";
constexpr const char* STRIP_INPUT_TO_MATRIX_PROXY = "Input to Matrix Proxy";

// The ranges of the processing values the custom rotaries carry.
constexpr UWORD STRIP_THRESHOLD_LOWER = 0x5200;
constexpr UWORD STRIP_THRESHOLD_UPPER = 0x9200;
constexpr UWORD STRIP_HPF_LOWER = 10699;
constexpr UWORD STRIP_HPF_UPPER = 41314;
constexpr UWORD STRIP_AMM_LOWER = 0x7100;
constexpr UWORD STRIP_AMM_UPPER = 0x8F00;
