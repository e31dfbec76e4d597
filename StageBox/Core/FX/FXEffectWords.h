#pragma once

#include "KVNet/Core/KVTypes.h"

// The arithmetic every effect family shares: 24-bit fraction words, gains as coefficients and
// the delay regeneration and width tables.
class cFXEffectWords
{
public:
    static constexpr ULONG kUnity = 0x7FFFFF;
    // 2700 ms at 48 kHz: the longest delay the delay memory of a unit holds.
    static constexpr ULONG kMaxDelaySamples = 129600;
    static constexpr int kDelayTableSteps = 20;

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

    // The per-sample phase step of an oscillator at hz: trunc(single(sin(hz * 2 pi / 48000)) *
    // 2^23) - 1, the step rounded to single as the programs' tables were made.
    static ULONG SineIncrementWord(double hz);
    // A signed value as the DSP's 24-bit two's-complement word (-8 gives 0xFFFFF8).
    static ULONG Word24(SLONG value);
};
