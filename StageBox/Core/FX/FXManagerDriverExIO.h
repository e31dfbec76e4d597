#pragma once

#include "KVNet/Core/KVTypes.h"

// "SpkrMatrix": a speaker management matrix mixing the inputs through one of three fixed
// matrices into up to eight outputs, each with its own delay and mute, with three crossovers
// built from the unit's filter bands. Its handler is the unit object's
// ProcessSpkrMatrixParameters, its operations the driver's SpkrMatrix... operations and
// SpkrMatrixConstIni.
namespace FXSpeakerMatrix
{
constexpr UBYTE kNumberOfShapes = 6;
constexpr UBYTE kNumberOfChannels = 8;

struct sCrossover;

// Where the unit's outputs start among the matrix output slots; the four units of two cores
// each have their own four. Units 8 to 15 have none laid out: traced, and given the first.
ULONG OutputSlotBase(UBYTE unit);
}  // namespace FXSpeakerMatrix
