#include "KVNet/QT/KVNetTCPServer.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/QT/NetworkConnection.h"
#include "KVNet/QT/TCPConnection.h"

#include <QTcpSocket>

cKVNetTCPServer::cKVNetTCPServer(QObject* parent, const QHostAddress& address)
    : QTcpServer(parent)
{
    listen(address, cTCPConnection::kKVNetTCPPort);
}

cKVNetTCPServer::~cKVNetTCPServer() = default;

void cKVNetTCPServer::incomingConnection(qintptr socketDescriptor)
{
    if (cNetworkConnection* table = cNetworkConnection::Instance()) {
        table->IncomingRemoteConnection(socketDescriptor);
        return;
    }
    QTcpSocket socket;
    if (socket.setSocketDescriptor(socketDescriptor))
        socket.abort();
    DebugErrTrace(TRACE_HERE, "Incoming Remote Connection closed: there is no connection table");
}

#include "moc_KVNetTCPServer.cpp"
