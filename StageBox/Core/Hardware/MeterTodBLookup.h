#pragma once

#include "KVNet/Core/KVTypes.h"

class cMeterLevelTodBConvertLookup;

// The process's meter-level-to-dB lookup: the audio core creates it first and deletes it last;
// null while no audio core exists.
extern cMeterLevelTodBConvertLookup* gMeterTodBLookup;

// The rack's meter table: the level in 1/256 dB of a 15-bit meter level (0x7FFF full scale),
// one entry per pair of levels, built once from piecewise polynomials in single precision so
// that every unit shows the same figures.
class cMeterTodBTable
{
public:
    static constexpr int kNumberOfEntries = 16384;
    static constexpr ULONG kFullScale = 0x7FFF;
    static constexpr SWORD kSilence = -32767;

    // The one table, built on first use.
    static const cMeterTodBTable& Instance();

    // Levels above full scale give 0.
    SWORD GetdBFromMeter(ULONG level) const { return level > kFullScale ? SWORD(0) : mEntries[level >> 1]; }
    SWORD GetEntry(int index) const { return index >= 0 && index < kNumberOfEntries ? mEntries[index] : SWORD(0); }

private:
    cMeterTodBTable();

    SWORD mEntries[kNumberOfEntries];
};
