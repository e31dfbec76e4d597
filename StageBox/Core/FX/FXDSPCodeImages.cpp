#include "StageBox/Core/FX/FXDSPCodeImages.h"

const ULONG FXMuteCode[kFXCodeImageWords] = {};
const ULONG FXBypassCode[kFXCodeImageWords] = {};
const ULONG FXGenericRevCode[kFXCodeImageWords] = {};
const ULONG FXGenericDlyCode[kFXCodeImageWords] = {};
const ULONG FXGenericModCode[kFXCodeImageWords] = {};
const ULONG FXGenericDlySubTsCode[kFXCodeImageWords] = {};
const ULONG FXGenericTremCode[kFXCodeImageWords] = {};
const ULONG FXSymphModCode[kFXCodeImageWords] = {};
const ULONG FXSubHarmonicSynthCode[kFXCodeImageWords] = {};
const ULONG FXGatedVerbCode[kFXCodeImageWords] = {};
const ULONG FXPhaserModCode[kFXCodeImageWords] = {};
const ULONG FXSpkrMatrixCode[kFXCodeImageWords] = {};
const ULONG FXVocalShifterCode[kFXCodeImageWords] = {};
const ULONG FXPitchDoublerCode[kFXCodeImageWords] = {};
const ULONG FXSDRAMTestCode[kFXCodeImageWords] = {};
const ULONG FXSDRAMTestV2Code[kFXCodeImageWords] = {};
const ULONG FXSDRAMTestV3Code[kFXCodeImageWords] = {};
const ULONG FXSDRAMTestV4Code[kFXCodeImageWords] = {};
const ULONG FXStereoDelayCode[kFXCodeImageWords] = {};
const ULONG FXDeEsserCode[kFXCodeImageWords] = {};
const ULONG FXRotarySpeakerCode[kFXCodeImageWords] = {};
const ULONG FXTransientDesignerCode[kFXCodeImageWords] = {};
const ULONG FXDynEQCode[kFXCodeImageWords] = {};
const ULONG FXMultiBCompFourCode[kFXCodeImageWords] = {};
const ULONG FXMultiBCompThreeCode[kFXCodeImageWords] = {};
const ULONG FXOverdriveCode[kFXCodeImageWords] = {};
const ULONG FXDistortionCode[kFXCodeImageWords] = {};
const ULONG FXChannelCode[kFXCodeImageWords] = {};
const ULONG FXTapeDelayCode[kFXCodeImageWords] = {};
const ULONG FXBBDelayCode[kFXCodeImageWords] = {};
const ULONG FXStereoBeatDelayCode[kFXCodeImageWords] = {};
const ULONG FXEchoCode[kFXCodeImageWords] = {};
const ULONG FXDimensionCode[kFXCodeImageWords] = {};

namespace {

const ULONG* const kFXCodeImages[kNumberOfFXCodeImages] = {
    FXMuteCode, FXBypassCode, FXGenericRevCode,
    FXGenericDlyCode, FXGenericModCode, FXGenericDlySubTsCode,
    FXGenericTremCode, FXSymphModCode, FXSubHarmonicSynthCode,
    FXGatedVerbCode, FXPhaserModCode, FXSpkrMatrixCode,
    FXVocalShifterCode, FXPitchDoublerCode, FXSDRAMTestCode,
    FXSDRAMTestV2Code, FXSDRAMTestV3Code, FXSDRAMTestV4Code,
    FXStereoDelayCode, FXDeEsserCode, FXRotarySpeakerCode,
    FXTransientDesignerCode, FXDynEQCode, FXMultiBCompFourCode,
    FXMultiBCompThreeCode, FXOverdriveCode, FXDistortionCode,
    FXChannelCode, FXTapeDelayCode, FXBBDelayCode,
    FXStereoBeatDelayCode, FXEchoCode, FXDimensionCode,
};

} // namespace

const ULONG* GetFXCodeImage(ULONG code)
{
    return code < kNumberOfFXCodeImages ? kFXCodeImages[code] : nullptr;
}
