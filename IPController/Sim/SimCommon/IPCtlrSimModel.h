#pragma once

#include "IPController/Common/IPControllerManagerType.h"

// What the simulator draws of each simulated unit type: its strips, which drivers a strip has,
// its layer and view keys and its scene. Null for a type the simulator does not draw.
struct sIPCtlrSimModel
{
    int mStrips;
    double mStripWidthFactor;
    const char* mScene;
    bool mHasLowerKey;       // lower switch and its LED
    bool mHasMainController; // the main rotary or the fader
    bool mHasShiftRotary;    // the shift rotary, its push switch and latching control
    bool mHasScreen;
    bool mIsGPIOUnit;        // one input key and one output lamp per strip
    int mLayerKeys;
    int mFirstLayerKey;      // soft switch number of the first layer key
    int mViewKey;            // soft switch number of the LCD view key, 0 for none

    static const sIPCtlrSimModel* Of(eIPControllerType type);
};
