#include "StageBox/Core/Hardware/FDSPFirmware.h"

// The images are filled in by the firmware release; the editor's build carries blank ones.
const UWORD AUDIO_PROCESSOR_MICRO_CODE[kAudioProcessorMicroCodeWords] = {};
const unsigned long long INPUT_FDSP_CODE[kAudioProcessorProgramWords] = {};
const unsigned long long MIX_FDSP_CODE[kAudioProcessorProgramWords] = {};
const unsigned long long DYN_FDSP_CODE[kAudioProcessorProgramWords] = {};
const unsigned long long DELAY_UNIT_SEQUENCE[kDelayUnitSequenceWords] = {};
const unsigned long long DELAY_UNIT_INIT_SEQUENCE[kDelayUnitInitSequenceWords] = {};
