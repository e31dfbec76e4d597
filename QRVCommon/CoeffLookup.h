#pragma once

#include "KVNet/Core/KVTypes.h"

#include <vector>

// The linear coefficient 10^(gain / 5120) of a gain in 1/256 dB, in the three signed
// fixed-point forms the signal processors take, from tables computed once:
//   S4d27  1.0 = 2^27      gains from the 4.27 top down to the floor
//   S3d24  1.0 = 2^28      gains from the 3.24 top down to the floor
//   Sd23   1.0 = 0x7FFFFF  gains from 0 dB down to the floor
// The tables have a given number of steps per dB. Entry i holds the coefficient of the 16-bit
// gain top + (floor - top) * i / entries (truncated), so it lies i steps below the top.
//
// A gain between two steps takes the step at or above it: index = (gain - top) * entries /
// (floor - top), truncated toward zero; with the standard table -24.08 dB (-6164) reads the
// -24.0 dB entry (Sd23 529285). An index of 0 or less (a gain within one step of the top, or
// above it) gives the largest value of the form (0x7FFFFFFF, or 0x7FFFFF for Sd23); an index
// past the table its last entry. An entry too large for 32 bits holds 0x7FFFFFFF. The off gain
// GAIN_OFF (0x8001) gives 0. The result is negated when the two flags differ (callers pass
// their polarity settings).
class cCoeffLookup
{
public:
    // A floor not below a top, or entry counts that are not 1 to 65535, leave that table empty
    // (traced); an empty table answers 0.
    cCoeffLookup(UWORD stepsPerDB, SWORD lowestGain, SWORD highestGainS4d27, SWORD highestGainS3d24);
    virtual ~cCoeffLookup();

    SLONG GetCoeffS4d27(SWORD gain, UBYTE a, UBYTE b) const;
    SLONG GetCoeffS3d24(SWORD gain, UBYTE a, UBYTE b) const;
    SLONG GetCoeffSd23(SWORD gain, UBYTE a, UBYTE b) const;

private:
    struct sCoeffTable
    {
        SWORD mTop = 0;
        SLONG mSpan = 0;
        SLONG mMaximum = 0;
        std::vector<SLONG> mEntries;
    };

    void Build(sCoeffTable& table, int entries, SWORD top, double scale, SLONG maximum, const char* form);
    SLONG Lookup(const sCoeffTable& table, SWORD gain, UBYTE a, UBYTE b) const;

    SWORD mLowestGain;
    sCoeffTable mS4d27;
    sCoeffTable mS3d24;
    sCoeffTable mSd23;
};

// The one table of the process: 10 steps per dB, floor -128 dB (-32768), both upper tables up
// to +25 dB (6400).
extern const cCoeffLookup COEFF_LOOKUP;
