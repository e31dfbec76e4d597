#include "StageBox/Core/FX/FXPEQBands.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/FX/FXManagerDriver.h"

#include <algorithm>

namespace {

constexpr double kPeriod = 1.0 / 48000.0;
constexpr double kRate = 48000.0;
constexpr double kButterworthQ = 0.707106781187;
constexpr double kLowestLowPass = 40.0;
constexpr GAIN kGainLimit = 3840;  // 15 dB
constexpr double kFractionScale = 8388608.0;

constexpr sPEQValues kFlat{0x8000, 0x8F63, 0x100, 0};
constexpr sPEQValues kDefaultBand{0x8000, 0x8F63, 0x269, 0};

constexpr sPEQValues kReverbPresets[] = {
    {0x8000, 0x8F63, 0x100, 1}, {0x8000, 0x8F63, 0x200, 0}, {0x8000, 0x8F63, 0x100, 2}, {0x8000, 0x8F63, 0x100, 5},
    {0x8000, 0x8F63, 0x100, 4}, kFlat, kFlat, kFlat,
};
constexpr sPEQValues kStandardDelayPresets[] = {
    {0x8000, 0xDFA7, 0x100, 3}, {0x8000, 0x29CB, 0x100, 4}, {0x8000, 0xDFA7, 0x100, 3}, {0x8000, 0xCFEA, 0x100, 2},
    kFlat, kFlat, kFlat, kFlat,
};
constexpr sPEQValues kModulationPresets[] = {kFlat, kFlat, kFlat, kFlat, kFlat, kFlat, kFlat, kFlat};
constexpr sPEQValues kSubTsDelayPresets[] = {
    {0x8000, 0x29CB, 0x100, 4}, {0x8000, 0xDFA7, 0x100, 3}, {0x8000, 0xCDA7, 0xD4, 6}, {0x8000, 0xCFEA, 0x100, 2},
    {0x8000, 0xD1FE, 0xD4, 6}, kFlat, kFlat, kFlat,
};
constexpr sPEQValues kSubHarmonicPresets[] = {
    {0x8300, 0x4DCB, 0x300, 0}, {0x8000, 0x3D10, 0x100, 4}, {0x8000, 0x5853, 0x100, 3}, {0x8000, 0x29CB, 0x100, 4},
    {0x8000, 0x3BCB, 0x100, 3}, {0x8000, 14966, 0x100, 4},  {0x8000, 0x4797, 0x100, 3}, kFlat,
};
constexpr sPEQValues kPhaserPresets[] = {
    {0x8000, 0xC562, 0xB5, 7}, {0x8000, 0x29CB, 0xB5, 8}, {0x8000, 0xA162, 0x80, 7}, kFlat, kFlat, kFlat, kFlat, kFlat,
};
constexpr sPEQValues kPitchPresets[] = {
    {0x8000, 0x821E, 0xB5, 7}, {0x8000, 0x821E, 0xB5, 7}, {0x8000, 0x821E, 0xB5, 7}, {0x8000, 0x821E, 0xB5, 7},
    kFlat, kFlat, kFlat, kFlat,
};
constexpr sPEQValues kStereoDelayPresets[] = {
    {0x8000, 0x29CB, 0x100, 4}, {0x8000, 0xDFA7, 0x100, 3}, {0x8000, 0xCFEA, 0x100, 2}, kFlat, kFlat, kFlat, kFlat,
    kFlat,
};
constexpr sPEQValues kDeesserPresets[] = {
    {0x8000, 0x8F63, 0xB5, 7}, {0x8000, 0xCFEA, 0xB5, 7}, {0x8000, 0x8F63, 0xB5, 7}, {0x8000, 0xCFEA, 0xB5, 7},
    kFlat, kFlat, kFlat, kFlat,
};
constexpr sPEQValues kRotaryPresets[] = {
    {0x7100, 0xB92E, 0x100, 2}, {0x8300, 0xB92E, 0x154, 0}, {0x8600, 0xC562, 0x154, 0}, {0x7100, 0xC1EB, 0x919, 0},
    {0x8600, 0x5853, 0x919, 0}, {0x8000, 0xB92E, 0x100, 7}, {0x8000, 0x8997, 0x80, 8},  {0x8000, 0x8997, 0x80, 7},
};
constexpr sPEQValues kTapeDelayPresets[] = {
    {0x8000, 0x29CB, 0x100, 4}, {0x8000, 0xDFA7, 0x100, 3}, {0x8000, 0xCFEA, 0x100, 2}, {0x8000, 0x29CB, 0x100, 1},
    kFlat, kFlat, kFlat, kFlat,
};
constexpr sPEQValues kEchoPresets[] = {
    {0x8000, 0xB92E, 0x100, 2}, {0x8000, 0x7D62, 0x100, 1}, {0x8000, 0x701E, 0x100, 16}, {0x8000, 0x29CB, 0x100, 5},
    {0x8400, 0x4DCB, 0x61, 0},  {0x7D00, 0xA162, 0x100, 0}, {0x8400, 0x6597, 0x28, 0},   kFlat,
};
constexpr sPEQValues kDimensionPresets[] = {
    {0x8000, 0x5396, 0xC0, 0},  {0x8000, 0x5396, 0xC0, 0},  {0x8000, 0x4A54, 0x100, 8}, {0x8000, 0x4A54, 0x100, 8},
    {0x8000, 0xD3EB, 0x100, 3}, {0x8000, 0xD3EB, 0x100, 3}, kFlat, kFlat,
};

SLONG ToFraction(double coefficient)
{
    return SLONG(coefficient * kFractionScale);
}

} // namespace

cFXPEQBands::cFXPEQBands(cFXManagerDriver& driver)
    : mDriver(driver)
{
    for (sPEQValues& band : mBands)
        band = kDefaultBand;
}

void cFXPEQBands::Reset()
{
    for (UBYTE band = 0; band < kNumberOfBands; ++band) {
        mBands[band] = kDefaultBand;
        RefreshFXPEQBand(band);
    }
}

bool cFXPEQBands::IsBandValid(UBYTE band, const char* field) const
{
    if (band < kNumberOfBands)
        return true;
    DebugErrTrace(TRACE_HERE, "PEQ (%s) Band %d out of range", field, int(band));
    return false;
}

void cFXPEQBands::SetPEQGain(UBYTE band, UWORD value)
{
    if (!IsBandValid(band, "Gain"))
        return;
    mBands[band].mGain = value;
    RefreshFXPEQBand(band);
}

void cFXPEQBands::SetPEQFreq(UBYTE band, UWORD value)
{
    if (!IsBandValid(band, "Freq"))
        return;
    mBands[band].mFrequency = value;
    RefreshFXPEQBand(band);
}

void cFXPEQBands::SetPEQQ(UBYTE band, UWORD value)
{
    if (!IsBandValid(band, "Q"))
        return;
    mBands[band].mQ = value;
    RefreshFXPEQBand(band);
}

void cFXPEQBands::SetPEQType(UBYTE band, ULONG type)
{
    if (!IsBandValid(band, "Type"))
        return;
    mBands[band].mType = type;
    RefreshFXPEQBand(band);
}

void cFXPEQBands::ConfigureEightPEQs(const sPEQValues* presets)
{
    if (presets == nullptr)
        return;
    for (UBYTE band = 0; band < kNumberOfPresetBands; ++band)
        ConfigureOnePEQ(presets, band);
}

void cFXPEQBands::ConfigureOnePEQ(const sPEQValues* presets, UBYTE band)
{
    if (presets == nullptr)
        return;
    if (band >= kNumberOfBands) {
        IsBandValid(band, "Gain");
        IsBandValid(band, "Freq");
        IsBandValid(band, "Q");
        IsBandValid(band, "Type");
        return;
    }
    SetPEQGain(band, presets[band].mGain);
    SetPEQFreq(band, presets[band].mFrequency);
    SetPEQQ(band, presets[band].mQ);
    SetPEQType(band, presets[band].mType);
}

const sPEQValues& cFXPEQBands::GetBand(UBYTE band) const
{
    return mBands[std::min<UBYTE>(band, kNumberOfBands - 1)];
}

bool cFXPEQBands::CalculateFXPEQCoeffs(const sPEQValues& band, sBiquadCoefficients& c)
{
    const double gain = std::clamp<int>(UWORDToGain(band.mGain), -kGainLimit, kGainLimit) / 256.0;
    const double q = band.mQ / 256.0;
    const double frequency = UWORDToFreq(band.mFrequency);
    const double lowPassFrequency = std::max(frequency, kLowestLowPass);
    switch (band.mType) {
    case FX_BIQUAD_BELL:
        c = cBiquadFunctions::Bell(gain, frequency, q, 8.0, kPeriod);
        return true;
    case FX_BIQUAD_LF_SHELF:
        c = cBiquadFunctions::LFShelf(gain, frequency, 8.0, kPeriod);
        return true;
    case FX_BIQUAD_HF_SHELF:
        c = cBiquadFunctions::HFShelf(gain, frequency, 8.0, kPeriod);
        return true;
    case FX_BIQUAD_LPF_40:
        c = cBiquadFunctions::LPF(kButterworthQ, lowPassFrequency, 8.0, kPeriod, kRate);
        return true;
    case FX_BIQUAD_HPF:
        c = cBiquadFunctions::HPF(kButterworthQ, frequency, 8.0, kPeriod, kRate);
        return true;
    case FX_BIQUAD_LPRC_40:
        c = cBiquadFunctions::LPRC(lowPassFrequency, 8.0, kPeriod, kRate);
        return true;
    case FX_BIQUAD_LPF_Q_40:
        c = cBiquadFunctions::LPF(q, lowPassFrequency, 8.0, kPeriod, kRate);
        return true;
    case FX_BIQUAD_LPF_Q_40_WIDE:
        c = cBiquadFunctions::LPF(q, lowPassFrequency, 2.0, kPeriod, kRate);
        return true;
    case FX_BIQUAD_HPF_Q_WIDE:
        c = cBiquadFunctions::HPF(q, frequency, 2.0, kPeriod, kRate);
        return true;
    case FX_BIQUAD_BELL_FLAT_WIDE:
        c = cBiquadFunctions::Bell(0.0, frequency, q, 2.0, kPeriod);
        return true;
    case FX_BIQUAD_HPRC_WIDE:
        c = cBiquadFunctions::HPRC(frequency, 2.0, kPeriod, kRate);
        return true;
    case FX_BIQUAD_LPRC_WIDE:
        c = cBiquadFunctions::LPRC(frequency, 2.0, kPeriod, kRate);
        return true;
    case FX_BIQUAD_LPF_Q_WIDE:
        c = cBiquadFunctions::LPF(q, frequency, 2.0, kPeriod, kRate);
        return true;
    case FX_BIQUAD_ALLPASS_BPF:
        c = cBiquadFunctions::AllpassBPF(q, frequency, 2.0, kPeriod);
        return true;
    case FX_BIQUAD_ALLPASS_LPF:
        c = cBiquadFunctions::AllpassLPF(frequency, 2.0, kPeriod);
        return true;
    case FX_BIQUAD_ALLPASS_HPF:
        c = cBiquadFunctions::AllpassHPF(frequency, 2.0, kPeriod);
        return true;
    case FX_BIQUAD_HPRC_40:
        c = cBiquadFunctions::HPRC(lowPassFrequency, 8.0, kPeriod, kRate);
        return true;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown filter type!!");
        return false;
    }
}

void cFXPEQBands::RefreshFXPEQBand(UBYTE band)
{
    if (band >= kNumberOfBands)
        return;
    sBiquadCoefficients c;
    // A band of an unknown type keeps the coefficients the DSP has.
    if (!CalculateFXPEQCoeffs(mBands[band], c))
        return;
    const ULONG address = mDriver.GetAddresses().mSecondRampBlock + 5 * ULONG(band);
    (void)(mDriver.WriteX(kMailboxAddress + 1, ULONG(ToFraction(c.mMinusA2))) &&
           mDriver.WriteX(kMailboxAddress + 2, ULONG(ToFraction(c.mMinusA1))) &&
           mDriver.WriteX(kMailboxAddress + 3, ULONG(ToFraction(c.mB2))) &&
           mDriver.WriteX(kMailboxAddress + 4, ULONG(ToFraction(c.mB1))) &&
           mDriver.WriteX(kMailboxAddress + 5, ULONG(ToFraction(c.mB0))) &&
           mDriver.WriteX(kMailboxAddress, address));
}

const sPEQValues* cFXPEQBands::GetPresets(ULONG config)
{
    switch (config) {
    case 2:
        return kReverbPresets;
    case 3:
        return kStandardDelayPresets;
    case 4:
        return kModulationPresets;
    case 5:
        return kSubTsDelayPresets;
    case 7:
        return kSubHarmonicPresets;
    case 10:
        return kPhaserPresets;
    case 12:
    case 13:
        return kPitchPresets;
    case 18:
    case 30:
        return kStereoDelayPresets;
    case 19:
        return kDeesserPresets;
    case 20:
        return kRotaryPresets;
    case 28:
    case 29:
        return kTapeDelayPresets;
    case 31:
        return kEchoPresets;
    case 32:
        return kDimensionPresets;
    default:
        return nullptr;
    }
}
