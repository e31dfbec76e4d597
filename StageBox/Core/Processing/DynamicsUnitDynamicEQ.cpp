// The dynamic EQ half of a dynamics unit: four bands whose all-pass sections are mixed in by
// their detectors.
#include "StageBox/Core/Processing/DynamicsUnit.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"

#include <array>

namespace DynamicEQWords {

constexpr double kDynEQScale = 268435456.0;
constexpr double kDynEQSamplePeriod = 1.0 / 96000.0;

constexpr UWORD kReleaseWord60 = 60;
constexpr UWORD kReleaseWord64 = 64;
constexpr UWORD kReleaseWord68 = 68;
constexpr UWORD kReleaseWord72 = 72;
constexpr UWORD kDynEQThresholdWord = 76;
constexpr UWORD kRatioBelowWord = 80;
constexpr UWORD kRatioAboveWord = 84;
constexpr UWORD kReleaseWord88 = 88;
constexpr UWORD kReleaseWord92 = 92;
constexpr UWORD kBandInWord = 96;
constexpr UWORD kBandOutWord = 100;

constexpr int kNumberOfWidths = 33;
const UWORD kWidths[kNumberOfWidths] = {148, 161, 179, 204, 230,  256,  281,  307,  320,  332,  345,
                                        358, 371, 384, 396, 409,  422,  455,  473,  493,  512,  549,
                                        588, 667, 817, 960, 1116, 1280, 1475, 1817, 2215, 2560, 3077};

constexpr int kNumberOfRatioSteps = 54;
constexpr int kNumberOfDynEQRatios = 2 * kNumberOfRatioSteps + 1;
const double kRatioSteps[kNumberOfRatioSteps] = {
    1.04, 1.06, 1.08, 1.1, 1.12, 1.14, 1.16, 1.18, 1.2, 1.23, 1.26, 1.29, 1.32, 1.36, 1.4, 1.45, 1.5, 1.55,
    1.6,  1.65, 1.7,  1.75, 1.8, 1.85, 2,    2.15, 2.3, 2.45, 2.6,  2.75, 3,    3.25, 3.5, 3.75, 4,   4.5,
    5,    6,    7,    8,    9,   10,   11,   12,   13,  14,   15,   16,   17,   18,   19,  21,   23,  25};

// Cut/boost factors: 1:1 in the middle, cuts below it, boosts above.
std::array<double, kNumberOfDynEQRatios> MakeRatioFactors()
{
    std::array<double, kNumberOfDynEQRatios> factors{};
    for (int k = 1; k <= kNumberOfRatioSteps; ++k) {
        const double m = 1.0 - 1.0 / kRatioSteps[k - 1];
        factors[size_t(kNumberOfRatioSteps + k)] = m;
        factors[size_t(kNumberOfRatioSteps - k)] = -m;
    }
    return factors;
}

const std::array<double, kNumberOfDynEQRatios> kRatioFactors = MakeRatioFactors();

// Detector release presets per option and band, in write order: words 68, 72, 64, 60, 92, 88.
const ULONG kReleasePresets[2][NUMBER_OF_PELMO_BANDS][6] = {
    {{2649884, 2369229, 266207788, 576, 279474, 11184},
     {2649884, 2369229, 266207788, 576, 447019, 15977},
     {2649884, 2369229, 266207788, 576, 744619, 22368},
     {2649884, 2369229, 266207788, 576, 744619, 37280}},
    {{0, 0, 266207788, 1920, 930451, 55918},
     {0, 0, 265653766, 1536, 930451, 74555},
     {0, 0, 262900902, 768, 1593084, 111824},
     {0, 0, 257480459, 384, 3702498, 111824}},
};

} // namespace DynamicEQWords

using namespace DynamicEQWords;

sBiquadCoefficients cDynamicsUnit::DynEQBandShape(UBYTE band) const
{
    int widthIndex = GetPointSelector(UBYTE(PP_DYNEQ_WIDTH_1 + band));
    if (widthIndex < 0 || widthIndex >= kNumberOfWidths) {
        DebugErrTrace(TRACE_HERE, "Width index out of range: %d, for: %s", widthIndex, GetName());
        widthIndex = widthIndex < 0 ? 0 : kNumberOfWidths - 1;
    }
    const double frequency = GetPointFrequency(UBYTE(PP_DYNEQ_FREQUENCY_1 + band));
    // The end bands at the narrowest setting become shelves.
    if (widthIndex == 0 && band == 0)
        return cBiquadFunctions::AllpassLPF(frequency, 1.0, kDynEQSamplePeriod);
    if (widthIndex == 0 && band == NUMBER_OF_PELMO_BANDS - 1)
        return cBiquadFunctions::AllpassHPF(frequency, 1.0, kDynEQSamplePeriod);
    return cBiquadFunctions::AllpassBPF(kWidths[widthIndex] / 256.0, frequency, 1.0, kDynEQSamplePeriod);
}

void cDynamicsUnit::DynEQSetCutBoostAndEQ(UBYTE band)
{
    if (band >= NUMBER_OF_PELMO_BANDS) {
        DebugErrTrace(TRACE_HERE, "unhandled band: %d", int(band));
        return;
    }
    const UWORD ratioIndex = GetPointValue(UBYTE(PP_DYNEQ_RATIO_1 + band));
    const double m = kRatioFactors[ratioIndex < kNumberOfDynEQRatios ? ratioIndex : 0];
    for (UBYTE first : {PP_DYNEQ_RATIO_1, PP_DYNEQ_ABOVE_BELOW_1, PP_DYNEQ_RELEASE_1, PP_DYNEQ_WIDTH_1,
                        PP_DYNEQ_FREQUENCY_1})
        mPointPending[first + band] = false;

    if (IsPointOn(UBYTE(PP_DYNEQ_ABOVE_BELOW_1 + band))) {
        WriteWord(UWORD(kRatioBelowWord + band), 0);
        WriteWord(UWORD(kRatioAboveWord + band), ULONG(SLONG(-m * kDynEQScale)));
    } else {
        WriteWord(UWORD(kRatioBelowWord + band), ULONG(SLONG(m * kDynEQScale)));
        WriteWord(UWORD(kRatioAboveWord + band), 0);
    }

    const int option = GetPointSelector(UBYTE(PP_DYNEQ_RELEASE_1 + band));
    if (option == 0 || option == 1) {
        const ULONG* preset = kReleasePresets[option][band];
        const UWORD words[6] = {kReleaseWord68, kReleaseWord72, kReleaseWord64,
                                kReleaseWord60, kReleaseWord92, kReleaseWord88};
        for (int n = 0; n < 6; ++n)
            WriteWord(UWORD(words[n] + band), preset[n]);
    } else {
        DebugErrTrace(TRACE_HERE, "unhandled release option: %d", option);
    }

    WriteSection(UBYTE(kDynEQBandSection + band), DynEQBandShape(band));
    RefreshDynEQSideChainFilter(band);
}

void cDynamicsUnit::DynEQSetThreshold(UBYTE point)
{
    const int band = int(point) - PP_DYNEQ_THRESHOLD_1;
    if (band < 0 || band >= NUMBER_OF_PELMO_BANDS) {
        DebugErrTrace(TRACE_HERE, "Unhandled Band: %d, for: %s", band, GetName());
        return;
    }
    mPointPending[point] = false;
    WriteWord(UWORD(kDynEQThresholdWord + band), ThresholdWord(GetPointValue(point)));
}

void cDynamicsUnit::DynEQSetEQIn()
{
    ClearPending(PP_DYNEQ_BAND_IN_1, PP_DYNEQ_BAND_IN_1 + 3);
    for (UBYTE band = 0; band < NUMBER_OF_PELMO_BANDS; ++band) {
        const bool in = IsPointOn(UBYTE(PP_DYNEQ_BAND_IN_1 + band));
        WriteWord(UWORD(kBandInWord + band), in ? kUnity : 0);
        WriteWord(UWORD(kBandOutWord + band), in ? 0 : kUnity);
    }
}

void cDynamicsUnit::RefreshDynEQSideChainFilter(UBYTE band)
{
    if (band >= NUMBER_OF_PELMO_BANDS) {
        DebugErrTrace(TRACE_HERE, "unhandled Band: %d", int(band));
        return;
    }
    sBiquadCoefficients section;
    if (mDynEQWide[band].Get() != 0)
        section.mB0 = -1.0;
    else
        section = DynEQBandShape(band);
    WriteSection(UBYTE(kDynEQSideChainSection + band), section);
}
