#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QMetaType>

#include <array>

// One frame of a sonogram: 61 levels in 1/256 dB. Point 2k is analyser band k (k = 0 to 30, 20 Hz
// to 20 kHz in third octaves); point 2k + 1 lies between bands k and k + 1. Passed by value in
// queued signals.
struct sSonogramData
{
    static constexpr int kBands = 31;
    static constexpr int kPoints = 2 * kBands - 1;
    // No data.
    static constexpr SWORD kNoLevel = -32767;

    sSonogramData() { mLevels.fill(kNoLevel); }

    // Every odd point becomes the mean of its two bands, truncated toward zero.
    void InterpolateOddPoints()
    {
        for (int k = 1; k < kBands; ++k)
            mLevels[2 * k - 1] = SWORD((int(mLevels[2 * k - 2]) + int(mLevels[2 * k])) / 2);
    }

    std::array<SWORD, kPoints> mLevels;
};

Q_DECLARE_METATYPE(sSonogramData)
