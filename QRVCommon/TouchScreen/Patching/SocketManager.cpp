#include "QRVCommon/TouchScreen/Patching/SocketManager.h"

cSocketManager::cSocketManager() = default;

cSocketManager::~cSocketManager() = default;

void cSocketManager::AddSockets(cSocket::eSocketLocation location, cSocket::eDirection direction, int count)
{
    std::vector<std::unique_ptr<cSocket>>& sockets = mSockets[{location, direction}];
    for (int n = 0; n < count; ++n)
        sockets.push_back(std::make_unique<cSocket>(location, direction, int(sockets.size())));
}

QList<cSocket*> cSocketManager::GetSockets(cSocket::eSocketLocation location, cSocket::eDirection direction) const
{
    QList<cSocket*> list;
    const auto found = mSockets.find({location, direction});
    if (found != mSockets.end()) {
        for (const auto& socket : found->second)
            list.append(socket.get());
    }
    return list;
}

void cSocketManager::SetIOPortSizeAndAES(UBYTE, UWORD, UWORD, UWORD, bool)
{
}
