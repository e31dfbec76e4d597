#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstdint>

// One device position of an expander link: 2k is the primary unit of unit slot k, 2k+1 the unit
// cascaded behind it, 8 and 9 hold hubs.
struct sDiscoveredQSnakeDevice
{
    uint64_t mMacAddress = 0;
    // 0 empty, 1 discovered (Assign ID sent), 2 present.
    SLONG mState = 0;
    UBYTE mModelCode = 0xFF;
    UBYTE mDeviceID = 0;
    UBYTE mPort = 0;
    UBYTE mPosition = 0xFF;
    SLONG mStatusSilence = 0;
    // 0 none, 1 pending, 2 updating, 3 finished (reported once), 4 failed.
    SLONG mUpdateState = 0;
    UBYTE mLocked = 0;
    UBYTE mPSU1Good = 0;
    UBYTE mPSU2Good = 0;
    UBYTE mLinkA = 0;
    UBYTE mLinkB = 0;
    UBYTE mSpare1 = 0;
    UBYTE mSpare2 = 0;
    UBYTE mCardTypes[4] = {};
    UBYTE mHubPortLinks[4] = {};
    UBYTE mUpdateRequested = 0;
    UBYTE mThruMode = 0;
    UBYTE mNeedsUpdate = 0;
    UBYTE mModelRow = 0;
};
