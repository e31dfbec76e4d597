#include "KVNet/QT/LostCommsReceiver.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/QT/NetworkConnection.h"

#include <QTimer>

namespace {
bool LostCommsReceiverIsValidId(UWORD connectionId)
{
    if (connectionId >= 1 && connectionId <= cLostCommsReceiverWorker::kNumberOfEntries)
        return true;
    DebugErrTrace(TRACE_HERE, "Lost Comms Receiver given invalid ConnectionId %d", int(connectionId));
    return false;
}
} // namespace

cLostCommsReceiverWorker::cLostCommsReceiverWorker() = default;

cLostCommsReceiverWorker::~cLostCommsReceiverWorker() = default;

void cLostCommsReceiverWorker::InitOnThread()
{
    mTimer = new QTimer(this);
    connect(mTimer, &QTimer::timeout, this, &cLostCommsReceiverWorker::TimerFired);
    mTimer->start(kAgingPeriodMs);
}

void cLostCommsReceiverWorker::TimerFired()
{
    AgeTTL();
}

UBYTE cLostCommsReceiverWorker::GetTimeToLive(UWORD connectionId) const
{
    return connectionId >= 1 && connectionId <= kNumberOfEntries ? mEntries[connectionId - 1].mTimeToLive : 0;
}

void cLostCommsReceiverWorker::SetReportLostComms(UWORD connectionId, bool report)
{
    if (!LostCommsReceiverIsValidId(connectionId))
        return;
    std::lock_guard<std::mutex> locker(mReportMutex);
    mEntries[connectionId - 1].mReportLostComms = report;
}

bool cLostCommsReceiverWorker::GetReportLostComms(UWORD connectionId)
{
    if (!LostCommsReceiverIsValidId(connectionId))
        return false;
    std::lock_guard<std::mutex> locker(mReportMutex);
    return mEntries[connectionId - 1].mReportLostComms;
}

void cLostCommsReceiverWorker::ReceivedMessageSlot(UWORD LocalConnectionId)
{
    if (!LostCommsReceiverIsValidId(LocalConnectionId))
        return;
    sEntry& entry = mEntries[LocalConnectionId - 1];
    if (entry.mTimeToLive != 0)
        entry.mTimeToLive = kInitialTimeToLive;
}

void cLostCommsReceiverWorker::NewUDPConnectionSlot(UWORD ConnectionId)
{
    if (!LostCommsReceiverIsValidId(ConnectionId))
        return;
    sEntry& entry = mEntries[ConnectionId - 1];
    if (entry.mTimeToLive != 0) {
        DebugErrTrace(TRACE_HERE, "Lost Comms Receiver Unit Already in Use, ConnectionId %d", int(ConnectionId));
        return;
    }
    entry.mTimeToLive = kInitialTimeToLive;
    std::lock_guard<std::mutex> locker(mReportMutex);
    entry.mReportLostComms = true;
}

void cLostCommsReceiverWorker::ConnectionClosedSlot(UWORD ConnectionId)
{
    if (LostCommsReceiverIsValidId(ConnectionId))
        mEntries[ConnectionId - 1].mTimeToLive = 0;
}

void cLostCommsReceiverWorker::AgeTTL()
{
    for (int index = 0; index < kNumberOfEntries; ++index) {
        sEntry& entry = mEntries[index];
        if (entry.mTimeToLive == 0)
            continue;
        --entry.mTimeToLive;
        const UWORD connectionId = UWORD(index + 1);
        if (entry.mTimeToLive <= kLowTimeToLive && !entry.mLowTTLWarned) {
            entry.mLowTTLWarned = true;
            Q_EMIT UnitLowTTLWarning(connectionId, true);
        } else if (entry.mTimeToLive > kLowTimeToLive && entry.mLowTTLWarned) {
            entry.mLowTTLWarned = false;
            Q_EMIT UnitLowTTLWarning(connectionId, false);
        }
        if (entry.mTimeToLive == 0) {
            LogLostComms(index);
            if (cNetworkConnection* table = cNetworkConnection::Instance())
                table->LostCommsForConnectionID(connectionId);
        }
    }
}

void cLostCommsReceiverWorker::LogLostComms(int entry)
{
    {
        std::lock_guard<std::mutex> locker(mReportMutex);
        if (!mEntries[entry].mReportLostComms)
            return;
    }
    const cNetworkConnection* table = cNetworkConnection::Instance();
    const std::string host = table != nullptr ? table->GetHostStringFromConnectionID(UWORD(entry + 1)) : std::string();
    DebugHistoryTrace(TRACE_HERE, "Communication lost to unit - %s", host.c_str());
}

cLostCommsReceiverController::cLostCommsReceiverController()
    : cThreadController(QThread::LowestPriority)
    , mWorker(new cLostCommsReceiverWorker)
{
    connect(this, &cLostCommsReceiverController::ReceivedMessageSignal, mWorker,
            &cLostCommsReceiverWorker::ReceivedMessageSlot);
    connect(this, &cLostCommsReceiverController::NewUDPConnectionSignal, mWorker,
            &cLostCommsReceiverWorker::NewUDPConnectionSlot);
    connect(this, &cLostCommsReceiverController::ConnectionClosedSignal, mWorker,
            &cLostCommsReceiverWorker::ConnectionClosedSlot);
    connect(mWorker, &cLostCommsReceiverWorker::UnitLowTTLWarning, this, &cLostCommsReceiverController::UnitLowTTLWarning);
    SetThreadWorkerAndStartThread(mWorker);
}

cLostCommsReceiverController::~cLostCommsReceiverController() = default;

void cLostCommsReceiverController::SetReportLostComms(UWORD connectionId, bool report)
{
    mWorker->SetReportLostComms(connectionId, report);
}

bool cLostCommsReceiverController::GetReportLostComms(UWORD connectionId)
{
    return mWorker->GetReportLostComms(connectionId);
}

#include "moc_LostCommsReceiver.cpp"
