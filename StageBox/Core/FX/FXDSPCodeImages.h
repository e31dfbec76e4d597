#pragma once

#include "KVNet/Core/KVTypes.h"

// The FX DSP program images, one per DSP code number, in code order. They are DSP firmware the
// editor does not carry: each image keeps its name and size, and its words stay 0, so a program
// load writes the unit's program memory as on a rack.
constexpr ULONG kFXCodeImageBytes = 16384;
constexpr ULONG kFXCodeImageWords = kFXCodeImageBytes / sizeof(ULONG);
constexpr ULONG kNumberOfFXCodeImages = 33;

extern const ULONG FXMuteCode[kFXCodeImageWords];
extern const ULONG FXBypassCode[kFXCodeImageWords];
extern const ULONG FXGenericRevCode[kFXCodeImageWords];
extern const ULONG FXGenericDlyCode[kFXCodeImageWords];
extern const ULONG FXGenericModCode[kFXCodeImageWords];
extern const ULONG FXGenericDlySubTsCode[kFXCodeImageWords];
extern const ULONG FXGenericTremCode[kFXCodeImageWords];
extern const ULONG FXSymphModCode[kFXCodeImageWords];
extern const ULONG FXSubHarmonicSynthCode[kFXCodeImageWords];
extern const ULONG FXGatedVerbCode[kFXCodeImageWords];
extern const ULONG FXPhaserModCode[kFXCodeImageWords];
extern const ULONG FXSpkrMatrixCode[kFXCodeImageWords];
extern const ULONG FXVocalShifterCode[kFXCodeImageWords];
extern const ULONG FXPitchDoublerCode[kFXCodeImageWords];
extern const ULONG FXSDRAMTestCode[kFXCodeImageWords];
extern const ULONG FXSDRAMTestV2Code[kFXCodeImageWords];
extern const ULONG FXSDRAMTestV3Code[kFXCodeImageWords];
extern const ULONG FXSDRAMTestV4Code[kFXCodeImageWords];
extern const ULONG FXStereoDelayCode[kFXCodeImageWords];
extern const ULONG FXDeEsserCode[kFXCodeImageWords];
extern const ULONG FXRotarySpeakerCode[kFXCodeImageWords];
extern const ULONG FXTransientDesignerCode[kFXCodeImageWords];
extern const ULONG FXDynEQCode[kFXCodeImageWords];
extern const ULONG FXMultiBCompFourCode[kFXCodeImageWords];
extern const ULONG FXMultiBCompThreeCode[kFXCodeImageWords];
extern const ULONG FXOverdriveCode[kFXCodeImageWords];
extern const ULONG FXDistortionCode[kFXCodeImageWords];
extern const ULONG FXChannelCode[kFXCodeImageWords];
extern const ULONG FXTapeDelayCode[kFXCodeImageWords];
extern const ULONG FXBBDelayCode[kFXCodeImageWords];
extern const ULONG FXStereoBeatDelayCode[kFXCodeImageWords];
extern const ULONG FXEchoCode[kFXCodeImageWords];
extern const ULONG FXDimensionCode[kFXCodeImageWords];

// The image of DSP code number code, or nullptr past the last.
const ULONG* GetFXCodeImage(ULONG code);
