#include "KVNet/QT/ClientConnectionThreadController.h"

#include "KVNet/QT/ClientConnectionThreadWorker.h"

cClientConnectionThreadController::cClientConnectionThreadController(UWORD connectionId, const std::string& hostName)
    : cConnectionThreadControllerBase(QThread::LowPriority)
    , mClientWorker(new cClientConnectionThreadWorker(connectionId, hostName))
{
    SetWorker(mClientWorker);
    connect(mClientWorker, &cClientConnectionThreadWorker::FinishedAttemptingConnection, this,
            &cClientConnectionThreadController::FinishedAttemptingConnection);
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
