#include "StageBox/Core/FX/FXManagerDriverGatedVerb.h"

#include "StageBox/Core/FX/FXEffectWords.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/FX/FXManager.h"

#include <algorithm>

namespace FXGatedVerb
{
namespace
{
enum : ULONG
{
    kGatedPredelayType = 52,
    kGatedPatternType = 53,
    kGatedAttackType = 54,
    kGatedHoldType = 55,
    kGatedReleaseType = 56,
    kGatedWidthType = 57,
    kGatedDiffusionType = 58,
    kGatedResonanceType = 61,
};

constexpr ULONG kGatedUnity = cFXEffectWords::kUnity;
// 1024 position units per tap; one millisecond is 268435 / 1024 units.
constexpr ULONG kUnitsPerTap = 1024;
constexpr ULONG kUnitsPerMsScaled = 268435;
constexpr SLONG kRampFullScale = 0x100000;

const ULONG kGatedVerbHead[14] = {16, 502, 49, 80, 138, 236, 4000, 16, 173, 67, 297, 48, 614, 617};
const ULONG kGatedResHead[14] = {16, 379, 25, 80, 200, 75, 4000, 16, 41, 64, 144, 48, 248, 599};
const ULONG kGatedTapPositions[kTaps] = {
    98,    181,   268,   598,   937,   1189,  1333,  1356,  1733,  1969,  2098,  2207,  2320,  2474,  2542,  2725,
    2974,  3062,  3425,  3694,  3890,  4108,  4572,  4928,  5085,  5292,  5596,  5984,  6108,  6336,  6720,  6940,
    7033,  7036,  7380,  7575,  7644,  7664,  7850,  8073,  8114,  8149,  1,     147,   665,   882,   1088,  1197,
    1315,  1464,  1519,  1836,  2091,  2175,  2247,  2287,  2328,  2380,  2402,  2461,  2590,  2896,  2923,  2979,
    3010,  3285,  3448,  3606,  3916,  4207,  4509,  4621,  4804,  4958,  4996,  4999,  5530,  5824,  5919,  6012,
    6191,  6366,  6432,  6446,  6523,  6539,  6625,  6730,  6760,  6772,  6826,  6915,  7045,  7267,  7404,  7531,
    7844,  8044,  8180,  8247,  8804,  9094,  9143,  9409,  9798,  9979,  10387, 10508, 10635, 10828, 10852, 10982,
    11291, 11566, 12259, 12708, 13070, 13475, 13828, 14439, 14566, 14586, 14935, 14954, 15000, 15115, 15314, 15383,
};

// Signed 32-bit product and quotient as the program forms them.
SLONG EnvelopeWeight(SLONG weight, SLONG gain)
{
    return SLONG(int64_t(weight) * gain / 1024);
}
}  // namespace
}  // namespace FXGatedVerb

void cFXManagerNetObject::ProcessGatedVerbParameters(sIFXCCParameter parameter)
{
    using namespace FXGatedVerb;
    switch (parameter.mParamType)
    {
    case kGatedPredelayType:
        mDriver->GatedVerbPreDelay();
        break;
    case kGatedPatternType:
    case kGatedAttackType:
    case kGatedHoldType:
    case kGatedReleaseType:
        mDriver->GatedVerbReflectionWeights();
        break;
    case kGatedWidthType:
        mDriver->GatedVerbWidth();
        break;
    case kGatedDiffusionType:
        mDriver->GatedVerbDiffusion();
        break;
    case kGatedResonanceType:
        mDriver->GatedResonatorFreq();
        break;
    default:
        break;
    }
}

void cFXManagerDriver::GatedVerbPreDelay()
{
    using namespace FXGatedVerb;
    const int step = Step(kGatedPredelayType, 0);
    Clear(kGatedPredelayType, 0);
    WriteYWord(FX_BLOCK_P, 0, ULONG(std::max<SLONG>(0, cFXEffectWords::Trunc(float(step) * 48.0f))));
}

void FXGatedVerb::LimitEnvelope(int& attack, int& hold, int& release)
{
    int excess = attack + hold + release - kEnvelopeMs;
    for (int* time : {&release, &hold, &attack})
    {
        if (excess <= 0)
        {
            return;
        }
        const int cut = std::min(excess, *time);
        *time -= cut;
        excess -= cut;
    }
}

FXGatedVerb::ePattern FXGatedVerb::PatternOfSelector(int step)
{
    switch (step)
    {
    case 1:
        return kPatternB;
    case 2:
    case 3:
        return kPatternC;
    default:
        return kPatternA;
    }
}

void cFXManagerDriver::GatedVerbReflectionWeights()
{
    using namespace FXGatedVerb;
    const ePattern pattern = PatternOfSelector(Step(kGatedPatternType, 0));
    // Negative times are no times.
    int attack = std::max(Step(kGatedAttackType, 0), 0);
    int hold = std::max(Step(kGatedHoldType, 0), 0);
    int release = std::max(Step(kGatedReleaseType, 0), 0);
    LimitEnvelope(attack, hold, release);
    Clear(kGatedAttackType, 0);
    Clear(kGatedHoldType, 0);
    Clear(kGatedReleaseType, 0);
    Clear(kGatedPatternType, 0);

    const ULONG attackUnits = (ULONG(attack) * kUnitsPerMsScaled) >> 10;
    const ULONG holdUnits = (ULONG(hold) * kUnitsPerMsScaled) >> 10;
    const ULONG releaseUnits = (ULONG(release) * kUnitsPerMsScaled) >> 10;
    const ULONG up = attackUnits > 0 ? ULONG(kRampFullScale) / attackUnits : 0;
    const ULONG down = releaseUnits > 0 ? ULONG(kRampFullScale) / releaseUnits : 0;

    for (int tap = 0; tap < kTaps; ++tap)
    {
        const ULONG position = kUnitsPerTap * ULONG(tap);
        SLONG weights[2];
        for (int half = 0; half < 2; ++half)
        {
            const SLONG weight = PatternWeight(pattern, half, tap);
            if (position < attackUnits)
            {
                weights[half] = EnvelopeWeight(weight, SLONG(ULONG(tap) * up));
            }
            else if (position < attackUnits + holdUnits)
            {
                weights[half] = weight;
            }
            else if (position < attackUnits + holdUnits + releaseUnits)
            {
                const UWORD elapsedTaps = UWORD((position - attackUnits - holdUnits) >> 10);
                const SLONG gain = 1024 - SLONG(ULONG(elapsedTaps) * down);
                weights[half] = EnvelopeWeight(weight, gain);
            }
            else
            {
                weights[half] = 0;
            }
        }
        WriteYWord(FX_BLOCK_R, UWORD(5 + tap), ULONG(weights[0]));
        WriteYWord(FX_BLOCK_R2, UWORD(15 + tap), ULONG(weights[1]));
    }
}

void cFXManagerDriver::GatedVerbWidth()
{
    using namespace FXGatedVerb;
    const int step = Step(kGatedWidthType, 0);
    Clear(kGatedWidthType, 0);
    switch (step)
    {
    case 0:
        WriteYWord(FX_BLOCK_R, 133, 0x4C3EA8);
        WriteYWord(FX_BLOCK_R, 134, 0x4C3EA8);
        break;
    case 1:
        WriteYWord(FX_BLOCK_R, 133, kGatedUnity);
        WriteYWord(FX_BLOCK_R, 134, 0);
        break;
    case 2:
        WriteYWord(FX_BLOCK_R, 133, 0x7A0000);
        WriteYWord(FX_BLOCK_R, 134, 0xD80000);
        break;
    default:
        break;
    }
}

void cFXManagerDriver::GatedVerbDiffusion()
{
    using namespace FXGatedVerb;
    const float x = float(Step(kGatedDiffusionType, 0) * 0.1);
    Clear(kGatedDiffusionType, 0);
    const ULONG half = ULONG(cFXEffectWords::Trunc(0.5f * x * 8388608.0f)) - 1u;
    WriteYWord(FX_BLOCK_R, 0, half);
    WriteYWord(FX_BLOCK_R, 1, half);
    // The scaled fractions are formed in double and rounded to single, as the program expects.
    WriteYWord(FX_BLOCK_R, 2, ULONG(cFXEffectWords::Trunc(float(0.273 * double(x)) * 8388608.0f)) - 1u);
    WriteYWord(FX_BLOCK_R, 3, ULONG(cFXEffectWords::Trunc(float(-0.203 * double(x)) * 8388608.0f)) - 1u);
    WriteYWord(FX_BLOCK_R, 4, ULONG(cFXEffectWords::Trunc(-0.5f * x * 8388608.0f)) - 1u);
}

ULONG FXGatedVerb::ResonatorSpacing(int step)
{
    step = std::min(std::max(step, 0), 100);
    if (step <= 34)
    {
        return ULONG(step + 20);
    }
    if (step <= 68)
    {
        return ULONG(2 * step - 14);
    }
    return ULONG(3 * step - 82);
}

void cFXManagerDriver::GatedResonatorFreq()
{
    using namespace FXGatedVerb;
    const ULONG spacing = ResonatorSpacing(Step(kGatedResonanceType, 0));
    Clear(kGatedResonanceType, 0);
    // The two lines hold 8100 and 16300 samples; taps beyond park at the end.
    ULONG position = spacing / 2;
    for (UWORD word = 14; word <= 54; ++word, position += spacing)
    {
        WriteYWord(FX_BLOCK_P, word, std::min<ULONG>(position, 8100));
    }
    position = spacing / 2;
    for (UWORD word = 56; word <= 141; ++word, position += spacing)
    {
        WriteYWord(FX_BLOCK_P, word, std::min<ULONG>(position, 16300));
    }
}

// Both write the standard configuration and the fourteen head words of their program; the
// reverb then places its 128 taps.
void cFXManagerDriver::GatedVerbConstIni()
{
    using namespace FXGatedVerb;
    WriteStandardConfiguration();
    for (UWORD i = 0; i < 14; ++i)
    {
        WriteYWord(FX_BLOCK_P, i, kGatedVerbHead[i]);
    }
    for (UWORD i = 0; i < kTaps; ++i)
    {
        WriteYWord(FX_BLOCK_P, UWORD(14 + i), kGatedTapPositions[i]);
    }
}

void cFXManagerDriver::GatedResonatorConstIni()
{
    using namespace FXGatedVerb;
    WriteStandardConfiguration();
    for (UWORD i = 0; i < 14; ++i)
    {
        WriteYWord(FX_BLOCK_P, i, kGatedResHead[i]);
    }
}
