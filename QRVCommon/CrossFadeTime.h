#pragma once

#include "KVNet/Core/KVTypes.h"

// The scene crossfade time in frames (action ticks of 20 ms). The scene manager sets it from the
// scene it is about to recall (its cross-fade time / 256 x 50); every status-record reader uses
// it as its ramp length, and readers that apply a record into a scratch copy for a scene update
// set it to 0.
extern UWORD gCrossFadeTimeInFrames;
