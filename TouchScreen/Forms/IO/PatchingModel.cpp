#include "TouchScreen/Forms/IO/PatchingModel.h"

#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

namespace IOPatchingModel {

cAudioSendReceivePointManager* Points()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetAudioSendReceivePointManager() : nullptr;
}

cSocketProxyManager* Proxies()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetSocketProxyManager() : nullptr;
}

cChannelManager* Channels()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetChannelManager() : nullptr;
}

cAudioSendPoint* Unassigned()
{
    cAudioSendReceivePointManager* points = Points();
    return points != nullptr ? points->GetDefaultSendPoint() : nullptr;
}

namespace {

cSocketProxyList* SocketsOf(cSocket::eDirection direction, unsigned location)
{
    cSocketProxyManager* proxies = Proxies();
    // A script's number is checked before it becomes a location, so no cast makes a value the
    // enumeration does not have.
    if (proxies == nullptr || location >= unsigned(cSocket::NUMBER_OF_SOCKET_LOCATIONS))
        return nullptr;
    return proxies->GetSockets(direction, cSocket::eSocketLocation(location));
}

} // namespace

cSocketProxyList* InputSockets(unsigned location)
{
    return SocketsOf(cSocket::Input, location);
}

cSocketProxyList* OutputSockets(unsigned location)
{
    return SocketsOf(cSocket::Output, location);
}

cSocketProxy* ProxyAt(const cSocketProxyList* list, unsigned index)
{
    if (list == nullptr || index >= unsigned(list->size()))
        return nullptr;
    return list->At(int(index));
}

cAudioSendPoint* SendPointOf(const cSocketProxy* proxy)
{
    const cSocket* socket = proxy != nullptr ? proxy->GetMappedSocket() : nullptr;
    return socket != nullptr ? socket->GetSendPoint() : Unassigned();
}

} // namespace IOPatchingModel
