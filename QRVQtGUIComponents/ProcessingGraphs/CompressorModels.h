#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/CompressorTypes.h"

#include <QString>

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
