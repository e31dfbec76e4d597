#pragma once

#include "QRVCommon/TouchScreen/Patching/Socket.h"

// A socket by direction, location and number. The tag keeps apart the key of a socket as the user
// sees it (a proxy's) and the key of the socket that carries it under the link topology (a real
// socket's), so one is never passed where the other is meant without convertKey.
template <typename Tag>
struct sSocketKey
{
    cSocket::eDirection mDirection = cSocket::Input;
    cSocket::eSocketLocation mLocation = cSocket::LOC_SURFACE_LOCAL;
    int mNumber = 0;

    bool operator==(const sSocketKey& other) const
    {
        return mDirection == other.mDirection && mLocation == other.mLocation && mNumber == other.mNumber;
    }
    bool operator!=(const sSocketKey& other) const { return !(*this == other); }
    // The key the socket manager looks sockets up by.
    cSocket::sSocketKey ToSocketKey() const { return {mDirection, mLocation, mNumber}; }
};

struct sProxySocketKeyTag;
struct sRealSocketKeyTag;
using ProxySocketKey = sSocketKey<sProxySocketKeyTag>;
using RealSocketKey = sSocketKey<sRealSocketKeyTag>;

template <typename To, typename From>
To convertKey(const From& key)
{
    return To{key.mDirection, key.mLocation, key.mNumber};
}
