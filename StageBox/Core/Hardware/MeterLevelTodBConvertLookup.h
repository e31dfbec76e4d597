#pragma once

#include "KVNet/Core/KVTypes.h"

#include <array>
#include <cstddef>

// The rack's meter table: the level in 1/256 dB of a 15-bit meter level (0x7FFF full scale), one
// entry per pair of levels, built once by the constructor from piecewise polynomials in single
// precision so that every unit shows the same figures. Metering and the automatic mic mixer read
// meter words through the audio core's table; it is read-only once built, so any thread may.
class cMeterLevelTodBConvertLookup
{
public:
    static constexpr int kNumberOfEntries = 16384;
    static constexpr ULONG kFullScale = 0x7FFF;
    // The answer for silence (levels 0 and 1).
    static constexpr SWORD kOff = -32767;

    cMeterLevelTodBConvertLookup();

    // Levels above full scale give 0.
    SWORD GetdBFromMeter(ULONG level) const { return level > kFullScale ? SWORD(0) : mEntries[level >> 1]; }
    // 0 for an index outside the table.
    SWORD GetEntry(int index) const
    {
        return index >= 0 && index < kNumberOfEntries ? mEntries[size_t(index)] : SWORD(0);
    }

private:
    std::array<SWORD, kNumberOfEntries> mEntries;
};

// The process's meter lookup: the audio core creates it first and deletes it last; null while no
// audio core exists.
extern cMeterLevelTodBConvertLookup* gMeterTodBLookup;
