#pragma once

#include "KVNet/Core/KVTypes.h"

// The programs of the FPGA's audio processors and the processors' microcode, as the firmware
// release supplies them (48-bit program words kept in 64-bit words). The editor never loads them
// into hardware; it carries them so that a unit with a device open loads what a rack loads.
constexpr int kAudioProcessorMicroCodeWords = 26;
constexpr int kAudioProcessorProgramWords = 512;

extern const UWORD AUDIO_PROCESSOR_MICRO_CODE[kAudioProcessorMicroCodeWords];
extern const unsigned long long INPUT_FDSP_CODE[kAudioProcessorProgramWords];
extern const unsigned long long MIX_FDSP_CODE[kAudioProcessorProgramWords];
extern const unsigned long long DYN_FDSP_CODE[kAudioProcessorProgramWords];
