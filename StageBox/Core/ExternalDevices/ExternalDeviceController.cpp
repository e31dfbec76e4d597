#include "StageBox/Core/ExternalDevices/ExternalDeviceController.h"

#include "StageBox/Core/ExternalDevices/ExternalDeviceWorker.h"

cExternalDeviceController::cExternalDeviceController(cExternalDeviceManager& manager)
    : cThreadController(QThread::LowPriority)
    , mManager(manager)
    , mWorker(new cExternalDeviceWorker(manager))
{
    // Connected before the thread starts, so that a request emitted while the worker is still
    // starting waits in its queue instead of reaching nobody.
    mWorker->ConnectRequests();
    mThread.setObjectName(QString::fromLatin1(kThreadName));
    SetThreadWorkerAndStartThread(mWorker);
}

cExternalDeviceController::~cExternalDeviceController()
{
    // A worker still waiting for the receivers' layer (no "en0", or none yet) would hold up the
    // rack's stop; the release also holds for a receiver side that is only being made.
    mWorker->WakeLibStartedWait();
    QuitAndWait();
}

#include "moc_ExternalDeviceController.cpp"
