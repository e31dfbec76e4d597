#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// True when a channel listens on the listen bus: by its own listen, or through a control group it
// belongs to whose listen is on there. The caller checks the bus.
template <size_t kGroups, size_t kBuses>
bool IsChannelListening(bool ownListen, const bool (&inGroup)[kGroups], const bool (&groupListens)[kGroups][kBuses],
                        UBYTE paflBus)
{
    if (ownListen)
        return true;
    for (size_t group = 0; group < kGroups; ++group) {
        if (groupListens[group][paflBus] && inGroup[group])
            return true;
    }
    return false;
}
