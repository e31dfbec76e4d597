#include "KVNet/QT/ConnectionThreadWorkerBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/OutsideInputTraceScope.h"
#include "KVNet/QT/TCPConnection.h"
#include "KVNet/QT/UDPConnection.h"

#include <QTimer>

cConnectionThreadWorkerBase::cConnectionThreadWorkerBase(UWORD connectionId, const std::string& hostName)
    : mWorkerConnectionId(connectionId)
    , mHostName(hostName)
{
    connect(this, &cConnectionThreadWorkerBase::CallDisconnectedSignal, this,
            &cConnectionThreadWorkerBase::CallDisconnectedSlot, Qt::QueuedConnection);
}

cConnectionThreadWorkerBase::~cConnectionThreadWorkerBase() = default;

std::string cConnectionThreadWorkerBase::GetHostDescription()
{
    return GetHostName();
}

std::string cConnectionThreadWorkerBase::GetHostName()
{
    std::lock_guard<std::mutex> locker(mHostNameMutex);
    return mHostName;
}

void cConnectionThreadWorkerBase::SetHostName(const std::string& hostName)
{
    std::lock_guard<std::mutex> locker(mHostNameMutex);
    mHostName = hostName;
}

void cConnectionThreadWorkerBase::SetHelloDeadline(int milliseconds)
{
    if (milliseconds <= 0) {
        DebugErrTrace(TRACE_HERE, "HELLO deadline of %d ms refused, ConnectionId %d", milliseconds,
                      int(mWorkerConnectionId));
        return;
    }
    mHelloDeadlineMs = milliseconds;
}

void cConnectionThreadWorkerBase::StartHelloDeadline()
{
    if (mHelloDeadline != nullptr)
        return;
    mHelloDeadline = new QTimer(this);
    mHelloDeadline->setSingleShot(true);
    // A coarse timer may fire a little early; a peer is given the whole of its time.
    mHelloDeadline->setTimerType(Qt::PreciseTimer);
    connect(mHelloDeadline, &QTimer::timeout, this, &cConnectionThreadWorkerBase::HelloDeadlinePassed);
    mHelloDeadline->start(mHelloDeadlineMs);
}

void cConnectionThreadWorkerBase::SetClock(tMillisecondClock clock)
{
    mClock = clock != nullptr ? clock : &SteadyMilliseconds;
}

int64_t cConnectionThreadWorkerBase::IdleSinceMs() const
{
    if (mMessageReceived.load(std::memory_order_relaxed))
        return -1;
    return mHelloCompletedAtMs.load(std::memory_order_relaxed);
}

void cConnectionThreadWorkerBase::HelloCompleted()
{
    mHelloCompletedAtMs.store(mClock(), std::memory_order_relaxed);
    mHelloCompleted.store(true, std::memory_order_release);
    StopHelloDeadline();
}

void cConnectionThreadWorkerBase::StopHelloDeadline()
{
    if (mHelloDeadline == nullptr)
        return;
    // Later: this may run inside the timer's own signal.
    mHelloDeadline->stop();
    mHelloDeadline->deleteLater();
    mHelloDeadline = nullptr;
}

void cConnectionThreadWorkerBase::HelloDeadlinePassed()
{
    StopHelloDeadline();
    // A connection already ending (a socket error, BYE, a refused HELLO) has been reported.
    const cTCPConnection* tcpConnection = TCPConnection();
    if (mDisconnectReported || WasSocketErrorReported()
        || (tcpConnection != nullptr && tcpConnection->HasStartedClosing()))
        return;
    // The peer's doing, as what it sends is.
    const cOutsideInputTraceScope outsideInput;
    DebugErrTrace(TRACE_HERE, "%s did not complete HELLO within %d ms, connection closed, ConnectionId %d",
                  GetHostDescription().c_str(), mHelloDeadlineMs, int(mWorkerConnectionId));
    EndAtHelloDeadline();
}

void cConnectionThreadWorkerBase::EndAtHelloDeadline()
{
    SetSocketErrorReported();
    SetSocketError(QAbstractSocket::SocketTimeoutError);
    Q_EMIT CallDisconnectedSignal();
}

void cConnectionThreadWorkerBase::DontRegisterForLostComms()
{
    std::lock_guard<std::mutex> locker(mRegisterMutex);
    mRegisterForLostComms = false;
}

bool cConnectionThreadWorkerBase::GetRegisterForLostComms()
{
    std::lock_guard<std::mutex> locker(mRegisterMutex);
    return mRegisterForLostComms;
}

void cConnectionThreadWorkerBase::SetHasLostComms(bool hasLostComms)
{
    std::lock_guard<std::mutex> locker(mLostCommsStateMutex);
    mHasLostComms = hasLostComms;
}

bool cConnectionThreadWorkerBase::GetHasLostComms()
{
    std::lock_guard<std::mutex> locker(mLostCommsStateMutex);
    return mHasLostComms;
}

bool cConnectionThreadWorkerBase::WasSocketErrorReported()
{
    std::lock_guard<std::mutex> locker(mSocketErrorReportedMutex);
    return mSocketErrorReported;
}

void cConnectionThreadWorkerBase::SetSocketErrorReported()
{
    std::lock_guard<std::mutex> locker(mSocketErrorReportedMutex);
    mSocketErrorReported = true;
}

QAbstractSocket::SocketError cConnectionThreadWorkerBase::GetSocketError()
{
    std::lock_guard<std::mutex> locker(mSocketErrorCodeMutex);
    return mSocketErrorCode;
}

void cConnectionThreadWorkerBase::SetSocketError(QAbstractSocket::SocketError error)
{
    std::lock_guard<std::mutex> locker(mSocketErrorCodeMutex);
    mSocketErrorCode = error;
}

void cConnectionThreadWorkerBase::SendNetworkMessage(const cKVNetMessage& message, eTransmitKind kind)
{
    std::lock_guard<std::mutex> locker(mTCPConnectionMutex);
    if (mTCPConnection != nullptr)
        mTCPConnection->QueueMessage(message, kind);
}

void cConnectionThreadWorkerBase::SendNetworkDatagramMessage(const cKVNetMessage& message)
{
    std::lock_guard<std::mutex> locker(mUDPConnectionMutex);
    if (mUDPConnection != nullptr)
        mUDPConnection->SendMessage(message);
}

void cConnectionThreadWorkerBase::SendNetworkDatagramMessage(const UBYTE* payload, UWORD length)
{
    std::lock_guard<std::mutex> locker(mUDPConnectionMutex);
    if (mUDPConnection != nullptr)
        mUDPConnection->SendMessage(payload, length);
}

QHostAddress cConnectionThreadWorkerBase::GetRemoteAddress()
{
    std::lock_guard<std::mutex> locker(mTCPConnectionMutex);
    return mTCPConnection != nullptr ? mTCPConnection->GetSocket().peerAddress() : QHostAddress();
}

ULONG cConnectionThreadWorkerBase::GetTransmitBacklogBytes()
{
    std::lock_guard<std::mutex> locker(mTCPConnectionMutex);
    return mTCPConnection != nullptr ? mTCPConnection->GetTransmitBacklogBytes() : 0;
}

sTransmitCounts cConnectionThreadWorkerBase::GetTransmitCounts()
{
    std::lock_guard<std::mutex> locker(mTCPConnectionMutex);
    return mTCPConnection != nullptr ? mTCPConnection->GetTransmitCounts() : sTransmitCounts();
}

void cConnectionThreadWorkerBase::CallDisconnectedSlot()
{
    if (mDisconnectReported)
        return;
    mDisconnectReported = true;
    Q_EMIT ConnectionThreadDisconnected(mWorkerConnectionId);
}

void cConnectionThreadWorkerBase::InitTCPConnection(std::unique_ptr<cTCPConnection> connection)
{
    connection->NoteFirstMessageIn(mMessageReceived);
    std::lock_guard<std::mutex> locker(mTCPConnectionMutex);
    mTCPConnection = std::move(connection);
    connect(mTCPConnection.get(), &cTCPConnection::TCPConnectionDisconnected, this,
            &cConnectionThreadWorkerBase::CallDisconnectedSlot, Qt::QueuedConnection);
}

void cConnectionThreadWorkerBase::DestroyTCPConnection(bool lostComms)
{
    std::lock_guard<std::mutex> locker(mTCPConnectionMutex);
    if (mTCPConnection != nullptr) {
        mTCPConnection->TCPDisconnect(lostComms);
        mTCPConnection.reset();
    }
}

void cConnectionThreadWorkerBase::InitUDPConnection(std::unique_ptr<cUDPConnection> connection)
{
    connection->NoteFirstMessageIn(mMessageReceived);
    std::lock_guard<std::mutex> locker(mUDPConnectionMutex);
    mUDPConnection = std::move(connection);
}

void cConnectionThreadWorkerBase::DestroyUDPConnection(bool lostComms)
{
    std::lock_guard<std::mutex> locker(mUDPConnectionMutex);
    if (mUDPConnection != nullptr) {
        mUDPConnection->UDPDisconnect(lostComms);
        mUDPConnection.reset();
    }
}

void cConnectionThreadWorkerBase::TearDownConnection(bool traceDisconnection)
{
    const bool lostComms = GetHasLostComms();
    DestroyTCPConnection(lostComms);
    DestroyUDPConnection(lostComms);
    if (traceDisconnection)
        DebugDiagnosticTrace(TRACE_HERE, "%s Disconnected (KVNet)", GetHostDescription().c_str());
}

#include "moc_ConnectionThreadWorkerBase.cpp"
