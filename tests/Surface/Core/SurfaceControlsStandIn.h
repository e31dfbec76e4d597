#pragma once

#include "tests/support/RecordingNetObject.h"

// The surface's scene keys and LED, which the surface root's scene select links to, for tests
// that link them without a surface's boards: without them the system builder would wait for
// those links for ever.
struct sSurfaceControlsStandIn
{
    cRecordingNetObject mNext{"Control Surface Next Switch"};
    cRecordingNetObject mPrevious{"Control Surface Previous Switch"};
    cRecordingNetObject mGo{"Control Surface Go Switch"};
    cRecordingNetObject mStore{"Control Surface Store Switch"};
    cRecordingNetObject mUpdate{"Control Surface Update Switch"};
    cRecordingNetObject mInsertNew{"Control Surface Insert New Switch"};
    cRecordingNetObject mAutoLED{"Control Surface Auto LED"};
};
