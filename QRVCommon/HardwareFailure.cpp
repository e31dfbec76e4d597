#include "QRVCommon/HardwareFailure.h"

const char* HardwareFailureText(SLONG failure)
{
    switch (failure) {
    case HARDWARE_OKAY:
        return "Hardware okay";
    case HARDWARE_FAILED_DSP_BOARD_CONNECTION:
        return "Failed to connect to DSP board";
    case HARDWARE_FAILED_LEFT_MOTOR_FADERS:
        return "Failed to connect to left motor faders";
    case HARDWARE_FAILED_MIDDLE_MOTOR_FADERS:
        return "Failed to connect to middle motor faders";
    case HARDWARE_FAILED_RIGHT_MOTOR_FADERS:
        return "Failed to connect to right motor faders";
    case HARDWARE_FAILED_SURFACE_PROCESSING_BOARD:
        return "Failed to connect to surface processing board";
    case HARDWARE_FAILED_SURFACE_AUDIO_BOARD:
        return "Failed to connect to surface audio board";
    case HARDWARE_FAILED_MIXER_FPGA:
        return "Failed to program Mixer FPGA";
    case HARDWARE_FAILED_VELOX_FPGA:
        return "Failed to program Velox FPGA";
    case HARDWARE_FAILED_QSNAKE_FPGA:
        return "Failed to program qSNAKE FPGA";
    case HARDWARE_FAILED_AUDIO_SLAVE_FPGA:
        return "Failed to program audio slave FPGA";
    case HARDWARE_FAILED_DSP_FX_FPGA:
        return "Failed to program DSP FX FPGA";
    case HARDWARE_FAILED_ROUTING_FPGA:
        return "Failed to program routing FPGA";
    case HARDWARE_FAILED_DSPS:
        return "Failed to program DSPs";
    case HARDWARE_USB_AUDIO_LINK_FAILURE:
        return "USB audio link failure";
    case HARDWARE_STATE_UNKNOWN:
        return "Hardware state unknown";
    default:
        return "Unhandled boot failure";
    }
}
