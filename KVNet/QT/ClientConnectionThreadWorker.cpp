#include "KVNet/QT/ClientConnectionThreadWorker.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/QT/TCPConnection.h"
#include "KVNet/QT/UDPConnection.h"
#include "KVNet/QT/MultiUnitFinder.h"

#include <algorithm>

cClientConnectionThreadWorker::cClientConnectionThreadWorker(UWORD connectionId, const std::string& hostName)
    : cConnectionThreadWorkerBase(connectionId, hostName)
{
}

cClientConnectionThreadWorker::~cClientConnectionThreadWorker()
{
    // Nobody may be left waiting for an attempt that will never end.
    SetFinishedAttemptingConnection();
    TearDownConnection(IsSocketConnected());
}

void cClientConnectionThreadWorker::InitOnThread()
{
    mClientSocket = new QTcpSocket(this);
    connect(mClientSocket, &QTcpSocket::connected, this, &cClientConnectionThreadWorker::TCPSocketConnected);
    connect(mClientSocket, &QTcpSocket::errorOccurred, this, &cClientConnectionThreadWorker::TCPSocketError);

    QHostAddress address;
    const bool resolved = ResolveHostName(address);
    {
        std::lock_guard<std::mutex> locker(mAttemptMutex);
        mHostNameResolved = resolved;
    }
    if (resolved) {
        StartHelloDeadline();
        mClientSocket->connectToHost(address, cTCPConnection::kKVNetTCPPort, QIODevice::ReadWrite);
    } else {
        SetFinishedAttemptingConnection();
    }
}

bool cClientConnectionThreadWorker::ResolveHostName(QHostAddress& address)
{
    return ResolveHostName(GetHostName(), address);
}

bool cClientConnectionThreadWorker::ResolveHostName(const std::string& hostName, QHostAddress& address)
{
    if (std::count(hostName.begin(), hostName.end(), '.') == 3) {
        QHostAddress dotted;
        if (dotted.setAddress(QString::fromUtf8(hostName.c_str()))) {
            address = dotted;
            return true;
        }
    }
    // A unit named by its unit name is reached at the address discovery found it at.
    if (gMultiUnitFinder == nullptr)
        return false;
    const QString unitName = QString::fromUtf8(hostName.c_str());
    for (const sUnit& unit : gMultiUnitFinder->GetFoundUnits()) {
        if (unit.mUnitName == unitName && unit.mHostAddress.protocol() == QAbstractSocket::IPv4Protocol) {
            address = unit.mHostAddress;
            return true;
        }
    }
    return false;
}

void cClientConnectionThreadWorker::SetFinishedAttemptingConnection()
{
    {
        std::lock_guard<std::mutex> locker(mAttemptMutex);
        if (mAttemptFinished)
            return;
        mAttemptFinished = true;
        mAttemptFinishedCondition.notify_all();
    }
    Q_EMIT FinishedAttemptingConnection();
}

void cClientConnectionThreadWorker::WaitForSocketAttemptingConnection()
{
    std::unique_lock<std::mutex> locker(mAttemptMutex);
    mAttemptFinishedCondition.wait(locker, [this] { return mAttemptFinished; });
}

bool cClientConnectionThreadWorker::IsSocketConnected()
{
    std::lock_guard<std::mutex> locker(mSocketConnectedMutex);
    return mSocketConnected;
}

int cClientConnectionThreadWorker::GetSocketErrorValue()
{
    std::lock_guard<std::mutex> locker(mAttemptMutex);
    return mSocketErrorValue;
}

bool cClientConnectionThreadWorker::DidHostNameResolve()
{
    std::lock_guard<std::mutex> locker(mAttemptMutex);
    return mHostNameResolved;
}

void cClientConnectionThreadWorker::TCPSocketConnected()
{
    if (WasSocketErrorReported())
        return;
    {
        std::lock_guard<std::mutex> locker(mSocketConnectedMutex);
        mSocketConnected = true;
    }
    DebugDiagnosticTrace(TRACE_HERE, "Connection made to %s (KVNet)", GetHostDescription().c_str());

    mClientSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    auto tcpConnection = std::make_unique<cTCPConnection>(*mClientSocket, GetConnectionID());
    connect(tcpConnection.get(), &cTCPConnection::HelloAckReceived, this,
            &cClientConnectionThreadWorker::RemoteUDPPortReceived, Qt::DirectConnection);
    InitTCPConnection(std::move(tcpConnection));
    InitUDPConnection(std::make_unique<cUDPConnection>(GetConnectionID(), mClientSocket->peerAddress(), 0));
    // HELLO is queued before the waiting caller is let go, so it is the first frame on the wire.
    TCPConnection()->SendHello(UDPConnection()->GetLocalPortNumber());

    SetFinishedAttemptingConnection();
}

void cClientConnectionThreadWorker::TCPSocketError(QAbstractSocket::SocketError socketError)
{
    DebugDiagnosticTrace(TRACE_HERE, "TCP Connection report: \"%s\"", mClientSocket->errorString().toUtf8().constData());
    {
        std::lock_guard<std::mutex> locker(mAttemptMutex);
        mSocketErrorValue = int(socketError);
    }
    SetSocketErrorReported();
    SetFinishedAttemptingConnection();
    if (IsSocketConnected()) {
        SetSocketError(socketError);
        Q_EMIT CallDisconnectedSignal();
    }
}

void cClientConnectionThreadWorker::EndAtHelloDeadline()
{
    if (IsSocketConnected()) {
        cConnectionThreadWorkerBase::EndAtHelloDeadline();
        return;
    }
    {
        std::lock_guard<std::mutex> locker(mAttemptMutex);
        mSocketErrorValue = int(QAbstractSocket::SocketTimeoutError);
    }
    SetSocketErrorReported();
    // Its connected signal can no longer come, and abort reports no error of its own.
    mClientSocket->abort();
    SetFinishedAttemptingConnection();
}

void cClientConnectionThreadWorker::RemoteUDPPortReceived(ushort udpPort)
{
    cUDPConnection* udpConnection = UDPConnection();
    if (udpConnection == nullptr)
        return;
    if (udpConnection->GetRemotePortNumber() != 0) {
        DebugErrTrace(TRACE_HERE, "Repeated HELLO ACK ignored, ConnectionId %d", int(GetConnectionID()));
        return;
    }
    HelloCompleted();
    udpConnection->SetRemotePortNumber(udpPort, GetRegisterForLostComms());
}

#include "moc_ClientConnectionThreadWorker.cpp"
