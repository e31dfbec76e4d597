#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/FXProgramDefine.h"

// The multiband compressors "MultiBC Four" (four bands, three crossovers) and "MultiBCThree"
// (three bands, two crossovers), the crossovers built from the unit's filter bands. Their
// handlers are the unit object's ProcessMultiBCompFourParameters and
// ProcessMultiBCompThreeParameters, their operations the driver's MultiBComp... operations and
// MultiBCompConstIni.
namespace FXMultiBComp
{
constexpr UBYTE kBandWords = 21;
constexpr UBYTE kNumberOfBands = 4;
constexpr int kNumberOfRatioSteps = 53;

// The band of a sub-type; an unknown one is traced and gives band 0.
UBYTE MultiBCompGetBand(eIFXDSPParamSubType subType);
// Coefficient words of times in seconds; unity where the coefficient reaches 1.
ULONG ConvertTimeToLinReleaseCoeff(double seconds);
ULONG ConvertTimeToExpCoeff(double seconds);
// The ratio word of a ratio step; false for a step outside the table.
bool RatioWord(int step, ULONG& word);
}  // namespace FXMultiBComp
