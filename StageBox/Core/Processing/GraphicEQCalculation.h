#pragma once

#include "KVNet/Core/KVTypes.h"

// The third-octave graphic EQ of a mix channel: its band constants, the error models of its
// combinational gain reduction and the bell design. Everything here is computed once for the
// whole program.

constexpr UBYTE kGraphicEQNumberOfBands = 28;

enum eGEQType : UBYTE {
    GEQ_CONSTANT_Q = 0,
    GEQ_PROPORTIONAL_Q = 1,
    // Constant-Q bells with a stronger reduction.
    GEQ_DIGITAL = 2,
    // Constant-Q bells for cuts, hybrid boost bells for boosts.
    GEQ_HYBRID = 3,
};

enum eGEQBellType : UBYTE {
    GEQ_BELL_CONSTANT_Q = 0,
    GEQ_BELL_PROPORTIONAL_Q = 1,
    GEQ_BELL_HYBRID_BOOST = 2,
};

// Per band, from its centre frequency f at 96 kHz: w = 2 pi f, the bilinear constant that maps
// the centre exactly, and the three analogue bell widths.
struct sGraphicEQBiquadCalculationConsts
{
    explicit sGraphicEQBiquadCalculationConsts(int numberOfBands);

    int mNumberOfBands;
    double mOmega[kGraphicEQNumberOfBands] = {};
    double mBilinear[kGraphicEQNumberOfBands] = {};
    double mConstantQWidth[kGraphicEQNumberOfBands] = {};
    double mProportionalQWidth[kGraphicEQNumberOfBands] = {};
    double mHybridBoostWidth[kGraphicEQNumberOfBands] = {};
};

extern const sGraphicEQBiquadCalculationConsts g28BandGraphicEQBiquadCalculationConsts;

// The error a proportional-Q bell adds at the centre of a band 1, 2 or 3 bands away, tabled in
// 1/8 dB steps of its gain up to 12 dB.
struct sGraphicEQBandErrorApproximationConsts
{
    static constexpr int kTableSteps = 96;

    sGraphicEQBandErrorApproximationConsts();

    float mProportionalQ[3][kTableSteps + 1] = {};
};

extern const sGraphicEQBandErrorApproximationConsts gGraphicEQBandErrorApproximationConsts;

// The centre frequency of a band in Hz.
double GraphicEQBandFrequency(int band);

// The error (dB) a neighbour with the given bell type and gain adds at the centre of a band the
// distance (1 to 3) away; 0 with a trace for another distance or bell type.
float GraphicEQBellError(UBYTE bellType, int distance, float gain);

// The five coefficient words (b0, b1, b2, -a1, -a2 scaled by 2^28) of a band's bell at the gain in
// dB; false with a trace, and the words left alone, for a bad band or bell type.
bool GraphicEQBellWords(int band, UBYTE bellType, float gain, ULONG words[5]);
