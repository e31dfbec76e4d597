#pragma once

#include "QRVCommon/MeterPoint.h"

// What the touch screen shows for a meter type ("Post Preamp", "Post Fader", ...); "" for the
// types it has no words for.
const char* GetMeterPointDescription(UBYTE meterType);
