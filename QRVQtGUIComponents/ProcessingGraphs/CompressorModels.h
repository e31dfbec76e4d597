#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QString>

// The console's compressor models, as parameter 0x1001 of a compressor carries them.
enum eCompressType : int
{
    COMPRESS_MANUAL_PEAK = 0,
    COMPRESS_MANUAL_RMS = 1,
    COMPRESS_GLINT = 2,
    COMPRESS_FERRIN = 3,
    COMPRESS_FERRIN_VU = 4,
    COMPRESS_DUCKER = 5,
    COMPRESS_BRISK_LIMITER = 6,
    COMPRESS_VIGROM = 7,
    COMPRESS_EVENOR = 8,
};
constexpr int kLastCompressType = COMPRESS_EVENOR;

// The Brisk Limiter's ratio buttons; each fixes the ratio and the threshold.
enum eBriskAmpRatio : int
{
    BRISK_RATIO_0 = 0,
    BRISK_RATIO_1 = 1,
    BRISK_RATIO_2 = 2,
    BRISK_RATIO_3 = 3,
    BRISK_RATIO_4 = 4,
};
constexpr int kLastBriskAmpRatio = BRISK_RATIO_4;

// Ratio indices run 0 .. kLastRatioIndex into a list chosen by the model.
constexpr int kLastRatioIndex = 40;
// A ratio of this value stands for an infinite ratio.
constexpr double kInfiniteRatio = 60.0;

// The ratio value (input dB per output dB) of an index in the model's list: the stepped list
// for Glint and Evenor, Ferrin's and FerrinVU's own, the standard list for every other model.
// An index past the list gives the last entry.
double CompressorRatioValue(int compressType, int ratioIndex);
// The read-out text of a ratio value ("3 : 1", "1  : 1", "2.3 : 1", "Infinity").
QString CompressorRatioText(double ratio);
QString CompressorRatioText(int compressType, int ratioIndex);

// Whether the model ignores the soft-knee switch.
bool CompressorAlwaysHardKnee(int compressType);

// The fixed ratio and threshold (dB) of a Brisk Limiter ratio button for the AB state; false for a
// button outside 0 .. 4.
bool BriskAmpSetting(int button, bool abState, double& ratio, float& threshold);
