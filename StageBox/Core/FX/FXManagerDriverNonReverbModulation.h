#pragma once

#include "KVNet/Core/KVTypes.h"

// The modulation programs "Flanger", "Chorus", "Doubler", the symphonic "Chorus", "Tremolo" and
// "Phaser": LFO coefficients, modulated delay pointers, regeneration and mix words. Their handler
// is the unit object's ProcessStdModParameters, their operations the driver's StdMod... and
// Phaser... operations, StdModConstIni, StdTremConstIni and PhaserModConstIni.
namespace FXModulation
{
// The Tremolo's speed parameter has no speed table; its LFO runs at this fixed rate.
constexpr double kTremoloLFOHz = 4.0;

// The LFO's sine rotation word for a rate in Hz.
ULONG RotationWord(double hz);
}  // namespace FXModulation
