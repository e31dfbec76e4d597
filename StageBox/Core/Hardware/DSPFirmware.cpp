#include "StageBox/Core/Hardware/DSPFirmware.h"

// The images are filled in by the firmware release; the editor's build carries blank ones.
const ULONG MONITOR_DSP_CORE0_CODE[kDSPProgramWords] = {};
const ULONG MONITOR_DSP_CORE1_CODE[kDSPProgramWords] = {};
const ULONG FX_DSP_CODE[kDSPProgramWords] = {};
const ULONG MONITOR_DSP_CORE0_XMEM_CONST_TABLE[kDSPConstantTableWords] = {};
const ULONG MONITOR_DSP_CORE0_YMEM_CONST_TABLE[kDSPConstantTableWords] = {};
const ULONG MONITOR_DSP_CORE1_XMEM_CONST_TABLE[kDSPConstantTableWords] = {};
const ULONG MONITOR_DSP_CORE1_YMEM_CONST_TABLE[kDSPConstantTableWords] = {};
const ULONG FX_DSP_XMEM_CONST_TABLE[kDSPConstantTableWords] = {};
const ULONG FX_DSP_YMEM_CONST_TABLE[kDSPConstantTableWords] = {};
