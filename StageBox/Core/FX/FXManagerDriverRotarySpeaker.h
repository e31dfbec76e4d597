#pragma once

#include "KVNet/Core/KVTypes.h"

// "Rotator": a rotary speaker with rotor speed and motor stop, mains hum, balance, width, back
// panel, deflectors, microphones and an optional drive curve. Its handler is the unit object's
// ProcessRotarySpeakerParameters, its operations the driver's RotarySpeaker... operations and
// RotarySpeakerConstIni.
namespace FXRotarySpeaker
{
// A drive coefficient times 2^20, truncated; 0x80000000 when it does not fit 32 bits.
ULONG DriveWord(double coefficient);
}  // namespace FXRotarySpeaker
