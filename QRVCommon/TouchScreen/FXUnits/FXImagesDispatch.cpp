#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"

#include "KVNet/Core/DebugTrace.h"

namespace {

using tGetter = QImage (cFXImages::*)();

struct sUnitPictures
{
    tGetter mLogo;
    tGetter mButtonOff;
    tGetter mButtonOn;
};

// By unit type number; a type with no pictures of its own has no entry. The two-tap delay's
// pictures serve all three digital delays, and the FX V3 test shows its lit label as its logo.
const sUnitPictures kUnitPictures[FX_NUMBER_OF_UNIT_TYPES] = {
    {&cFXImages::GetNullUnitLogo, &cFXImages::GetNullUnitLabelOff, &cFXImages::GetNullUnitLabelOn},
    {&cFXImages::GetRVXALogo, &cFXImages::GetRVXAButtonOFF, &cFXImages::GetRVXAButtonON},
    {&cFXImages::GetDDSubTsLogo, &cFXImages::GetDDSubTsButtonOFF, &cFXImages::GetDDSubTsButtonON},
    {&cFXImages::GetModulatorFlangerLogo, &cFXImages::GetModulatorFlangerButtonOFF,
     &cFXImages::GetModulatorFlangerButtonON},
    {&cFXImages::GetModulatorChorusLogo, &cFXImages::GetModulatorChorusButtonOFF,
     &cFXImages::GetModulatorChorusButtonON},
    {&cFXImages::GetModulatorDoublerLogo, &cFXImages::GetModulatorDoublerButtonOFF,
     &cFXImages::GetModulatorDoublerButtonON},
    {}, // Tremelo
    {&cFXImages::GetDDSubTsLogo, &cFXImages::GetDDSubTsButtonOFF, &cFXImages::GetDDSubTsButtonON},
    {&cFXImages::GetModulatorSymphLogo, &cFXImages::GetModulatorSymphButtonOFF,
     &cFXImages::GetModulatorSymphButtonON},
    {&cFXImages::GetSubHarmonicLogo, &cFXImages::GetSubHarmonicButtonOFF, &cFXImages::GetSubHarmonicButtonON},
    {&cFXImages::GetGatedVerbLogo, &cFXImages::GetGatedVerbButtonOFF, &cFXImages::GetGatedVerbButtonON},
    {}, // Gated Resonator
    {&cFXImages::GetModulatorPhaserLogo, &cFXImages::GetModulatorPhaserButtonOFF,
     &cFXImages::GetModulatorPhaserButtonON},
    {}, // Speaker Matrix
    {&cFXImages::GetFXVersion3FXUnitLabelTextOn, &cFXImages::GetFXVersion3FXUnitLabelTextOff,
     &cFXImages::GetFXVersion3FXUnitLabelTextOn},
    {&cFXImages::GetSDRAMTestLogo, &cFXImages::GetSDRAMTestButtonOFF, &cFXImages::GetSDRAMTestButtonON},
    {&cFXImages::GetSDRAMTestV2Logo, &cFXImages::GetSDRAMTestV2ButtonOFF, &cFXImages::GetSDRAMTestV2ButtonON},
    {&cFXImages::GetSDRAMTestV3Logo, &cFXImages::GetSDRAMTestV3ButtonOFF, &cFXImages::GetSDRAMTestV3ButtonON},
    {&cFXImages::GetSDRAMTestV4Logo, &cFXImages::GetSDRAMTestV4ButtonOFF, &cFXImages::GetSDRAMTestV4ButtonON},
    {&cFXImages::GetVocalShiftLogo, &cFXImages::GetVocalShiftButtonOFF, &cFXImages::GetVocalShiftButtonON},
    {&cFXImages::GetPitchDoublerLogo, &cFXImages::GetPitchDoublerButtonOFF, &cFXImages::GetPitchDoublerButtonON},
    {&cFXImages::GetDeEsserLogo, &cFXImages::GetDeEsserButtonOFF, &cFXImages::GetDeEsserButtonON},
    {&cFXImages::GetDDSubTsLogo, &cFXImages::GetDDSubTsButtonOFF, &cFXImages::GetDDSubTsButtonON},
    {&cFXImages::GetRotarySpeakerLogo, &cFXImages::GetRotarySpeakerButtonOFF,
     &cFXImages::GetRotarySpeakerButtonON},
    {&cFXImages::GetTransientLogo, &cFXImages::GetTransientButtonOFF, &cFXImages::GetTransientButtonON},
    {&cFXImages::GetDynamicEQLogo, &cFXImages::GetDynamicEQButtonOFF, &cFXImages::GetDynamicEQButtonON},
    {&cFXImages::GetMultiBCompFourLogo, &cFXImages::GetMultiBCompFourButtonOFF,
     &cFXImages::GetMultiBCompFourButtonON},
    {&cFXImages::GetMultiBCompThreeLogo, &cFXImages::GetMultiBCompThreeButtonOFF,
     &cFXImages::GetMultiBCompThreeButtonON},
    {}, // Overdrive
    {&cFXImages::GetDistortionLogo, &cFXImages::GetDistortionButtonOFF, &cFXImages::GetDistortionButtonON},
    {}, // Channel Model
    {&cFXImages::GetTapeDelayLogo, &cFXImages::GetTapeDelayButtonOFF, &cFXImages::GetTapeDelayButtonON},
    {&cFXImages::GetBucketBrigadeLogo, &cFXImages::GetBucketBrigadeButtonOFF,
     &cFXImages::GetBucketBrigadeButtonON},
    {&cFXImages::GetBeatDelayLogo, &cFXImages::GetBeatDelayButtonOFF, &cFXImages::GetBeatDelayButtonON},
    {&cFXImages::GetEchoLogo, &cFXImages::GetEchoButtonOFF, &cFXImages::GetEchoButtonON},
    {&cFXImages::GetDimensionLogo, &cFXImages::GetDimensionButtonOFF, &cFXImages::GetDimensionButtonON},
};

bool IsUnitType(eFXUnitType type)
{
    return ULONG(type) < FX_NUMBER_OF_UNIT_TYPES;
}

// The entry of a type, or null for a number outside the table or a type without pictures.
// Either takes the empty unit's label, and is traced.
const sUnitPictures* Pictures(eFXUnitType type)
{
    if (!IsUnitType(type) || kUnitPictures[type].mLogo == nullptr)
        return nullptr;
    return &kUnitPictures[type];
}

} // namespace

QImage cFXImages::GetFXUnitLogo(eFXUnitType type)
{
    const sUnitPictures* pictures = Pictures(type);
    if (pictures == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unandled EFXUnitType: %d", int(type));
        return GetNullUnitLabelOn();
    }
    return (this->*pictures->mLogo)();
}

QImage cFXImages::GetFXUnitButtonLogoOff(eFXUnitType type)
{
    const sUnitPictures* pictures = Pictures(type);
    if (pictures == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unandled EFXUnitType: %d", int(type));
        return GetNullUnitLabelOff();
    }
    return (this->*pictures->mButtonOff)();
}

QImage cFXImages::GetFXUnitButtonLogoOn(eFXUnitType type)
{
    const sUnitPictures* pictures = Pictures(type);
    if (pictures == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unandled EFXUnitType: %d", int(type));
        return GetNullUnitLabelOn();
    }
    return (this->*pictures->mButtonOn)();
}
