#include "KVNet/QT/ConnectionThreadControllerBase.h"

#include "KVNet/QT/ConnectionThreadWorkerBase.h"

cConnectionThreadControllerBase::cConnectionThreadControllerBase(QThread::Priority priority)
    : cThreadController(priority)
{
}

cConnectionThreadControllerBase::~cConnectionThreadControllerBase()
{
    // A started worker deletes itself on its thread, which is waited for here, while this
    // object can still take the worker's last signal; one that never ran is still ours.
    if (mStarted) {
        QuitAndWait();
    } else {
        delete mWorker;
    }
}

void cConnectionThreadControllerBase::SetWorker(cConnectionThreadWorkerBase* worker)
{
    mWorker = worker;
    // By signature rather than by member pointer: a member-pointer connection keeps its slot
    // alive by a reference count inside Qt, which the thread sanitizer cannot see, and this one
    // goes when the worker goes, on the worker's thread, while the controller's thread may still
    // be calling it.
    connect(mWorker, SIGNAL(ConnectionThreadDisconnected(UWORD)), this, SIGNAL(ConnectionThreadDisconnected(UWORD)));
    connect(
        mWorker, &QObject::destroyed, this,
        [this] {
            mWorkerEnded.store(true);
            Q_EMIT WorkerEnded();
        },
        Qt::DirectConnection);
}

void cConnectionThreadControllerBase::Start()
{
    mStarted = true;
    SetThreadWorkerAndStartThread(mWorker);
}

void cConnectionThreadControllerBase::Quit()
{
    mThread.RequestQuit();
}

void cConnectionThreadControllerBase::Wait()
{
    WaitForThread();
}

bool cConnectionThreadControllerBase::HasCompletedHello() const
{
    return mWorker->HasCompletedHello();
}

int64_t cConnectionThreadControllerBase::IdleSinceMs() const
{
    return mWorker->IdleSinceMs();
}

UWORD cConnectionThreadControllerBase::GetConnectionID() const
{
    return mWorker->GetConnectionID();
}

void cConnectionThreadControllerBase::SetHelloDeadline(int milliseconds)
{
    mWorker->SetHelloDeadline(milliseconds);
}

void cConnectionThreadControllerBase::SetClock(tMillisecondClock clock)
{
    mWorker->SetClock(clock);
}

void cConnectionThreadControllerBase::DontRegisterForLostComms()
{
    mWorker->DontRegisterForLostComms();
}

void cConnectionThreadControllerBase::SendNetworkMessage(const cKVNetMessage& message, eTransmitKind kind)
{
    mWorker->SendNetworkMessage(message, kind);
}

void cConnectionThreadControllerBase::SendNetworkDatagramMessage(const cKVNetMessage& message)
{
    mWorker->SendNetworkDatagramMessage(message);
}

void cConnectionThreadControllerBase::SendNetworkDatagramMessage(const UBYTE* payload, UWORD length)
{
    mWorker->SendNetworkDatagramMessage(payload, length);
}

std::string cConnectionThreadControllerBase::GetHostName()
{
    return mWorker->GetHostName();
}

std::string cConnectionThreadControllerBase::GetHostDescription()
{
    return mWorker->GetHostDescription();
}

QHostAddress cConnectionThreadControllerBase::GetRemoteAddress()
{
    return mWorker->GetRemoteAddress();
}

ULONG cConnectionThreadControllerBase::GetTransmitBacklogBytes()
{
    return mWorker->GetTransmitBacklogBytes();
}

sTransmitCounts cConnectionThreadControllerBase::GetTransmitCounts()
{
    return mWorker->GetTransmitCounts();
}

void cConnectionThreadControllerBase::SetHasLostComms(bool hasLostComms)
{
    mWorker->SetHasLostComms(hasLostComms);
}

bool cConnectionThreadControllerBase::WasSocketErrorReported()
{
    return mWorker->WasSocketErrorReported();
}

QAbstractSocket::SocketError cConnectionThreadControllerBase::GetSocketError()
{
    return mWorker->GetSocketError();
}

#include "moc_ConnectionThreadControllerBase.cpp"
