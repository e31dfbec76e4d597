#pragma once

#include "KVNet/Core/KVTypes.h"

class cFXEffectUnit;

// The arithmetic every effect family shares: parameter steps, 24-bit fraction words, gains as
// coefficients, the delay regeneration and width tables, and the standard configuration block.
class cFXEffectWords
{
public:
    static constexpr ULONG kUnity = 0x7FFFFF;
    // 2700 ms at 48 kHz: the longest delay the delay memory of a unit holds.
    static constexpr ULONG kMaxDelaySamples = 129600;
    static constexpr int kDelayTableSteps = 20;

    // trunc((value - 32768) / 16): values 32753 to 32783 give 0.
    static int Step(UWORD value) { return (int(value) - 32768) / 16; }
    static bool IsOn(UWORD value) { return Step(value) != 0; }

    // A real value truncated toward zero into 32 bits; values beyond them saturate and a NaN
    // gives 0, so no input reaches an undefined conversion.
    static SLONG Trunc(double value);
    // trunc(x * 2^23) in single precision, x first rounded to single.
    static SLONG FractionWord(double x);
    // The linear coefficient of a gain in 1/256 dB, at most unity; off gives 0.
    static ULONG Coefficient(GAIN gain);

    // Delay regeneration and output width by step 1 to 20; a step outside gives false.
    static bool RegenerationGain(int step, GAIN& gain);
    static bool WidthGains(int step, GAIN& direct, GAIN& cross);

    // The gain word of -step dB for a damping slope value (the raw value times -16, 16 bits).
    static UWORD NegatedSlopeGain(UWORD value);

    // Program-run word 0, K+0 the unit's side of the core, K+1 the second ramp block, K+2 to K+8
    // the region words, K+9 to K+12 zero.
    static void WriteStandardConfiguration(cFXEffectUnit& unit);
};
