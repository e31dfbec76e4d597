#include "KVNet/QT/LostCommsSender.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/QT/NetworkConnection.h"
#include "KVNet/QT/UtilityPayload.h"

#include <QTimer>

#include <pthread.h>
#include <sched.h>

namespace {
bool LostCommsSenderIsValidId(UWORD connectionId)
{
    if (connectionId >= 1 && connectionId <= cLostCommsSenderWorker::kNumberOfEntries)
        return true;
    DebugErrTrace(TRACE_HERE, "Lost Comms Sender given invalid ConnectionId %d", int(connectionId));
    return false;
}
} // namespace

cLostCommsSenderWorker::cLostCommsSenderWorker()
    : mHeartbeatPayload(UTILITY_HEARTBEAT)
{
}

cLostCommsSenderWorker::~cLostCommsSenderWorker() = default;

void cLostCommsSenderWorker::InitOnThread()
{
    sched_param parameters{};
    parameters.sched_priority = kRealTimePriority;
    // Without the privilege the heartbeat still goes out, at the thread's ordinary priority. A
    // desktop user has no such privilege, so this is told as a notification: as an error it would
    // raise the touch screen's warning on every start of the editor.
    if (pthread_setschedparam(pthread_self(), SCHED_RR, &parameters) != 0)
        DebugNotifTrace(TRACE_HERE, "Unable to set LostCommsSender priority");

    mTimer = new QTimer(this);
    connect(mTimer, &QTimer::timeout, this, &cLostCommsSenderWorker::TimerFired);
    mTimer->start(kHeartbeatPeriodMs);
}

void cLostCommsSenderWorker::TimerFired()
{
    SendMessages();
}

void cLostCommsSenderWorker::SendMessages()
{
    cNetworkConnection* table = cNetworkConnection::Instance();
    if (table == nullptr)
        return;
    for (int entry = 0; entry < kNumberOfEntries; ++entry) {
        if (mHeartbeatActive[entry])
            table->SendNetworkDatagramMessage(&mHeartbeatPayload, 1, UWORD(entry + 1));
    }
}

bool cLostCommsSenderWorker::IsHeartbeatActive(UWORD connectionId) const
{
    return connectionId >= 1 && connectionId <= kNumberOfEntries && mHeartbeatActive[connectionId - 1];
}

void cLostCommsSenderWorker::NewUDPConnectionSlot(UWORD ConnectionId)
{
    if (!LostCommsSenderIsValidId(ConnectionId))
        return;
    if (mHeartbeatActive[ConnectionId - 1]) {
        DebugErrTrace(TRACE_HERE, "Lost Comms Sender already active, ConnectionId %d", int(ConnectionId));
        return;
    }
    mHeartbeatActive[ConnectionId - 1] = true;
}

void cLostCommsSenderWorker::ConnectionClosedSlot(UWORD ConnectionId)
{
    if (LostCommsSenderIsValidId(ConnectionId))
        mHeartbeatActive[ConnectionId - 1] = false;
}

cLostCommsSenderController::cLostCommsSenderController()
    : cThreadController(QThread::HighPriority)
    , mWorker(new cLostCommsSenderWorker)
{
    connect(this, &cLostCommsSenderController::NewUDPConnectionSignal, mWorker,
            &cLostCommsSenderWorker::NewUDPConnectionSlot);
    connect(this, &cLostCommsSenderController::ConnectionClosedSignal, mWorker,
            &cLostCommsSenderWorker::ConnectionClosedSlot);
    SetThreadWorkerAndStartThread(mWorker);
}

cLostCommsSenderController::~cLostCommsSenderController() = default;

#include "moc_LostCommsSender.cpp"
