#pragma once

#include "KVNet/QT/ConnectionThreadWorkerBase.h"

#include <QTcpSocket>

#include <condition_variable>
#include <mutex>

// The opening side of a connection: resolves the host name, connects to the unit's KVNet port,
// then makes the TCP connection and the UDP channel and sends HELLO with the channel's port.
// The thread that asked for the connection waits until the attempt is over, which the HELLO
// deadline bounds: an address that never completes the connect (its SYNs dropped) would
// otherwise hold the caller, the syscall thread, for as long as the system retries.
class cClientConnectionThreadWorker : public cConnectionThreadWorkerBase
{
    Q_OBJECT

public:
    cClientConnectionThreadWorker(UWORD connectionId, const std::string& hostName);
    ~cClientConnectionThreadWorker() override;

    // A dotted IPv4 address as it is, or a unit name through unit discovery.
    bool ResolveHostName(QHostAddress& address);
    // A dotted IPv4 address, or the unit name of a unit discovery has found; any thread.
    static bool ResolveHostName(const std::string& hostName, QHostAddress& address);
    // Any thread: returns when the attempt is over (connected, failed or unresolved).
    void WaitForSocketAttemptingConnection();
    bool IsSocketConnected();
    int GetSocketErrorValue();
    bool DidHostNameResolve();

Q_SIGNALS:
    void FinishedAttemptingConnection();

public Q_SLOTS:
    void InitOnThread() override;
    void TCPSocketConnected();
    void TCPSocketError(QAbstractSocket::SocketError socketError);
    void RemoteUDPPortReceived(ushort udpPort);

protected:
    // Before the socket has connected, the attempt ends as a failed one: the caller waiting for
    // it is let go, and the table gives the id back.
    void EndAtHelloDeadline() override;

private:
    void SetFinishedAttemptingConnection();

    QTcpSocket* mClientSocket = nullptr;
    std::mutex mAttemptMutex;
    std::condition_variable mAttemptFinishedCondition;
    bool mSocketConnected = false;
    std::mutex mSocketConnectedMutex;
    bool mAttemptFinished = false;
    // Written on the connection thread before the attempt is marked finished, read after it.
    int mSocketErrorValue = -2;
    bool mHostNameResolved = false;
};
