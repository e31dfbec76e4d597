#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

struct sDeviceListingsFuzzOutcome
{
    int mTokens = 0;
    // Every device found is a plain node name, so the sensor tester's command stays as written.
    bool mSafe = true;
};

// An input is the three device listings the touch-screen detection reads, one after the other,
// each ended by a zero byte; a missing listing counts as one that failed.
sDeviceListingsFuzzOutcome RunDeviceListingsFuzzInput(const UBYTE* data, size_t size);
