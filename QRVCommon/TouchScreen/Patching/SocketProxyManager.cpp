#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"

cSocketProxyManager::cSocketProxyManager(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<eVeloxConnection>("eVeloxConnection");
}

void cSocketProxyManager::SetVeloxConnection(eVeloxConnection connection)
{
    if (connection == mVeloxConnection)
        return;
    mVeloxConnection = connection;
    Q_EMIT TopologyChanged(connection);
}
