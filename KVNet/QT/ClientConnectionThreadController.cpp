#include "KVNet/QT/ClientConnectionThreadController.h"

#include "KVNet/QT/ClientConnectionThreadWorker.h"

cClientConnectionThreadController::cClientConnectionThreadController(UWORD connectionId, const std::string& hostName)
    : cConnectionThreadControllerBase(QThread::LowPriority)
    , mClientWorker(new cClientConnectionThreadWorker(connectionId, hostName))
{
    SetWorker(mClientWorker);
    // By signature, as the base forwards the end of the connection.
    connect(mClientWorker, SIGNAL(FinishedAttemptingConnection()), this, SIGNAL(FinishedAttemptingConnection()));
}

cClientConnectionThreadController::~cClientConnectionThreadController() = default;

bool cClientConnectionThreadController::IsSocketConnected()
{
    return mClientWorker->IsSocketConnected();
}

void cClientConnectionThreadController::WaitForSocketAttemptingConnection()
{
    mClientWorker->WaitForSocketAttemptingConnection();
}

int cClientConnectionThreadController::GetSocketErrorValue()
{
    return mClientWorker->GetSocketErrorValue();
}

bool cClientConnectionThreadController::DidHostNameResolve()
{
    return mClientWorker->DidHostNameResolve();
}

#include "moc_ClientConnectionThreadController.cpp"
