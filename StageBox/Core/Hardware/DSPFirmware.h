#pragma once

#include "KVNet/Core/KVTypes.h"

// The programs and constant tables of the rack's DSP cores, as the firmware release supplies
// them. The editor never loads them into hardware; it carries them so that a unit with a device
// open loads what a rack loads.
constexpr int kDSPProgramWords = 4096;
constexpr int kDSPConstantTableWords = 128;

extern const ULONG MONITOR_DSP_CORE0_CODE[kDSPProgramWords];
extern const ULONG MONITOR_DSP_CORE1_CODE[kDSPProgramWords];
extern const ULONG FX_DSP_CODE[kDSPProgramWords];
extern const ULONG MONITOR_DSP_CORE0_XMEM_CONST_TABLE[kDSPConstantTableWords];
extern const ULONG MONITOR_DSP_CORE0_YMEM_CONST_TABLE[kDSPConstantTableWords];
extern const ULONG MONITOR_DSP_CORE1_XMEM_CONST_TABLE[kDSPConstantTableWords];
extern const ULONG MONITOR_DSP_CORE1_YMEM_CONST_TABLE[kDSPConstantTableWords];
extern const ULONG FX_DSP_XMEM_CONST_TABLE[kDSPConstantTableWords];
extern const ULONG FX_DSP_YMEM_CONST_TABLE[kDSPConstantTableWords];
