#include "KVNet/QT/ServerConnectionThreadWorker.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/QT/TCPConnection.h"
#include "KVNet/QT/UDPConnection.h"

cServerConnectionThreadWorker::cServerConnectionThreadWorker(UWORD connectionId, qintptr socketDescriptor)
    : cConnectionThreadWorkerBase(connectionId, kHostNameBeforeTakeOver)
    , mSocketDescriptor(socketDescriptor)
{
}

cServerConnectionThreadWorker::~cServerConnectionThreadWorker()
{
    TearDownConnection(true);
}

std::string cServerConnectionThreadWorker::GetHostDescription()
{
    std::lock_guard<std::mutex> locker(mPeerAddressMutex);
    return mPeerAddressText + " - Server Side";
}

void cServerConnectionThreadWorker::InitOnThread()
{
    mServerSocket = new QTcpSocket(this);
    if (!mServerSocket->setSocketDescriptor(mSocketDescriptor, QAbstractSocket::ConnectedState, QIODevice::ReadWrite)) {
        SetSocketErrorReported();
        SetSocketError(mServerSocket->error());
        Q_EMIT CallDisconnectedSignal();
        return;
    }
    connect(mServerSocket, &QTcpSocket::errorOccurred, this, &cServerConnectionThreadWorker::TCPSocketError);
    const std::string peerAddress = mServerSocket->peerAddress().toString().toStdString();
    mServerSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    {
        std::lock_guard<std::mutex> locker(mPeerAddressMutex);
        mPeerAddressText = peerAddress;
    }
    DebugDiagnosticTrace(TRACE_HERE, "Connection made from %s (KVNet)", GetHostDescription().c_str());

    auto tcpConnection = std::make_unique<cTCPConnection>(*mServerSocket, GetConnectionID());
    connect(tcpConnection.get(), &cTCPConnection::HelloReceived, this,
            &cServerConnectionThreadWorker::RemoteUDPPortReceived, Qt::DirectConnection);
    InitTCPConnection(std::move(tcpConnection));
    StartHelloDeadline();
    // The table finds a connection by its host name, so the name goes up last: whoever finds
    // the connection by it can already send over it and read its description.
    SetHostName(peerAddress);
}

void cServerConnectionThreadWorker::RemoteUDPPortReceived(ushort udpPort)
{
    // A peer that says HELLO twice keeps its first channel.
    if (UDPConnection() != nullptr) {
        DebugErrTrace(TRACE_HERE, "Repeated HELLO ignored, ConnectionId %d", int(GetConnectionID()));
        return;
    }
    HelloCompleted();
    const quint16 localPort = quint16(cUDPConnection::kAcceptorUDPPortBase + GetConnectionID());
    InitUDPConnection(std::make_unique<cUDPConnection>(GetConnectionID(), mServerSocket->peerAddress(), localPort));
    UDPConnection()->SetRemotePortNumber(udpPort, GetRegisterForLostComms());
    TCPConnection()->SendHelloAck(UDPConnection()->GetLocalPortNumber());
}

void cServerConnectionThreadWorker::TCPSocketError(QAbstractSocket::SocketError socketError)
{
    if (socketError == QAbstractSocket::TemporaryError)
        return;
    if (cTCPConnection* tcpConnection = TCPConnection())
        tcpConnection->SetSocketError();
    // The stream is dead. A peer that has gone never sends BYE, and one that never said HELLO
    // has no heartbeat to time it out: the connection ends here instead of holding its id.
    SetSocketErrorReported();
    SetSocketError(socketError);
    Q_EMIT CallDisconnectedSignal();
}

#include "moc_ServerConnectionThreadWorker.cpp"
