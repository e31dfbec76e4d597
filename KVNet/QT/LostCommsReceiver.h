#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/QT/ThreadController.h"

#include <mutex>


class QTimer;

// Keeps a time to live per watched connection: set to 30 on registration and on every
// heartbeat, one taken off every second. At 25 or less the connection is reported weak (and the
// report withdrawn above 25); at 0 it is lost, and the connection table closes it at once,
// without BYE.
class cLostCommsReceiverWorker : public cThreadWorker
{
    Q_OBJECT

public:
    static constexpr int kNumberOfEntries = 70;
    static constexpr int kAgingPeriodMs = 1000;
    static constexpr UBYTE kInitialTimeToLive = 30;
    static constexpr UBYTE kLowTimeToLive = 25;

    cLostCommsReceiverWorker();
    ~cLostCommsReceiverWorker() override;

    // One second of silence for every watched connection.
    void AgeTTL();
    // 0 when the connection is not watched.
    UBYTE GetTimeToLive(UWORD connectionId) const;
    void SetReportLostComms(UWORD connectionId, bool report);
    bool GetReportLostComms(UWORD connectionId);

Q_SIGNALS:
    void UnitLowTTLWarning(UWORD ConnectionId, bool Low);

public Q_SLOTS:
    void InitOnThread() override;
    void TimerFired();
    void ReceivedMessageSlot(UWORD LocalConnectionId);
    void NewUDPConnectionSlot(UWORD ConnectionId);
    void ConnectionClosedSlot(UWORD ConnectionId);

private:
    struct sEntry
    {
        UBYTE mTimeToLive = 0;
        bool mReportLostComms = true;
        bool mLowTTLWarned = false;
    };

    void LogLostComms(int entry);

    sEntry mEntries[kNumberOfEntries];
    std::mutex mReportMutex;
    QTimer* mTimer = nullptr;
};

class cLostCommsReceiverController : public cThreadController
{
    Q_OBJECT

public:
    // Creates the worker and starts the receiver thread.
    cLostCommsReceiverController();
    ~cLostCommsReceiverController() override;

    void NewUDPConnection(UWORD connectionId) { Q_EMIT NewUDPConnectionSignal(connectionId); }
    void ConnectionClosed(UWORD connectionId) { Q_EMIT ConnectionClosedSignal(connectionId); }
    void ReceivedMessage(UWORD connectionId) { Q_EMIT ReceivedMessageSignal(connectionId); }
    void SetReportLostComms(UWORD connectionId, bool report);
    bool GetReportLostComms(UWORD connectionId);

Q_SIGNALS:
    void ReceivedMessageSignal(UWORD LocalConnectionId);
    void NewUDPConnectionSignal(UWORD ConnectionId);
    void ConnectionClosedSignal(UWORD ConnectionId);
    void UnitLowTTLWarning(UWORD ConnectionId, bool Low);

private:
    cLostCommsReceiverWorker* mWorker;
};
