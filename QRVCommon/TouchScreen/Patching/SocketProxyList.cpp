#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"

#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"

cSocketProxyList::cSocketProxyList(cSocket::eDirection direction, cSocket::eSocketLocation location,
                                   cSocketManager* sockets, eVeloxConnection topology)
    : mDirection(direction)
    , mLocation(location)
    , mNumberOfSockets(cSocket::GetNumberOfSockets(direction, location))
    , mSockets(sockets)
{
    mProxies.resize(size_t(mNumberOfSockets));
    TopologyChanged(topology);
}

cSocketProxyList::~cSocketProxyList() = default;

void cSocketProxyList::TopologyChanged(eVeloxConnection topology)
{
    for (; mNumberOfProxiesMade < mNumberOfSockets; ++mNumberOfProxiesMade)
        mProxies[size_t(mNumberOfProxiesMade)] = std::make_unique<cSocketProxy>(
            ProxySocketKey{mDirection, mLocation, mNumberOfProxiesMade}, mSockets, topology);
    for (const auto& proxy : mProxies)
        proxy->TopologyChanged(topology);
}

cSocketProxy* cSocketProxyList::At(int number) const
{
    return number >= 0 && number < int(mProxies.size()) ? mProxies[size_t(number)].get() : nullptr;
}
