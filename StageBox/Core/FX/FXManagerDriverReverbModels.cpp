#include "StageBox/Core/FX/FXManagerDriverReverb.h"

#include "StageBox/Core/FX/FXEffectWords.h"
#include "StageBox/Core/FX/FXManagerDriver.h"

#include <algorithm>

// The reflection words of the four reverb models: taps Y:P+7 to Y:P+34 with their gains in the
// first ramp block, an input diffuser at Y:P+0 to Y:P+4 and an output diffuser at Y:P+35 to
// Y:P+39. A model rewrites all of them in one pass once the return has been muted long enough.

namespace FXReverb
{
struct sTap
{
    SLONG mLength;
    SLONG mGain;
    // Parked taps are written as they are, whatever their length.
    bool mPlaceholder;
};
}  // namespace FXReverb

namespace FXReverb
{
namespace
{
constexpr UWORD kFirstTapWord = 7;
constexpr int kTapCount = 28;
// Longer taps do not fit the reflection line.
constexpr SLONG kTapLimit = 8190;
constexpr SLONG kLeaderLength = 8189;

UWORD GainWordOfTap(UWORD lengthWord)
{
    if (lengthWord <= 18)
    {
        return UWORD(lengthWord - 4);
    }
    if (lengthWord <= 28)
    {
        return UWORD(lengthWord - 2);
    }
    return lengthWord;
}

SLONG TruncSingle(float value)
{
    return cFXEffectWords::Trunc(value);
}

// trunc(m * factor) in single precision.
SLONG Scaled(double m, float factor)
{
    return TruncSingle(float(m) * factor);
}

}  // namespace
}  // namespace FXReverb

int cFXManagerDriver::ReverbSizeStep(ULONG subType)
{
    using namespace FXReverb;
    const int step = Step(kTypeSize, subType);
    Clear(kTypeSize, subType);
    // Sizes arrive limited to 1 to 10; holding them there keeps every tap finite.
    return std::min(std::max(step, 1), 10);
}

int cFXManagerDriver::ReverbPredelaySamples(ULONG subType)
{
    using namespace FXReverb;
    const int step = Step(kTypePredelay, subType);
    Clear(kTypePredelay, subType);
    return cFXEffectWords::Trunc(48.0f * float(std::min(std::max(step, 0), 170)));
}

bool cFXManagerDriver::SizeLimitedLoad(UWORD lengthWord, UWORD gainWord, SLONG length, SLONG gain)
{
    using namespace FXReverb;
    const bool fits = length < kTapLimit;
    WriteYWord(FX_BLOCK_P, lengthWord, fits ? ULONG(length) : 0);
    WriteYWord(FX_BLOCK_R, gainWord, fits ? ULONG(gain) : 0);
    return fits;
}

void cFXManagerDriver::WriteReverbDiffuser(UWORD totalWord, const SLONG lengths[4])
{
    using namespace FXReverb;
    WriteYWord(FX_BLOCK_P, totalWord, ULONG(lengths[0] + lengths[1] + lengths[2] + lengths[3] - 1));
    for (UWORD i = 0; i < 4; ++i)
    {
        WriteYWord(FX_BLOCK_P, UWORD(totalWord + 1 + i), ULONG(lengths[i]));
    }
}

void cFXManagerDriver::ClearReverbReflectionConfiguration()
{
    using namespace FXReverb;
    for (UWORD offset = 9; offset <= 12; ++offset)
    {
        WriteXWord(FX_BLOCK_K, offset, 0);
    }
}

void cFXManagerDriver::WriteReverbTaps(const FXReverb::sTap* taps, int count)
{
    using namespace FXReverb;
    bool leaderFits[3] = {true, true, true};
    const UWORD leaders[3] = {7, 19, 29};
    for (int i = 0; i < kTapCount; ++i)
    {
        const UWORD lengthWord = UWORD(kFirstTapWord + i);
        const UWORD gainWord = GainWordOfTap(lengthWord);
        const sTap& tap = taps[i];
        if (tap.mPlaceholder)
        {
            WriteYWord(FX_BLOCK_P, lengthWord, ULONG(tap.mLength));
            WriteYWord(FX_BLOCK_R, gainWord, ULONG(tap.mGain));
            continue;
        }
        const bool fits = SizeLimitedLoad(lengthWord, gainWord, tap.mLength, tap.mGain);
        for (int leader = 0; leader < 3; ++leader)
        {
            if (leaders[leader] == lengthWord)
            {
                leaderFits[leader] = fits;
            }
        }
    }
    // A leader that did not fit still has to lead: it is parked at the end of the line, silent.
    for (int leader = 0; leader < count; ++leader)
    {
        if (!leaderFits[leader])
        {
            WriteYWord(FX_BLOCK_P, leaders[leader], ULONG(kLeaderLength));
        }
    }
}

void cFXManagerDriver::FinishReverbReflections(const SLONG outputDiffuser[4])
{
    using namespace FXReverb;
    WriteYWord(FX_BLOCK_R, 37, 0);
    WriteReverbDiffuser(35, outputDiffuser);
    Unit().ConditionalUnmuteAndIdle();
    SetCodeUpdateBit();
}

void cFXManagerDriver::ReflectionModelPlate()
{
    using namespace FXReverb;
    if (ReflectionModelStartServices())
    {
        return;
    }
    const int n = ReverbSizeStep(10);
    const SLONG pd = ReverbPredelaySamples(9);
    const float c = float((n - 1) * 0.3334 + 1.0);

    const SLONG input[4] = {Scaled(8, c), Scaled(30, c), Scaled(23, c), Scaled(45, c)};
    const SLONG b1 = pd + Scaled(624, c);
    const SLONG b2 = pd + Scaled(1538, c);
    const sTap taps[kTapCount] = {
        {pd + Scaled(1, c), 0x220000, false},
        {pd + Scaled(121, c), 0x170000, false},
        {pd + Scaled(321, c), SLONG(0xFFE90000), false},
        {1365, 0, true},
        {1365, 0, true},
        {1365, 0, true},
        {pd + Scaled(33, c), 0x190000, false},
        {pd + Scaled(160, c), SLONG(0xFFDF0000), false},
        {pd + Scaled(361, c), 0x230000, false},
        {1365, 0, true},
        {1365, 0, true},
        {1365, 0, true},
        {b1, 0x190000, false},
        {b1 + Scaled(313, c), 0x220000, false},
        {b1 + Scaled(672, c), SLONG(0xFFEA0000), false},
        {1365, 0, true},
        {1365, 0, true},
        {b1 + Scaled(64, c), SLONG(0xFFE80000), false},
        {b1 + Scaled(406, c), 0x210000, false},
        {b1 + Scaled(628, c), 0x140000, false},
        {1365, 0, true},
        {1365, 0, true},
        {b2, 0x210000, false},
        {b2 + Scaled(359, c), SLONG(0xFFEB0000), false},
        {b2 + Scaled(548, c), 0x160000, false},
        {b2 + Scaled(32, c), 0x230000, false},
        {b2 + Scaled(313, c), 0x130000, false},
        {b2 + Scaled(659, c), SLONG(0xFFEC0000), false},
    };
    const SLONG output[4] = {Scaled(416, c), Scaled(308, c), Scaled(105, c), Scaled(132, c)};

    ClearReverbReflectionConfiguration();
    WriteReverbDiffuser(0, input);
    WriteReverbTaps(taps, 3);
    FinishReverbReflections(output);
}

void cFXManagerDriver::ReflectionModelHall()
{
    using namespace FXReverb;
    if (ReflectionModelStartServices())
    {
        return;
    }
    const int n = ReverbSizeStep(12);
    const SLONG pd = ReverbPredelaySamples(11);
    const int a = std::min(n, 6);
    const float f = float(0.02 * n + 0.98);
    const float g = float(0.1 * n + 0.9);
    const SLONG b = pd + (230 * n + 2800);
    const SLONG early = 80 * n + 800;

    const SLONG input[4] = {8 * a, 30 * a, 23 * a, 45 * a};
    const SLONG earlyLengths[12] = {1, 192, 464, 1289, 1936, 2569, 96, 289, 505, 1383, 2192, 2928};
    const SLONG earlyGains[12] = {0x0C0000, 0x0F0000, SLONG(0xFFFB147B), 0x0AFDF3, 0x09FEF9, SLONG(0xFFFD0000),
                                  0x0F0000, 0x0C0000, 0x060000,          0x09FEF9, 0x0AFDF3, 0x030000};
    const SLONG lateOffsets[15] = {169, 385, 626, 841, 32, 329, 528, 752, 921, 1065, 1209, 1440, 1040, 1264, 1392};
    const SLONG lateGains[15] = {0x1A0000,  0x1C0000, 0x1B0000, 0x1A0000, -0x080000, 0x1B0000, 0x1A0000, 0x1C0000,
                                 0x1B0000,  0x1B0000, 0x180000, 0x0A0000, 0x1A0000,  -0x070000, 0x090000};

    sTap taps[kTapCount];
    for (int i = 0; i < 12; ++i)
    {
        taps[i] = {pd + earlyLengths[i], earlyGains[i], false};
    }
    taps[12] = {b - early, Scaled(0x080000, g), false};
    for (int i = 0; i < 15; ++i)
    {
        taps[13 + i] = {b + Scaled(lateOffsets[i], f), Scaled(lateGains[i], g), false};
    }
    const SLONG output[4] = {416, 308, 114 * a, 137 * a};

    ClearReverbReflectionConfiguration();
    WriteReverbDiffuser(0, input);
    WriteReverbTaps(taps, 3);
    FinishReverbReflections(output);
}

void cFXManagerDriver::ReflectionModelEMT()
{
    using namespace FXReverb;
    if (ReflectionModelStartServices())
    {
        return;
    }
    const SLONG pd = ReverbPredelaySamples(13);
    const int decayDelay = Step(kTypeDecayDelay, 0);
    Clear(kTypeDecayDelay, 0);
    // The program carries a size, but this model has none: its change is taken up with nothing
    // to place, rather than left pending and reported as a fault at every program load.
    Clear(kTypeSize, 13);
    const SLONG dd = cFXEffectWords::Trunc(48.0f * float(std::min(std::max(decayDelay, 0), 40)));

    const SLONG diffuser[4] = {1, 1, 1, 1};
    const SLONG earlyLengths[12] = {480, 1344, 1872, 2048, 3008, 3337, 16, 782, 1152, 1296, 3088, 3728};
    const SLONG earlyGains[12] = {0x200000,          SLONG(0xFFE80000), 0x100000, 0x000831,
                                  0x000831,          0x000831,          SLONG(0xFFD9999A), 0x133333,
                                  SLONG(0xFFF00000), 0x080000,          0x000831, 0x000831};
    sTap taps[kTapCount];
    for (int i = 0; i < 12; ++i)
    {
        taps[i] = {pd + earlyLengths[i], earlyGains[i], false};
    }
    taps[12] = {pd + 960 + dd, 0, false};
    for (int i = 13; i < kTapCount; ++i)
    {
        taps[i] = {16, 0, true};
    }

    ClearReverbReflectionConfiguration();
    WriteReverbDiffuser(0, diffuser);
    WriteReverbTaps(taps, 2);
    FinishReverbReflections(diffuser);
}

void cFXManagerDriver::ReflectionModelRoom()
{
    using namespace FXReverb;
    if (ReflectionModelStartServices())
    {
        return;
    }
    const int n = ReverbSizeStep(15);
    const SLONG pd = ReverbPredelaySamples(14);
    const int a = std::min(n, 6);
    const float e = float(0.045 * n + 0.7);
    const float z = float(0.14 * n + 0.86);
    const float u = float(1.0 - 0.03 * n);
    const SLONG w = 70 * n + 700;
    const SLONG g1 = TruncSingle(float(0x400000) * u);
    const SLONG g2 = TruncSingle(float(0x060000) * z);
    const float fg1 = float(g1);
    const float fg2 = float(g2);

    const SLONG input[4] = {8 * a, 30 * a, 23 * a, 45 * a};
    sTap taps[kTapCount];
    taps[0] = {pd + TruncSingle(e + e), g1, false};
    const double early1[5] = {144, 480, 624, 864, 1104};
    const float early1Gains[5] = {0.9f, -0.8f, 0.65f, 0.7f, -0.5f};
    for (int i = 0; i < 5; ++i)
    {
        taps[1 + i] = {pd + Scaled(early1[i], e), TruncSingle(early1Gains[i] * fg1), false};
    }
    taps[6] = {pd + Scaled(16, e), -g1, false};
    const double early2[5] = {240, 480, 768, 912, 1136};
    const float early2Gains[5] = {-0.9f, 0.8f, -0.65f, -0.7f, 0.5f};
    for (int i = 0; i < 5; ++i)
    {
        taps[7 + i] = {pd + Scaled(early2[i], e), TruncSingle(early2Gains[i] * fg1), false};
    }

    const SLONG b = pd + Scaled(800, z);
    taps[12] = {b - w, g2, false};
    const SLONG lateOffsets[15] = {169, 385, 626, 841, 32, 329, 528, 752, 921, 1065, 1209, 1440, 1040, 1264, 1392};
    const float lateGains[15] = {3.5f, 3.2f, 3.2f, 3.0f, -1.0f, 3.5f, 3.3f, -3.1f, 3.0f,
                                 2.7f, 2.5f, 1.8f, 2.6f, -1.9f, 1.3f};
    for (int i = 0; i < 15; ++i)
    {
        taps[13 + i] = {b + lateOffsets[i], TruncSingle(lateGains[i] * fg2), false};
    }
    // The leader of the second late part is weighted in double precision.
    taps[22].mGain = cFXEffectWords::Trunc(2.7 * g2);
    const SLONG output[4] = {416, 308, 114 * a, 137 * a};

    ClearReverbReflectionConfiguration();
    WriteReverbDiffuser(0, input);
    WriteReverbTaps(taps, 3);
    FinishReverbReflections(output);
}
