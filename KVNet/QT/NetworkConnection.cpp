#include "KVNet/QT/NetworkConnection.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/NetworkInterface.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/TraceRateLimiter.h"
#include "KVNet/QT/ClientConnectionThreadController.h"
#include "KVNet/QT/ConnectionAdmission.h"
#include "KVNet/QT/ClientConnectionThreadWorker.h"
#include "KVNet/QT/LostCommsReceiver.h"
#include "KVNet/QT/LostCommsSender.h"
#include "KVNet/QT/ServerConnectionThreadController.h"
#include "KVNet/QT/UtilityPayload.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <vector>

namespace {
std::atomic<cNetworkConnection*> gNetworkConnectionInstance{nullptr};

// The accepted socket's peer, 0 when it is not IPv4 (the server listens on IPv4 only).
quint32 PeerIPv4Address(qintptr socketDescriptor)
{
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (::getpeername(int(socketDescriptor), reinterpret_cast<sockaddr*>(&address), &length) != 0
        || address.ss_family != AF_INET)
        return 0;
    return ntohl(reinterpret_cast<const sockaddr_in&>(address).sin_addr.s_addr);
}

// Left open, every refused attempt would hold a socket for good.
void CloseRefusedSocket(qintptr socketDescriptor)
{
    QTcpSocket socket;
    if (socket.setSocketDescriptor(socketDescriptor))
        socket.abort();
}
} // namespace

cNetworkConnection* cNetworkConnection::mNetworkConnection = nullptr;
std::mutex cNetworkConnection::mSingletonMutex;
bool cNetworkConnection::mAllowInstanceOf = true;
std::mutex cNetworkConnection::mAllowInstanceMutex;

cNetworkConnection::cNetworkConnection()
{
    // The connection and heartbeat threads signal with these types across threads.
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
    connect(this, &cNetworkConnection::DisconnectAtIndexRightNow, this, &cNetworkConnection::DisconnectAtIndex,
            Qt::DirectConnection);
    connect(this, &cNetworkConnection::CallDisconnectAtIndex, this, &cNetworkConnection::DisconnectAtIndex,
            Qt::QueuedConnection);
}

cNetworkConnection::~cNetworkConnection()
{
    Uninitialise();
    if (mLostCommsReceiver != nullptr || mLostCommsSender != nullptr)
        UninitialiseLostComms();
}

bool cNetworkConnection::IsMainThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

bool cNetworkConnection::IsValidConnectionId(UWORD connectionId)
{
    return connectionId >= 1 && connectionId <= kMaximumConnections;
}

void cNetworkConnection::AllowInstanceOf(bool allow)
{
    std::lock_guard<std::mutex> locker(mAllowInstanceMutex);
    mAllowInstanceOf = allow;
}

cNetworkConnection* cNetworkConnection::Instance()
{
    std::lock_guard<std::mutex> allowLocker(mAllowInstanceMutex);
    if (!mAllowInstanceOf) {
        DebugErrTrace(TRACE_HERE, "Network Connection access after destruction");
        return nullptr;
    }
    if (cNetworkConnection* existing = gNetworkConnectionInstance.load())
        return existing;
    if (!IsMainThread()) {
        DebugErrTrace(TRACE_HERE, "Attempting to create instance on non-main thread");
        return nullptr;
    }
    std::lock_guard<std::mutex> singletonLocker(mSingletonMutex);
    if (mNetworkConnection == nullptr) {
        mNetworkConnection = new cNetworkConnection;
        gNetworkConnectionInstance.store(mNetworkConnection);
        SetNetworkConnection(mNetworkConnection);
    }
    return mNetworkConnection;
}

void cNetworkConnection::DeleteInstance()
{
    if (!IsMainThread()) {
        DebugErrTrace(TRACE_HERE, "Attempting to delete instance on non-main thread");
        return;
    }
    cNetworkConnection* instance;
    {
        // Connection threads may still look the table up while they are being stopped, so it is
        // forgotten only once they are gone.
        std::lock_guard<std::mutex> locker(mSingletonMutex);
        SetNetworkConnection(nullptr);
        if (mNetworkConnection != nullptr)
            mNetworkConnection->Uninitialise();
        instance = mNetworkConnection;
        mNetworkConnection = nullptr;
        gNetworkConnectionInstance.store(nullptr);
    }
    delete instance;
}

UBYTE cNetworkConnection::ClearSlot(int index)
{
    if (mSlots[index].mIdInUse)
        --mNumberOfConnections;
    mSlots[index] = sConnectionSlot();
    return mNumberOfConnections;
}

void cNetworkConnection::Uninitialise()
{
    std::vector<cConnectionThreadControllerBase*> threads;
    std::vector<UBYTE> counts;
    std::vector<UWORD> attemptIds;
    {
        std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
        // Attempts still under way are the table's too: their threads must not outlive it.
        for (const sOutgoingAttempt& attempt : mOutgoingAttempts) {
            disconnect(attempt.mController, nullptr, this, nullptr);
            attempt.mController->Quit();
            threads.push_back(attempt.mController);
            attemptIds.push_back(attempt.mConnectionId);
        }
        mOutgoingAttempts.clear();
        for (int index = 0; index < kMaximumConnections; ++index) {
            if (cConnectionThreadControllerBase* thread = mSlots[index].mThread) {
                counts.push_back(ClearSlot(index));
                threads.push_back(thread);
                thread->Quit();
            }
        }
    }
    for (UBYTE count : counts)
        Q_EMIT NumberOfConnectionsChanged(count);
    for (UWORD connectionId : attemptIds)
        ReleaseConnectionID(connectionId);
    for (cConnectionThreadControllerBase* thread : threads) {
        thread->Wait();
        delete thread;
    }
    DeleteRetiredControllers();
}

void cNetworkConnection::RetireController(cConnectionThreadControllerBase* controller)
{
    {
        std::lock_guard<std::mutex> locker(mRetiredMutex);
        mRetiredControllers.push_back(controller);
    }
    // Connected before the thread is told to quit, so its end cannot be missed.
    connect(controller, &cConnectionThreadControllerBase::WorkerEnded, this,
            &cNetworkConnection::DeleteFinishedControllers, Qt::QueuedConnection);
    controller->Quit();
}

void cNetworkConnection::DeleteFinishedControllers()
{
    std::vector<cConnectionThreadControllerBase*> finished;
    {
        std::lock_guard<std::mutex> locker(mRetiredMutex);
        auto running = std::stable_partition(mRetiredControllers.begin(), mRetiredControllers.end(),
                                             [](cConnectionThreadControllerBase* controller) {
                                                 return !controller->HasWorkerEnded();
                                             });
        finished.assign(running, mRetiredControllers.end());
        mRetiredControllers.erase(running, mRetiredControllers.end());
    }
    for (cConnectionThreadControllerBase* controller : finished)
        delete controller;
}

void cNetworkConnection::DeleteRetiredControllers()
{
    std::vector<cConnectionThreadControllerBase*> retired;
    {
        std::lock_guard<std::mutex> locker(mRetiredMutex);
        retired.swap(mRetiredControllers);
    }
    for (cConnectionThreadControllerBase* controller : retired)
        delete controller;
}

void cNetworkConnection::InitialiseLostComms()
{
    if (!IsMainThread()) {
        DebugErrTrace(TRACE_HERE, "Must be called on main thread");
        return;
    }
    std::lock_guard<std::mutex> locker(mLostCommsMutex);
    if (mLostCommsSender != nullptr || mLostCommsReceiver != nullptr) {
        DebugErrTrace(TRACE_HERE, "Inconsistent state");
        return;
    }
    mLostCommsSender = new cLostCommsSenderController;
    mLostCommsReceiver = new cLostCommsReceiverController;
    connect(mLostCommsReceiver, &cLostCommsReceiverController::UnitLowTTLWarning, this,
            &cNetworkConnection::UnitLowTTLWarning);
}

void cNetworkConnection::UninitialiseLostComms()
{
    if (!IsMainThread()) {
        DebugErrTrace(TRACE_HERE, "Must be called on main thread");
        return;
    }
    cLostCommsReceiverController* receiver;
    cLostCommsSenderController* sender;
    {
        std::lock_guard<std::mutex> locker(mLostCommsMutex);
        if ((mLostCommsReceiver == nullptr) != (mLostCommsSender == nullptr))
            DebugErrTrace(TRACE_HERE, "Inconsistent state: %s,  %s",
                          mLostCommsReceiver != nullptr ? "Reciever Present" : "Reciever Null",
                          mLostCommsSender != nullptr ? "Sender Present" : "Sender Null");
        receiver = mLostCommsReceiver;
        sender = mLostCommsSender;
        mLostCommsReceiver = nullptr;
        mLostCommsSender = nullptr;
    }
    // Stopped outside the lock: a heartbeat loss being handled on the receiver's thread tells
    // the lost-comms threads about the close under that lock.
    delete receiver;
    delete sender;
}

cLostCommsReceiverController* cNetworkConnection::GetLostCommsReceiver()
{
    std::lock_guard<std::mutex> locker(mLostCommsMutex);
    return mLostCommsReceiver;
}

void cNetworkConnection::SetClock(tMillisecondClock clock)
{
    mClock.store(clock != nullptr ? clock : &SteadyMilliseconds);
}

void cNetworkConnection::SetHelloDeadline(int milliseconds)
{
    if (milliseconds <= 0) {
        DebugErrTrace(TRACE_HERE, "HELLO deadline of %d ms refused", milliseconds);
        return;
    }
    mHelloDeadlineMs.store(milliseconds);
}

UWORD cNetworkConnection::AcquireNextAvaiableConnectionID()
{
    UWORD connectionId = INVALID_CONNECTION_ID;
    UBYTE count = 0;
    {
        std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
        for (int index = 0; index < kMaximumConnections; ++index) {
            if (!mSlots[index].mIdInUse) {
                mSlots[index].mIdInUse = true;
                count = ++mNumberOfConnections;
                connectionId = UWORD(index + 1);
                break;
            }
        }
    }
    if (connectionId == INVALID_CONNECTION_ID) {
        DebugErrTrace(TRACE_HERE, "All availible connections are in use");
        return INVALID_CONNECTION_ID;
    }
    Q_EMIT NumberOfConnectionsChanged(count);
    return connectionId;
}

void cNetworkConnection::ReleaseConnectionID(UWORD connectionId)
{
    if (!IsValidConnectionId(connectionId))
        return;
    UBYTE count;
    {
        std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
        count = ClearSlot(connectionId - 1);
    }
    Q_EMIT NumberOfConnectionsChanged(count);
}

void cNetworkConnection::SetConnectionThreadAtIndex(cConnectionThreadControllerBase* thread, UWORD index)
{
    if (index >= kMaximumConnections) {
        DebugErrTrace(TRACE_HERE, "Connection index %d out of range", int(index));
        return;
    }
    std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
    if ((thread != nullptr) != mSlots[index].mIdInUse)
        DebugErrTrace(TRACE_HERE, "Inconsistent state");
    mSlots[index].mThread = thread;
}

void cNetworkConnection::TellLostCommsConnectionClosed(UWORD connectionId)
{
    std::lock_guard<std::mutex> locker(mLostCommsMutex);
    if (mLostCommsReceiver != nullptr)
        mLostCommsReceiver->ConnectionClosed(connectionId);
    if (mLostCommsSender != nullptr)
        mLostCommsSender->ConnectionClosed(connectionId);
}

// The ids are taken lowest first by both kinds of connection, so the share is counted, not
// placed: whatever this unit dials, the units that connect to it always find ids.
UWORD cNetworkConnection::AcquireOutgoingConnectionID(const std::string& hostName)
{
    UWORD connectionId = INVALID_CONNECTION_ID;
    bool tableFull = true;
    UBYTE count = 0;
    {
        std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
        int outgoing = 0;
        int free = -1;
        for (int index = 0; index < kMaximumConnections; ++index) {
            if (!mSlots[index].mIdInUse) {
                if (free < 0)
                    free = index;
            } else if (!mSlots[index].mAccepted) {
                ++outgoing;
            }
        }
        tableFull = free < 0;
        if (!tableFull && outgoing < kMaximumConnections - kIdsKeptForIncoming) {
            mSlots[free].mIdInUse = true;
            count = ++mNumberOfConnections;
            connectionId = UWORD(free + 1);
        }
    }
    if (connectionId != INVALID_CONNECTION_ID) {
        Q_EMIT NumberOfConnectionsChanged(count);
        return connectionId;
    }
    if (tableFull)
        DebugErrTrace(TRACE_HERE, "All availible connections are in use");
    else
        DebugErrTrace(TRACE_HERE, "All %d connection ids of outgoing connections are in use, %d are kept for incoming ones",
                      kMaximumConnections - kIdsKeptForIncoming, kIdsKeptForIncoming);
    DebugDiagnosticTrace(TRACE_HERE, "Outgoing Remote Connection rejected: \"%s\"", hostName.c_str());
    return INVALID_CONNECTION_ID;
}

UWORD cNetworkConnection::OutgoingRemoteConnection(const std::string& hostName)
{
    const UWORD connectionId = AcquireOutgoingConnectionID(hostName);
    if (connectionId == INVALID_CONNECTION_ID)
        return INVALID_CONNECTION_ID;
    DebugDiagnosticTrace(TRACE_HERE, "Outgoing Remote Connection: %d - \"%s\"", int(connectionId), hostName.c_str());
    auto* controller = new cClientConnectionThreadController(connectionId, hostName);
    controller->SetHelloDeadline(GetHelloDeadline());
    controller->SetClock(mClock.load());
    connect(controller, &cConnectionThreadControllerBase::ConnectionThreadDisconnected, this,
            &cNetworkConnection::ConnectionThreadHasDisconnected);
    controller->Start();
    controller->WaitForSocketAttemptingConnection();

    if (controller->IsSocketConnected()) {
        // Stored before the move: an end reported meanwhile reaches the main thread only after
        // the move, and then finds the connection in its slot.
        SetConnectionThreadAtIndex(controller, connectionId - 1);
        controller->MoveControllerToThread(thread());
        return connectionId;
    }

    DebugDiagnosticTrace(TRACE_HERE, "Unsuccessful Connection: %d, Code: %d, Resolved: %s - \"%s\"", int(connectionId),
                         controller->GetSocketErrorValue(), controller->DidHostNameResolve() ? "True" : "False",
                         hostName.c_str());
    disconnect(controller, &cConnectionThreadControllerBase::ConnectionThreadDisconnected, this,
               &cNetworkConnection::ConnectionThreadHasDisconnected);
    controller->DontRegisterForLostComms();
    TellLostCommsConnectionClosed(connectionId);
    ReleaseConnectionID(connectionId);
    delete controller;
    return INVALID_CONNECTION_ID;
}

cClientConnectionThreadController* cNetworkConnection::NonBlockingOutgoingRemoteConnection(const std::string& hostName)
{
    UWORD connectionId;
    return StartOutgoingAttempt(hostName, connectionId);
}

UWORD cNetworkConnection::StartOutgoingRemoteConnection(const std::string& hostName)
{
    // A name that names no address fails here and now, as the attempt would at once on its
    // thread: the caller need not wait for the table's thread to hear of it.
    QHostAddress address;
    if (!cClientConnectionThreadWorker::ResolveHostName(hostName, address)) {
        const UWORD connectionId = AcquireOutgoingConnectionID(hostName);
        if (connectionId == INVALID_CONNECTION_ID)
            return INVALID_CONNECTION_ID;
        DebugDiagnosticTrace(TRACE_HERE, "Outgoing Remote Connection: %d - \"%s\"", int(connectionId), hostName.c_str());
        DebugDiagnosticTrace(TRACE_HERE, "Unsuccessful Connection: %d, Code: %d, Resolved: %s - \"%s\"", int(connectionId),
                             -2, "False", hostName.c_str());
        ReleaseConnectionID(connectionId);
        return INVALID_CONNECTION_ID;
    }
    UWORD connectionId = INVALID_CONNECTION_ID;
    StartOutgoingAttempt(hostName, connectionId);
    return connectionId;
}

// The id is read before the thread starts: an attempt that fails at once may have its controller
// deleted on the table's thread before the caller looks at it.
cClientConnectionThreadController* cNetworkConnection::StartOutgoingAttempt(const std::string& hostName,
                                                                            UWORD& connectionId)
{
    connectionId = AcquireOutgoingConnectionID(hostName);
    if (connectionId == INVALID_CONNECTION_ID)
        return nullptr;
    DebugDiagnosticTrace(TRACE_HERE, "Outgoing Remote Connection: %d - \"%s\"", int(connectionId), hostName.c_str());
    // Made and started under the table's mutex, which the outcome's slot takes on the table's
    // thread before it touches the controller: the caller may be another thread, and the signal
    // that runs the slot crosses threads by a queue the thread sanitizer cannot see.
    std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
    auto* controller = new cClientConnectionThreadController(connectionId, hostName);
    controller->SetHelloDeadline(GetHelloDeadline());
    controller->SetClock(mClock.load());
    // The outcome arrives through the controller's signals, which need the main thread's event loop.
    controller->MoveControllerToThread(thread());
    connect(controller, &cConnectionThreadControllerBase::ConnectionThreadDisconnected, this,
            &cNetworkConnection::ConnectionThreadHasDisconnected);
    connect(controller, &cClientConnectionThreadController::FinishedAttemptingConnection, this,
            &cNetworkConnection::ClientThreadFinishedAttemptingConnectionSlot);
    mOutgoingAttempts.push_back({controller, connectionId, hostName});
    controller->Start();
    return controller;
}

void cNetworkConnection::ClientThreadFinishedAttemptingConnectionSlot()
{
    auto* controller = qobject_cast<cClientConnectionThreadController*>(sender());
    if (controller == nullptr) {
        DebugErrTrace(TRACE_HERE, "Client Thread finished attempting connection NULL sender");
        return;
    }
    UWORD connectionId = INVALID_CONNECTION_ID;
    std::string hostName;
    {
        std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
        const auto attempt = std::find_if(mOutgoingAttempts.begin(), mOutgoingAttempts.end(),
                                          [controller](const sOutgoingAttempt& entry) { return entry.mController == controller; });
        if (attempt == mOutgoingAttempts.end())
            return;
        connectionId = attempt->mConnectionId;
        hostName = attempt->mHostName;
        mOutgoingAttempts.erase(attempt);
    }
    disconnect(controller, &cClientConnectionThreadController::FinishedAttemptingConnection, this,
               &cNetworkConnection::ClientThreadFinishedAttemptingConnectionSlot);
    if (controller->IsSocketConnected()) {
        SetConnectionThreadAtIndex(controller, connectionId - 1);
    } else {
        DebugDiagnosticTrace(TRACE_HERE, "Unsuccessful Connection: %d, Code: %d, Resolved: %s - \"%s\"",
                             int(connectionId), controller->GetSocketErrorValue(),
                             controller->DidHostNameResolve() ? "True" : "False", hostName.c_str());
        ReleaseConnectionID(connectionId);
        // Deleted after the signal that called this slot has returned.
        controller->deleteLater();
    }
    // Told once the table shows the outcome: the searches waiting for it look the host up.
    if (cRegistryRouter* registry = gRegistryRouter)
        registry->ConnectionAttemptFinished(connectionId, hostName.c_str());
}

bool cNetworkConnection::IsInHandshake(int index) const
{
    const cConnectionThreadControllerBase* thread = mSlots[index].mThread;
    return IsAcceptedAndOpen(index) && !thread->HasCompletedHello();
}

bool cNetworkConnection::IsAcceptedAndOpen(int index) const
{
    return mSlots[index].mAccepted && mSlots[index].mThread != nullptr && !mSlots[index].mClosing;
}

int cNetworkConnection::GetAcceptedCount() const
{
    std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
    int count = 0;
    for (int index = 0; index < kMaximumConnections; ++index)
        count += IsAcceptedAndOpen(index) ? 1 : 0;
    return count;
}

bool cNetworkConnection::IsResting(quint32 address, int64_t nowMs) const
{
    for (const sRestingAddress& resting : mRestingAddresses) {
        if (resting.mAddress == address && resting.mUntilMs > nowMs)
            return true;
    }
    return false;
}

void cNetworkConnection::NoteGaveWay(quint32 address, int64_t nowMs)
{
    // The same address's entry, else a free one, else the one whose rest ends first.
    sRestingAddress* entry = nullptr;
    for (sRestingAddress& resting : mRestingAddresses) {
        if (resting.mAddress == address && resting.mUntilMs > nowMs) {
            entry = &resting;
            break;
        }
        if (entry == nullptr || resting.mUntilMs < entry->mUntilMs)
            entry = &resting;
    }
    *entry = sRestingAddress{address, nowMs + kGaveWayRestMs};
}

sAdmission cNetworkConnection::Admission(quint32 address, int64_t nowMs, sRoomMaker& roomMaker) const
{
    tAdmissionSlots slots;
    for (int index = 0; index < kMaximumConnections; ++index) {
        if (!IsAcceptedAndOpen(index))
            continue;
        const sConnectionSlot& slot = mSlots[index];
        slots[size_t(index)] = sAdmissionSlot{true, slot.mAddress, slot.mAcceptedOrder, !slot.mThread->HasCompletedHello(),
                                              slot.mThread->IdleSinceMs()};
    }
    const sAdmission admission = ChooseAdmission(slots, sNewcomer{address, mNumberOfConnections, IsResting(address, nowMs), nowMs});
    if (admission.mVerdict == eAdmission::REPLACE) {
        const sAdmissionSlot& chosen = slots[size_t(admission.mSlot)];
        roomMaker = sRoomMaker{chosen.mAcceptedOrder, chosen.mInHandshake, admission.mForIdleness ? chosen.mIdleSinceMs : -1,
                               chosen.mAddress};
    }
    return admission;
}

bool cNetworkConnection::IsStillRoomMaker(int index, const sRoomMaker& roomMaker) const
{
    if (!IsAcceptedAndOpen(index) || mSlots[index].mAcceptedOrder != roomMaker.mAcceptedOrder)
        return false;
    if (roomMaker.mIdleSinceMs >= 0)
        return mSlots[index].mThread->IdleSinceMs() == roomMaker.mIdleSinceMs;
    return !roomMaker.mInHandshake || IsInHandshake(index);
}

// Whom a socket is refused or given room by is ChooseAdmission's (ConnectionAdmission.h). What is
// refused or closed is the peer's doing, traced within its limits.
void cNetworkConnection::IncomingRemoteConnection(qintptr socketDescriptor)
{
    DebugDiagnosticTrace(TRACE_HERE, "Incoming Remote Connection");
    const quint32 address = PeerIPv4Address(socketDescriptor);
    const std::string addressText = QHostAddress(address).toString().toStdString();
    const int64_t nowMs = NowMs();
    sRoomMaker roomMaker{0, false, -1, 0};
    sAdmission admission;
    {
        std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
        admission = Admission(address, nowMs, roomMaker);
    }
    if (admission.mVerdict == eAdmission::REPLACE && !MakeRoom(admission.mSlot, roomMaker, addressText, nowMs)
        && GetAcceptedCount() >= kMaximumConnections - kIdsKeptForOutgoing) {
        // The connection chosen said HELLO, sent a message or ended meanwhile; without room,
        // the socket would take an id kept for this unit's own connections.
        admission.mVerdict = eAdmission::NO_ROOM;
    }
    if (admission.mVerdict == eAdmission::TAKE_FREE_ID || admission.mVerdict == eAdmission::REPLACE)
        TakeOverSocket(socketDescriptor, address);
    else
        RefuseSocket(socketDescriptor, admission.mVerdict, addressText);
}

void cNetworkConnection::RefuseSocket(qintptr socketDescriptor, eAdmission verdict, const std::string& addressText)
{
    CloseRefusedSocket(socketDescriptor);
    const cOutsideInputTraceScope outsideInput;
    if (verdict == eAdmission::TOO_MANY_HANDSHAKES)
        DebugDiagnosticTrace(TRACE_HERE, "Incoming Remote Connection from %s closed: %d of its connections have not completed HELLO",
                             addressText.c_str(), kMostHandshakesPerAddress);
    else if (verdict == eAdmission::TOO_MANY_CONNECTIONS)
        DebugDiagnosticTrace(TRACE_HERE, "Incoming Remote Connection from %s closed: it holds %d connections already",
                             addressText.c_str(), kMostConnectionsPerAddress);
    else
        DebugDiagnosticTrace(TRACE_HERE, "Incoming Remote Connection closed: no connection id is free, %d are kept for this unit's own connections",
                             kIdsKeptForOutgoing);
}

bool cNetworkConnection::MakeRoom(int index, const sRoomMaker& roomMaker, const std::string& newcomer, int64_t nowMs)
{
    cConnectionThreadControllerBase* thread = CloseSlot(UWORD(index), false, &roomMaker);
    if (thread == nullptr)
        return false;
    const std::string holder = thread->GetHostName();
    RetireController(thread);
    if (roomMaker.mIdleSinceMs >= 0) {
        std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
        NoteGaveWay(roomMaker.mAddress, nowMs);
    }
    const cOutsideInputTraceScope outsideInput;
    if (roomMaker.mInHandshake)
        DebugDiagnosticTrace(TRACE_HERE, "Connection %d closed for one from %s: it had not completed HELLO and every id was taken",
                             index + 1, newcomer.c_str());
    else if (roomMaker.mIdleSinceMs >= 0)
        DebugDiagnosticTrace(TRACE_HERE,
                             "Connection %d closed for one from %s: %s had sent no message in the %lld ms since its HELLO and every id was taken",
                             index + 1, newcomer.c_str(), holder.c_str(), static_cast<long long>(nowMs - roomMaker.mIdleSinceMs));
    else
        DebugDiagnosticTrace(TRACE_HERE, "Connection %d closed for one from %s: %s held the most connections and every id was taken",
                             index + 1, newcomer.c_str(), holder.c_str());
    return true;
}

void cNetworkConnection::TakeOverSocket(qintptr socketDescriptor, quint32 address)
{
    UWORD connectionId;
    {
        const cOutsideInputTraceScope outsideInput;
        connectionId = AcquireNextAvaiableConnectionID();
        if (connectionId == INVALID_CONNECTION_ID) {
            CloseRefusedSocket(socketDescriptor);
            DebugDiagnosticTrace(TRACE_HERE, "Incoming Remote Connection closed: no connection id is free");
            return;
        }
    }
    auto* controller = new cServerConnectionThreadController(connectionId, socketDescriptor);
    controller->SetHelloDeadline(GetHelloDeadline());
    controller->SetClock(mClock.load());
    connect(controller, &cConnectionThreadControllerBase::ConnectionThreadDisconnected, this,
            &cNetworkConnection::ConnectionThreadHasDisconnected);
    {
        std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
        sConnectionSlot& slot = mSlots[connectionId - 1];
        slot.mAccepted = true;
        slot.mAddress = address;
        slot.mAcceptedOrder = mAcceptedCount++;
        // In its slot before its thread starts: the first message it reads may be answered at
        // once from the syscall thread, and an answer sent to an empty slot is lost without a trace.
        SetConnectionThreadAtIndex(controller, UWORD(connectionId - 1));
    }
    controller->Start();
    controller->MoveControllerToThread(thread());
}

cConnectionThreadControllerBase* cNetworkConnection::ThreadForId(UWORD connectionId) const
{
    return IsValidConnectionId(connectionId) ? mSlots[connectionId - 1].mThread : nullptr;
}

void cNetworkConnection::SendNetworkMessage(const cKVNetMessage& message, eTransmitKind kind)
{
    std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
    if (cConnectionThreadControllerBase* thread = ThreadForId(message.mConnectionId))
        thread->SendNetworkMessage(message, kind);
}

void cNetworkConnection::SendNetworkDatagramMessage(const cKVNetMessage& message)
{
    std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
    if (cConnectionThreadControllerBase* thread = ThreadForId(message.mConnectionId))
        thread->SendNetworkDatagramMessage(message);
}

void cNetworkConnection::SendNetworkDatagramMessage(const UBYTE* payload, UWORD length, UWORD connectionId)
{
    std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
    if (cConnectionThreadControllerBase* thread = ThreadForId(connectionId))
        thread->SendNetworkDatagramMessage(payload, length);
}

void cNetworkConnection::UtilityMessageReceived(const UBYTE* payload, int length, UWORD connectionId)
{
    if (payload == nullptr || length < 1)
        return;
    if (payload[0] != UTILITY_HEARTBEAT) {
        DebugErrTrace(TRACE_HERE, "Unknown Util Message Received Byte[0] %d", int(payload[0]));
        return;
    }
    std::lock_guard<std::mutex> locker(mLostCommsMutex);
    if (mLostCommsReceiver != nullptr)
        mLostCommsReceiver->ReceivedMessage(connectionId);
}

std::string cNetworkConnection::GetHostNameFromConnectionID(UWORD connectionId) const
{
    std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
    cConnectionThreadControllerBase* thread = ThreadForId(connectionId);
    return thread != nullptr ? thread->GetHostName() : std::string();
}

std::string cNetworkConnection::GetHostStringFromConnectionID(UWORD connectionId) const
{
    std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
    cConnectionThreadControllerBase* thread = ThreadForId(connectionId);
    return thread != nullptr ? thread->GetHostDescription() : std::string();
}

cConnectionThreadControllerBase* cNetworkConnection::GetConnectionThreadFromConnectionID(UWORD connectionId) const
{
    std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
    return ThreadForId(connectionId);
}

UWORD cNetworkConnection::GetConnectionIDFromHostName(const std::string& hostName) const
{
    std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
    for (int index = 0; index < kMaximumConnections; ++index) {
        if (mSlots[index].mThread != nullptr && !mSlots[index].mClosing
            && mSlots[index].mThread->GetHostName() == hostName)
            return UWORD(index + 1);
    }
    return INVALID_CONNECTION_ID;
}

QHostAddress cNetworkConnection::GetRemoteAddressFromHostName(const std::string& hostName) const
{
    std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
    const UWORD connectionId = GetConnectionIDFromHostName(hostName);
    cConnectionThreadControllerBase* thread = ThreadForId(connectionId);
    return thread != nullptr ? thread->GetRemoteAddress() : QHostAddress();
}

UBYTE cNetworkConnection::GetNumberOfConnections() const
{
    std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
    return mNumberOfConnections;
}

ULONG cNetworkConnection::GetTransmitBacklogBytes(UWORD connectionId) const
{
    std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
    cConnectionThreadControllerBase* thread = ThreadForId(connectionId);
    return thread != nullptr ? thread->GetTransmitBacklogBytes() : 0;
}

sTransmitCounts cNetworkConnection::GetTransmitCounts(UWORD connectionId) const
{
    std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
    cConnectionThreadControllerBase* thread = ThreadForId(connectionId);
    return thread != nullptr ? thread->GetTransmitCounts() : sTransmitCounts();
}

void cNetworkConnection::RegisterConnectionWithLostComms(UWORD connectionId)
{
    std::lock_guard<std::mutex> locker(mLostCommsMutex);
    if (mLostCommsSender != nullptr)
        mLostCommsSender->NewUDPConnection(connectionId);
    if (mLostCommsReceiver != nullptr)
        mLostCommsReceiver->NewUDPConnection(connectionId);
}

void cNetworkConnection::LostCommsForConnectionID(UWORD connectionId)
{
    if (!IsValidConnectionId(connectionId))
        return;
    // Every close holds the messages-poll lock, so the slot found here is still the one closed.
    cMessagesPollLocker pollLocker;
    std::string hostName;
    {
        std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
        cConnectionThreadControllerBase* thread = mSlots[connectionId - 1].mThread;
        if (thread == nullptr)
            return;
        hostName = thread->GetHostName();
        thread->SetHasLostComms(true);
    }
    Q_EMIT DisconnectAtIndexRightNow(UWORD(connectionId - 1), true);
    Q_EMIT LostComms(connectionId, hostName);
}

void cNetworkConnection::DisconnectConnectionID(UWORD connectionId)
{
    bool connected;
    {
        std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
        connected = ThreadForId(connectionId) != nullptr;
    }
    if (connected)
        Q_EMIT CallDisconnectAtIndex(UWORD(connectionId - 1), false);
}

void cNetworkConnection::DisconnectFromHost(const std::string& hostName)
{
    const UWORD connectionId = GetConnectionIDFromHostName(hostName);
    if (connectionId == INVALID_CONNECTION_ID) {
        DebugErrTrace(TRACE_HERE, "Cannot find connection for host: %s", hostName.c_str());
        return;
    }
    Q_EMIT CallDisconnectAtIndex(UWORD(connectionId - 1), false);
}

void cNetworkConnection::ConnectionThreadHasDisconnected(UWORD ConnectionID)
{
    {
        std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
        cConnectionThreadControllerBase* thread = ThreadForId(ConnectionID);
        // A report from a connection that is no longer in its slot has nothing left to close.
        if (thread == nullptr || (sender() != nullptr && sender() != thread))
            return;
        disconnect(thread, &cConnectionThreadControllerBase::ConnectionThreadDisconnected, this,
                   &cNetworkConnection::ConnectionThreadHasDisconnected);
    }
    Q_EMIT CallDisconnectAtIndex(UWORD(ConnectionID - 1), false);
}

void cNetworkConnection::DisconnectAtIndex(UWORD Index, bool LostComms)
{
    if (Index >= kMaximumConnections) {
        DebugErrTrace(TRACE_HERE, "Connection index %d out of range", int(Index));
        return;
    }
    if (cConnectionThreadControllerBase* thread = CloseSlot(Index, LostComms))
        RetireController(thread);
}

cConnectionThreadControllerBase* cNetworkConnection::CloseSlot(UWORD index, bool lostComms, const sRoomMaker* roomMaker)
{
    const UWORD connectionId = UWORD(index + 1);
    cMessagesPollLocker pollLocker;
    if (roomMaker != nullptr) {
        std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
        if (!IsStillRoomMaker(index, *roomMaker))
            return nullptr;
    }
    TellLostCommsConnectionClosed(connectionId);
    cConnectionThreadControllerBase* thread;
    std::string hostName;
    bool errorOccurred;
    QAbstractSocket::SocketError error;
    {
        std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
        thread = mSlots[index].mThread;
        if (thread == nullptr)
            return nullptr;
        hostName = thread->GetHostName();
        errorOccurred = thread->WasSocketErrorReported();
        error = thread->GetSocketError();
    }
    Q_EMIT ConnectionDisconnected(connectionId, hostName, errorOccurred, error);
    // Closes are serialised by the messages-poll lock; only the table's teardown, which stops
    // every connection itself, can empty the slot meanwhile.
    {
        std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
        if (mSlots[index].mThread != thread)
            return nullptr;
        mSlots[index].mClosing = true;
    }
    // Told with mConnectionMutex released: the objects' own locks (the system builder's link
    // mutex) come before it, as they send while holding them. The slot is still filled, so they
    // find the connection's host name while they drop what they held for it.
    if (cRegistryRouter* registry = gRegistryRouter)
        registry->ConnectionTerminated(connectionId, lostComms);
    UBYTE count;
    {
        std::lock_guard<std::recursive_mutex> locker(mConnectionMutex);
        if (mSlots[index].mThread != thread)
            return nullptr;
        count = ClearSlot(index);
        disconnect(thread, &cConnectionThreadControllerBase::ConnectionThreadDisconnected, this,
                   &cNetworkConnection::ConnectionThreadHasDisconnected);
    }
    Q_EMIT NumberOfConnectionsChanged(count);
    return thread;
}

#include "moc_NetworkConnection.cpp"
