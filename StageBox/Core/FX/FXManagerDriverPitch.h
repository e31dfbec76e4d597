#pragma once

#include "KVNet/Core/KVTypes.h"

// "VocalShift" and "PitchDoubler": dual pitch shifters, by octaves, semitones and cents, or by
// cents with an LFO-driven modulation and a short delay. Their handler is the unit object's
// ProcessPitchShiftParameters, their operations the driver's PitchShift... operations and
// PitchShiftConstIni.
namespace FXPitchShift
{
// The two sides, as the programs' slots name them.
constexpr ULONG kLeft = 55;
constexpr ULONG kRight = 56;

// trunc((2^(cents / 1200) - 1) * 8192): the ratio word of a shift (and of an LFO swing), 0 for
// none.
SLONG ShiftWord(double cents);
// The side's offset among two words, false (traced) for a sub-type that names no side.
bool SideOffset(ULONG side, UWORD left, UWORD right, UWORD& offset);
}  // namespace FXPitchShift
