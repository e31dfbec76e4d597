#pragma once

#include "KVNet/Core/KVTypes.h"

// A unit's boot status, as its identity reports it and the touch screen shows it.
enum eHardwareFailure : SLONG {
    HARDWARE_OKAY = 0,
    HARDWARE_FAILED_DSP_BOARD_CONNECTION = 1,
    HARDWARE_FAILED_LEFT_MOTOR_FADERS = 2,
    HARDWARE_FAILED_MIDDLE_MOTOR_FADERS = 3,
    HARDWARE_FAILED_RIGHT_MOTOR_FADERS = 4,
    HARDWARE_FAILED_SURFACE_PROCESSING_BOARD = 5,
    HARDWARE_FAILED_SURFACE_AUDIO_BOARD = 6,
    HARDWARE_FAILED_MIXER_FPGA = 7,
    HARDWARE_FAILED_VELOX_FPGA = 8,
    HARDWARE_FAILED_QSNAKE_FPGA = 9,
    HARDWARE_FAILED_AUDIO_SLAVE_FPGA = 10,
    HARDWARE_FAILED_DSP_FX_FPGA = 11,
    HARDWARE_FAILED_ROUTING_FPGA = 12,
    HARDWARE_FAILED_DSPS = 13,
    HARDWARE_USB_AUDIO_LINK_FAILURE = 14,
    HARDWARE_STATE_UNKNOWN = 16,
};

// The text shown for a boot status; "Unhandled boot failure" for any value not listed.
const char* HardwareFailureText(SLONG failure);
