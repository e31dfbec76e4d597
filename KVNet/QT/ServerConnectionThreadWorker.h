#pragma once

#include "KVNet/QT/ConnectionThreadWorkerBase.h"

#include <QTcpSocket>

#include <mutex>

// The accepting side of a connection: takes over the socket the TCP server accepted, is known
// by the peer's dotted address, and answers the peer's HELLO by making the UDP channel on port
// 51324 + connection id and sending HELLO ACK with the port it got.
class cServerConnectionThreadWorker : public cConnectionThreadWorkerBase
{
    Q_OBJECT

public:
    static constexpr const char* kHostNameBeforeTakeOver = "ServerSide";

    cServerConnectionThreadWorker(UWORD connectionId, qintptr socketDescriptor);
    ~cServerConnectionThreadWorker() override;

    // The peer's address followed by " - Server Side".
    std::string GetHostDescription() override;

Q_SIGNALS:
    // Never emitted: a socket error reaches the table through TCPSocketError; kept because the
    // worker's signal list is part of its interface.
    void error(QTcpSocket::SocketError socketError);

public Q_SLOTS:
    void InitOnThread() override;
    void RemoteUDPPortReceived(ushort udpPort);
    void TCPSocketError(QAbstractSocket::SocketError socketError);

private:
    qintptr mSocketDescriptor;
    std::string mPeerAddressText;
    std::mutex mPeerAddressMutex;
    QTcpSocket* mServerSocket = nullptr;
};
