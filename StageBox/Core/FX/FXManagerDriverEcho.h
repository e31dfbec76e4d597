#pragma once

#include "KVNet/Core/KVTypes.h"

// "Echo": a three-head tape echo whose repeat rate sets the tape speed, and with it the head
// delays and the playback filter; a mode picks the heads that sound. Its handler is the unit
// object's ProcessEchoParameters, its operations the driver's EchoParamChanged and EchoConstIni.
namespace FXEcho
{
// The input and echo level curve by step -15 to 15, times full scale.
ULONG LevelWord(int step);
}  // namespace FXEcho
