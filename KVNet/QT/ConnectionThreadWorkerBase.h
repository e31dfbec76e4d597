#pragma once

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetworkInterface.h"
#include "KVNet/QT/MillisecondClock.h"
#include "KVNet/QT/ThreadController.h"
#include "KVNet/QT/TransmitQueue.h"
#include "KVNet/QT/UtilityPayload.h"

#include <QAbstractSocket>
#include <QHostAddress>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

class QTimer;
class cTCPConnection;
class cUDPConnection;

// What a connection thread owns: its TCP connection and UDP channel, the host name, the
// lost-comms and socket-error state, one lock per piece of that state, and the report that the
// connection has ended. Everything of the worker happens on the connection thread except the
// forwarding operations, which other threads call and which take the lock of what they touch.
//
// A connection must complete HELLO and HELLO ACK within its HELLO deadline of being accepted or
// opened; one that does not is closed with one error trace naming the peer, so its id comes back.
class cConnectionThreadWorkerBase : public cThreadWorker
{
    Q_OBJECT

public:
    cConnectionThreadWorkerBase(UWORD connectionId, const std::string& hostName);
    ~cConnectionThreadWorkerBase() override;

    UWORD GetConnectionID() const { return mWorkerConnectionId; }
    virtual std::string GetHostDescription();
    std::string GetHostName();

    // Before the thread starts; the deadline must be positive.
    void SetHelloDeadline(int milliseconds);
    int GetHelloDeadline() const { return mHelloDeadlineMs; }
    // Any thread: the peer has said HELLO (HELLO ACK for the opener).
    bool HasCompletedHello() const { return mHelloCompleted.load(std::memory_order_acquire); }
    // Before the thread starts: the clock the time of HELLO is read from (the steady one unless set).
    void SetClock(tMillisecondClock clock);
    // Any thread: when the peer completed HELLO, by that clock, while it has sent no message at
    // all (heartbeats and the other utility frames are none); -1 before HELLO and once one has come.
    int64_t IdleSinceMs() const;

    void DontRegisterForLostComms();
    bool GetRegisterForLostComms();
    void SetHasLostComms(bool hasLostComms);
    bool GetHasLostComms();
    bool WasSocketErrorReported();
    QAbstractSocket::SocketError GetSocketError();

    // Any thread: queue on the TCP connection or the UDP channel; dropped while there is none.
    void SendNetworkMessage(const cKVNetMessage& message, eTransmitKind kind = TRANSMIT_IN_ORDER);
    void SendNetworkDatagramMessage(const cKVNetMessage& message);
    void SendNetworkDatagramMessage(const UBYTE* payload, UWORD length);
    // The TCP socket's peer; a null address while there is no TCP connection.
    QHostAddress GetRemoteAddress();
    // What waits to be sent on the TCP connection, in bytes; 0 while there is none.
    ULONG GetTransmitBacklogBytes();
    // The TCP connection's counts of queued and replaced frames; zero while there is none.
    sTransmitCounts GetTransmitCounts();

Q_SIGNALS:
    // Never emitted: the worker opens its UDP connection itself as it starts; kept because the
    // worker's signal list is part of its interface.
    void CreateUDPConnectionSignal();
    void ConnectionThreadDisconnected(UWORD ConnectionID);
    void CallDisconnectedSignal();

public Q_SLOTS:
    // Reports the end of the connection, once however many causes arrive.
    void CallDisconnectedSlot();

private Q_SLOTS:
    void HelloDeadlinePassed();

protected:
    void SetHostName(const std::string& hostName);
    void SetSocketErrorReported();
    void SetSocketError(QAbstractSocket::SocketError error);

    void InitTCPConnection(std::unique_ptr<cTCPConnection> connection);
    void DestroyTCPConnection(bool lostComms);
    void InitUDPConnection(std::unique_ptr<cUDPConnection> connection);
    void DestroyUDPConnection(bool lostComms);
    // Connection thread only: the connection objects are made and destroyed there.
    cTCPConnection* TCPConnection() const { return mTCPConnection.get(); }
    cUDPConnection* UDPConnection() const { return mUDPConnection.get(); }

    // Connection thread: the HELLO deadline starts as the connection is accepted or as its
    // connect begins, and is met by the peer's HELLO, or HELLO ACK for the opener.
    void StartHelloDeadline();
    void HelloCompleted();
    void StopHelloDeadline();
    // The deadline has passed (traced already): ends the connection as a socket time-out.
    virtual void EndAtHelloDeadline();

    // The derived destructors' teardown: both connections closed (with BYE unless the heartbeat
    // ran out), then, when asked, the "Disconnected" diagnostic with the host description.
    void TearDownConnection(bool traceDisconnection);

private:
    const UWORD mWorkerConnectionId;
    // Set by either connection as its first message comes; declared before them, so it outlives them.
    std::atomic<bool> mMessageReceived{false};
    bool mHasLostComms = false;
    std::mutex mLostCommsStateMutex;
    bool mDisconnectReported = false;
    bool mRegisterForLostComms = true;
    std::mutex mRegisterMutex;
    std::string mHostName;
    std::mutex mHostNameMutex;
    std::unique_ptr<cTCPConnection> mTCPConnection;
    std::mutex mTCPConnectionMutex;
    std::unique_ptr<cUDPConnection> mUDPConnection;
    std::mutex mUDPConnectionMutex;
    bool mSocketErrorReported = false;
    std::mutex mSocketErrorReportedMutex;
    QAbstractSocket::SocketError mSocketErrorCode = QAbstractSocket::UnknownSocketError;
    std::mutex mSocketErrorCodeMutex;
    // Set before the thread starts; the timer lives on the connection thread, a Qt child of the
    // worker, and is gone once HELLO is complete.
    int mHelloDeadlineMs = KVNET_HELLO_DEADLINE_MS;
    QTimer* mHelloDeadline = nullptr;
    std::atomic<bool> mHelloCompleted{false};
    tMillisecondClock mClock = &SteadyMilliseconds;
    std::atomic<int64_t> mHelloCompletedAtMs{-1};
};
