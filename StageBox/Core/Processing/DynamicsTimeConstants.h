#pragma once

#include "KVNet/Core/KVTypes.h"

// The time constants of the gate and compressor detectors, from a time code (UWORDToTime). The
// processors take their sample period as the single-precision 1/96000 s.
namespace DynamicsTimeConstants {

// (1 - exp(-T / t)) x 2^28 truncated; 0x10000000 for the time code 0.
ULONG ExpCoefficient(UWORD time);
// K / t x 2^28 truncated, with K the step per sample that recovers 10 dB in one second in the
// processor's log domain, so the release recovers 10 dB in t; 0x10000000 for the time code 0.
ULONG LinearReleaseCoefficient(UWORD time);
// t / T truncated: the hold in samples.
ULONG HoldSamples(UWORD time);

} // namespace DynamicsTimeConstants
