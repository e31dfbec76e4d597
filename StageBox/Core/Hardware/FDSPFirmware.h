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

// The delay unit's program and its initialisation sequence, in the same word form. Nothing loads
// them (the delay unit's construction writes nothing); they stay so that the editor's build
// carries every image a release does.
constexpr int kDelayUnitSequenceWords = 1472;
constexpr int kDelayUnitInitSequenceWords = 64;

extern const unsigned long long DELAY_UNIT_SEQUENCE[kDelayUnitSequenceWords];
extern const unsigned long long DELAY_UNIT_INIT_SEQUENCE[kDelayUnitInitSequenceWords];
static_assert(sizeof(DELAY_UNIT_SEQUENCE) == 11776 && sizeof(DELAY_UNIT_INIT_SEQUENCE) == 512,
              "the delay unit images keep the sizes of the firmware release");
