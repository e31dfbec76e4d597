// The multiband compressor half of a dynamics unit: crossovers, band detectors, gains.
#include "StageBox/Core/Processing/DynamicsUnit.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/CoeffLookup.h"

#include <cmath>

namespace DynamicsCompressorWords {

constexpr double kScale = 268435456.0;
constexpr double kSampleRate = 96000.0;
constexpr double kSamplePeriod = 1.0 / kSampleRate;
constexpr double kButterworthQ = 0.707106781187;
constexpr double kDetectorUpdateRate = 24000.0;

constexpr UWORD kThresholdWord = 16;
constexpr UWORD kSoftKneeWord = 20;
constexpr UWORD kRatioWord = 32;
constexpr UWORD kGainWord = 52;
constexpr UWORD kOutWord = 56;

constexpr int kNumberOfRatios = 53;
const double kRatios[kNumberOfRatios] = {1,   1.025, 1.05, 1.075, 1.1, 1.125, 1.15, 1.175, 1.2, 1.25, 1.3,
                                         1.35, 1.4,  1.45, 1.5,   1.55, 1.6,  1.65, 1.7,   1.75, 1.8, 1.9,
                                         2,   2.1,   2.2,  2.3,   2.4, 2.5,   2.6,  2.8,   3,   3.2,  3.4,
                                         3.6, 3.8,   4,    4.2,   4.4, 4.6,   4.8,  5,     5.2, 5.5,  6,
                                         6.5, 7,     7.5,  8,     9,   10,    12,   16,    20};

constexpr int kNumberOfDetectorTypes = 6;
constexpr ULONG kDetectorPresetA = 576;
constexpr ULONG kDetectorPresetB = 266207788;

// The fixed ballistics of detector types 2 to 5: words 8 + b, 12 + b, 36 + b, 40 + b, 44 + b.
struct sDetectorPreset
{
    ULONG mWord8;
    ULONG mWord12;
    ULONG mWord36[NUMBER_OF_PELMO_BANDS];
    ULONG mWord40;
    ULONG mWord44[NUMBER_OF_PELMO_BANDS];
};

const sDetectorPreset kDetectorPresets[kNumberOfDetectorTypes - 2] = {
    {5534553, 5534553, {111824, 111824, 111824, 111824}, 131533, {10954996, 10954996, 10954996, 10954996}},
    {1312640, 1312640, {37280, 37280, 37280, 37280}, 131533, {1593084, 1593084, 1593084, 1593084}},
    {0, 0, {11184, 22368, 22368, 37280}, 0, {558658, 1116154, 1116154, 1593084}},
    {0, 0, {37280, 37280, 37280, 37280}, 0, {1116154, 2227667, 2227667, 3702498}},
};

// One-pole smoother coefficient of a time code, at the detector's update rate.
ULONG ConvertTimeToExpCoeff(UWORD time)
{
    const double x = std::exp(-1.0 / (UWORDToTime(time) * kDetectorUpdateRate));
    if (1.0 - x >= 1.0)
        return cDynamicsUnit::kUnity;
    return ULONG(SLONG((1.0 - x) * kScale));
}

// The step that releases 10 dB over the time code's time (threshold words are natural-log
// levels divided by 16).
ULONG ConvertTimeToLinReleaseCoeff(UWORD time)
{
    const double x = 2.9981576731693295e-6 / UWORDToTime(time);
    if (x >= 1.0)
        return cDynamicsUnit::kUnity;
    return ULONG(SLONG(x * kScale));
}

sBiquadCoefficients PassSection()
{
    sBiquadCoefficients section;
    section.mB0 = 1.0;
    return section;
}

} // namespace DynamicsCompressorWords

using namespace DynamicsCompressorWords;

ULONG cDynamicsUnit::ThresholdWord(UWORD value)
{
    const double dB = cDynamicsProgramDefines::GetFromOffsetHalved(value);
    const SWORD s = SWORD(SLONG(dB * 256.0));
    return ULONG(SLONG(std::log(std::pow(10.0, (s - 7690) / 5120.0)) * 0.0625 * kScale));
}

void cDynamicsUnit::MultiBCompSetThreshold(UBYTE point)
{
    const int band = int(point) - PP_MBC_THRESHOLD_1;
    if (band < 0 || band >= NUMBER_OF_PELMO_BANDS) {
        DebugErrTrace(TRACE_HERE, "Unhandled Band: %d, for: %s", band, GetName());
        return;
    }
    mPointPending[point] = false;
    WriteWord(UWORD(kThresholdWord + band), ThresholdWord(GetPointValue(point)));
}

void cDynamicsUnit::MultiBCompSetRatio(UBYTE point)
{
    const int band = int(point) - PP_MBC_RATIO_1;
    if (band < 0 || band >= NUMBER_OF_PELMO_BANDS) {
        DebugErrTrace(TRACE_HERE, "Unhandled Band: %d, for: %s", band, GetName());
        return;
    }
    mPointPending[point] = false;
    const int index = GetPointSelector(point);
    if (index < 0 || index >= kNumberOfRatios) {
        DebugErrTrace(TRACE_HERE, "Ratio index out of range: %d, for: %s", index, GetName());
        return;
    }
    WriteWord(UWORD(kRatioWord + band), ULONG(SLONG((1.0 / kRatios[index] - 1.0) * kScale)));
}

void cDynamicsUnit::CalculateMBCMakupGainCoeff(bool bandIn, UWORD gain, ULONG& gainWord, ULONG& outWord) const
{
    if (!bandIn) {
        gainWord = 0;
        outWord = kUnity;
        return;
    }
    const SWORD dB256 = SWORD((int(gain) - 32768) * 256 / 10);
    gainWord = ULONG(COEFF_LOOKUP.GetCoeffS3d24(dB256, 0, 0));
    outWord = 0;
}

void cDynamicsUnit::WriteLowBandGains(ULONG gain0, ULONG out0, ULONG gain1, ULONG out1)
{
    WriteWord(kGainWord, gain0);
    WriteWord(kOutWord, out0);
    WriteWord(kGainWord + 1, gain1);
    WriteWord(kOutWord + 1, out1);
}

void cDynamicsUnit::MultiBCompSetGainAndBandIn()
{
    ClearPending(PP_MBC_BAND_IN_1, PP_MBC_GAIN_1 + 3);
    bool bandIn[NUMBER_OF_PELMO_BANDS];
    bool anyIn = false;
    for (UBYTE band = 0; band < NUMBER_OF_PELMO_BANDS; ++band) {
        bandIn[band] = IsPointOn(UBYTE(PP_MBC_BAND_IN_1 + band));
        anyIn = anyIn || bandIn[band];
    }
    if (!anyIn) {
        mAllBandsOut = true;
        for (UWORD band = 0; band < NUMBER_OF_PELMO_BANDS; ++band) {
            WriteWord(UWORD(kGainWord + band), 0);
            WriteWord(UWORD(kOutWord + band), 0);
        }
        WriteWord(kAllBandsOutWord, kUnity);
        return;
    }
    mAllBandsOut = false;
    ULONG gain[NUMBER_OF_PELMO_BANDS];
    ULONG out[NUMBER_OF_PELMO_BANDS];
    for (UBYTE band = 0; band < NUMBER_OF_PELMO_BANDS; ++band)
        CalculateMBCMakupGainCoeff(bandIn[band], GetPointValue(UBYTE(PP_MBC_GAIN_1 + band)), gain[band], out[band]);
    if (!mLowBandMute)
        WriteLowBandGains(gain[0], out[0], gain[1], out[1]);
    WriteWord(kGainWord + 2, IsThreeBand() ? 0 : gain[2]);
    WriteWord(kOutWord + 2, IsThreeBand() ? 0 : out[2]);
    WriteWord(kGainWord + 3, gain[3]);
    WriteWord(kOutWord + 3, out[3]);
    WriteWord(kAllBandsOutWord, 0);
}

void cDynamicsUnit::MultiBCompSetSoftKnee()
{
    mPointPending[PP_MBC_SOFT_KNEE] = false;
    const bool on = IsPointOn(PP_MBC_SOFT_KNEE);
    for (UWORD band = 0; band < NUMBER_OF_PELMO_BANDS; ++band) {
        WriteWord(UWORD(kSoftKneeWord + band), on ? 14123936 : 0);
        WriteWord(UWORD(kSoftKneeWord + 4 + band), on ? 155372255 : kUnity);
        WriteWord(UWORD(kSoftKneeWord + 8 + band), on ? 141328896 : 0);
    }
}

void cDynamicsUnit::MultiBCompSetAttackReleaseType(UBYTE band)
{
    if (band >= NUMBER_OF_PELMO_BANDS) {
        DebugErrTrace(TRACE_HERE, "Unhandled Band: %d, for: %s", int(band), GetName());
        return;
    }
    const int type = GetPointSelector(PP_MBC_DETECTOR_TYPE);
    if (type < 0 || type >= kNumberOfDetectorTypes) {
        DebugErrTrace(TRACE_HERE, "Type out of range = %d", type);
        return;
    }
    const UWORD attack = GetPointValue(UBYTE(PP_MBC_ATTACK_1 + band));
    const UWORD release = GetPointValue(UBYTE(PP_MBC_RELEASE_1 + band));
    ULONG word8 = 0, word12 = 0, word36 = 0, word40 = 0, word44 = 0, word48 = 0;
    if (type == 0) {
        word44 = ConvertTimeToExpCoeff(attack);
        word48 = ConvertTimeToLinReleaseCoeff(release);
    } else if (type == 1) {
        word8 = 2649884;
        word12 = 2369229;
        word36 = ConvertTimeToExpCoeff(release);
        word44 = ConvertTimeToExpCoeff(attack);
    } else {
        const sDetectorPreset& preset = kDetectorPresets[type - 2];
        word8 = preset.mWord8;
        word12 = preset.mWord12;
        word36 = preset.mWord36[band];
        word40 = preset.mWord40;
        word44 = preset.mWord44[band];
    }
    WriteWord(UWORD(8 + band), word8);
    WriteWord(UWORD(12 + band), word12);
    WriteWord(UWORD(4 + band), kDetectorPresetB);
    WriteWord(band, kDetectorPresetA);
    WriteWord(UWORD(36 + band), word36);
    WriteWord(UWORD(48 + band), word48);
    WriteWord(UWORD(40 + band), word40);
    WriteWord(UWORD(44 + band), word44);
}

void cDynamicsUnit::SetTempMBCompBand1And2Bypass(bool on)
{
    mLowBandMute = on;
    mLowBandMuteCounter = 0;
    mCrossoverCounter = 0;
    if (on) {
        mCrossoverWritePending = true;
        WriteLowBandGains(0, 0, 0, 0);
    } else {
        MultiBCompSetGainAndBandIn();
    }
}

void cDynamicsUnit::MultiBCompSetFrequencyAndSlope()
{
    constexpr double kLowBandMuteBelow = 200.0;
    if (mPointPending[PP_MBC_SLOPE]) {
        // The slope written at start-up changes nothing audible; later changes of a low
        // crossover would click, so the low bands are silenced while their filters change.
        if (mFirstSlopeChange)
            mFirstSlopeChange = false;
        else if (GetPointFrequency(PP_MBC_FREQ_1) < kLowBandMuteBelow && !mAllBandsOut)
            SetTempMBCompBand1And2Bypass(true);
    }
    ClearPending(PP_MBC_FREQ_1, PP_MBC_SLOPE);
    if (!mCrossoverWritePending)
        WriteBiquadCoeffs();
}

void cDynamicsUnit::WriteBiquadCoeffs()
{
    const double f3 = GetPointFrequency(PP_MBC_FREQ_3);
    const double frequencies[3] = {GetPointFrequency(PP_MBC_FREQ_1),
                                   IsThreeBand() ? f3 : GetPointFrequency(PP_MBC_FREQ_2), f3};
    const int mode = GetPointSelector(PP_MBC_SLOPE);
    if (mode < 0 || mode > 2) {
        DebugErrTrace(TRACE_HERE, "Unhandled slope mode %d", mode);
        return;
    }
    for (UBYTE crossover = 0; crossover < 3; ++crossover) {
        const double f = frequencies[crossover];
        sBiquadCoefficients sections[4];
        if (mode == 2) {
            sections[0] = sections[1] = cBiquadFunctions::LPF(kButterworthQ, f, 1.0, kSamplePeriod, kSampleRate);
            sections[2] = sections[3] = cBiquadFunctions::HPF(kButterworthQ, f, 1.0, kSamplePeriod, kSampleRate);
        } else if (mode == 1) {
            sections[0] = cBiquadFunctions::LPRC(f, 1.0, kSamplePeriod, kSampleRate);
            sections[1] = cBiquadFunctions::LPF(1.0, f, 1.0, kSamplePeriod, kSampleRate);
            sections[2] = cBiquadFunctions::HPRC(f, 1.0, kSamplePeriod, kSampleRate);
            sections[3] = cBiquadFunctions::HPF(1.0, f, 1.0, kSamplePeriod, kSampleRate);
        } else {
            sections[0] = cBiquadFunctions::LPRC(f, 1.0, kSamplePeriod, kSampleRate);
            sections[1] = sections[3] = cBiquadFunctions::Bell(0.0, f, kButterworthQ, 1.0, kSamplePeriod);
            sections[2] = cBiquadFunctions::HPRC(f, 1.0, kSamplePeriod, kSampleRate);
        }
        for (UBYTE n = 0; n < 4; ++n)
            WriteSection(UBYTE(4 * crossover + n), sections[n]);
    }
    RefreshMBCSideChainFilters();
}

void cDynamicsUnit::RefreshMBCSideChainFilters()
{
    if (IsThreeBand())
        RefreshMBC3SideChainFilters();
    else
        RefreshMBC4SideChainFilters();
}

// A band filter of the side chain: second-order when the slope is not 6 dB per octave, and a
// pass-through for a band that listens wide.
sBiquadCoefficients cDynamicsUnit::MBCSideChainSection(UBYTE band, bool highPass, UBYTE point) const
{
    if (mMBCWide[band].Get() != 0)
        return PassSection();
    const double f = GetPointFrequency(point);
    if (GetPointSelector(PP_MBC_SLOPE) != 0)
        return highPass ? cBiquadFunctions::HPF(kButterworthQ, f, 1.0, kSamplePeriod, kSampleRate)
                        : cBiquadFunctions::LPF(kButterworthQ, f, 1.0, kSamplePeriod, kSampleRate);
    return highPass ? cBiquadFunctions::HPRC(f, 1.0, kSamplePeriod, kSampleRate)
                    : cBiquadFunctions::LPRC(f, 1.0, kSamplePeriod, kSampleRate);
}

void cDynamicsUnit::RefreshMBC4SideChainFilters()
{
    const sBiquadCoefficients slots[6] = {
        MBCSideChainSection(0, false, PP_MBC_FREQ_1), MBCSideChainSection(1, true, PP_MBC_FREQ_1),
        MBCSideChainSection(1, false, PP_MBC_FREQ_2), MBCSideChainSection(2, true, PP_MBC_FREQ_2),
        MBCSideChainSection(2, false, PP_MBC_FREQ_3), MBCSideChainSection(3, true, PP_MBC_FREQ_3),
    };
    for (UBYTE slot = 0; slot < 6; ++slot)
        WriteSection(UBYTE(kMBCSideChainSection + slot), slots[slot]);
}

// Band 2 is not there: its two slots are left as they are.
void cDynamicsUnit::RefreshMBC3SideChainFilters()
{
    WriteSection(UBYTE(kMBCSideChainSection + 0), MBCSideChainSection(0, false, PP_MBC_FREQ_1));
    WriteSection(UBYTE(kMBCSideChainSection + 1), MBCSideChainSection(1, true, PP_MBC_FREQ_1));
    WriteSection(UBYTE(kMBCSideChainSection + 2), MBCSideChainSection(1, false, PP_MBC_FREQ_3));
    WriteSection(UBYTE(kMBCSideChainSection + 5), MBCSideChainSection(3, true, PP_MBC_FREQ_3));
}
