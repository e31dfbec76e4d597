#include "KVNet/QT/ServerConnectionThreadController.h"

#include "KVNet/QT/ServerConnectionThreadWorker.h"

cServerConnectionThreadController::cServerConnectionThreadController(UWORD connectionId, qintptr socketDescriptor)
    : cConnectionThreadControllerBase(QThread::NormalPriority)
{
    SetWorker(new cServerConnectionThreadWorker(connectionId, socketDescriptor));
}

cServerConnectionThreadController::~cServerConnectionThreadController() = default;

#include "moc_ServerConnectionThreadController.cpp"
