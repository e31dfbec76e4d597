#pragma once

#include "QRVCommon/OptionCards/VeloxBase.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"

#include <memory>
#include <vector>

class cSocketManager;
class cSocketProxy;

// The proxies of one direction at one location, one per socket the location can have, in number
// order. Owns them.
class cSocketProxyList
{
public:
    cSocketProxyList(cSocket::eDirection direction, cSocket::eSocketLocation location, cSocketManager* sockets,
                     eVeloxConnection topology);
    ~cSocketProxyList();

    cSocketProxyList(const cSocketProxyList&) = delete;
    cSocketProxyList& operator=(const cSocketProxyList&) = delete;

    // Makes the proxies on the first call; every proxy then follows the topology, number 0 first.
    void TopologyChanged(eVeloxConnection topology);

    using const_iterator = std::vector<std::unique_ptr<cSocketProxy>>::const_iterator;
    const_iterator constBegin() const { return mProxies.cbegin(); }
    const_iterator constEnd() const { return mProxies.cend(); }
    const_iterator begin() const { return constBegin(); }
    const_iterator end() const { return constEnd(); }
    int size() const { return int(mProxies.size()); }
    // Null for a number outside the list.
    cSocketProxy* At(int number) const;

    cSocket::eDirection GetDirection() const { return mDirection; }
    cSocket::eSocketLocation GetLocation() const { return mLocation; }

private:
    cSocket::eDirection mDirection;
    cSocket::eSocketLocation mLocation;
    int mNumberOfSockets;
    cSocketManager* mSockets;
    int mNumberOfProxiesMade = 0;
    std::vector<std::unique_ptr<cSocketProxy>> mProxies;
};
