#pragma once

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetworkInterface.h"
#include "KVNet/QT/MillisecondClock.h"
#include "KVNet/QT/ThreadController.h"
#include "KVNet/QT/TransmitQueue.h"

#include <QAbstractSocket>
#include <QHostAddress>

#include <atomic>
#include <string>

class cConnectionThreadWorkerBase;

// The connection table's handle on one connection thread. Its operations forward to the worker
// and may be called from any thread while the thread runs; the worker deletes itself as the
// thread finishes, which the controller's destructor waits for.
class cConnectionThreadControllerBase : public cThreadController
{
    Q_OBJECT

public:
    explicit cConnectionThreadControllerBase(QThread::Priority priority);
    ~cConnectionThreadControllerBase() override;

    void Start();
    void Quit();
    void Wait();

    UWORD GetConnectionID() const;
    // Before Start.
    void SetHelloDeadline(int milliseconds);
    void SetClock(tMillisecondClock clock);
    void DontRegisterForLostComms();
    void SendNetworkMessage(const cKVNetMessage& message, eTransmitKind kind = TRANSMIT_IN_ORDER);
    void SendNetworkDatagramMessage(const cKVNetMessage& message);
    void SendNetworkDatagramMessage(const UBYTE* payload, UWORD length);
    std::string GetHostName();
    std::string GetHostDescription();
    QHostAddress GetRemoteAddress();
    ULONG GetTransmitBacklogBytes();
    sTransmitCounts GetTransmitCounts();
    void SetHasLostComms(bool hasLostComms);
    bool WasSocketErrorReported();
    QAbstractSocket::SocketError GetSocketError();
    // The peer has said HELLO (HELLO ACK for an opened connection).
    bool HasCompletedHello() const;
    // When the peer completed HELLO, by the clock set, while it has sent no message; else -1.
    int64_t IdleSinceMs() const;
    // The worker has torn the connection down and is gone; its thread ends at once.
    bool HasWorkerEnded() const { return mWorkerEnded.load(); }

Q_SIGNALS:
    void ConnectionThreadDisconnected(UWORD ConnectionID);
    // Emitted on the connection's thread as the worker goes.
    void WorkerEnded();

protected:
    // Made by the derived constructor, which connects its ConnectionThreadDisconnected here.
    void SetWorker(cConnectionThreadWorkerBase* worker);

    cConnectionThreadWorkerBase* mWorker = nullptr;
    bool mStarted = false;
    std::atomic<bool> mWorkerEnded{false};
};
