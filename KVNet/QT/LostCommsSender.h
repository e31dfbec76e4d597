#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/QT/ThreadController.h"

class QTimer;

// Sends the one-byte heartbeat over the UDP channel of every registered connection once a
// second, on a thread that asks for real-time round-robin scheduling so that a busy unit still
// sends on time.
class cLostCommsSenderWorker : public cThreadWorker
{
    Q_OBJECT

public:
    static constexpr int kNumberOfEntries = 70;
    static constexpr int kHeartbeatPeriodMs = 1000;
    static constexpr int kRealTimePriority = 60;

    cLostCommsSenderWorker();
    ~cLostCommsSenderWorker() override;

    // Sends the heartbeat to every active connection now, as each timer tick does.
    void SendMessages();
    bool IsHeartbeatActive(UWORD connectionId) const;

public Q_SLOTS:
    void InitOnThread() override;
    void TimerFired();
    void NewUDPConnectionSlot(UWORD ConnectionId);
    void ConnectionClosedSlot(UWORD ConnectionId);

private:
    bool mHeartbeatActive[kNumberOfEntries] = {};
    UBYTE mHeartbeatPayload;
    QTimer* mTimer = nullptr;
};

class cLostCommsSenderController : public cThreadController
{
    Q_OBJECT

public:
    // Creates the worker and starts the sender thread.
    cLostCommsSenderController();
    ~cLostCommsSenderController() override;

    void NewUDPConnection(UWORD connectionId) { Q_EMIT NewUDPConnectionSignal(connectionId); }
    void ConnectionClosed(UWORD connectionId) { Q_EMIT ConnectionClosedSignal(connectionId); }

Q_SIGNALS:
    void NewUDPConnectionSignal(UWORD ConnectionId);
    void ConnectionClosedSignal(UWORD ConnectionId);

private:
    cLostCommsSenderWorker* mWorker;
};
