#include "StageBox/Core/ExternalDevices/ExternalDeviceController.h"

#include "StageBox/Core/ExternalDevices/ExternalDeviceWorker.h"

cExternalDeviceController::cExternalDeviceController(cExternalDeviceManager& manager)
    : cThreadController(QThread::LowPriority)
    , mManager(manager)
    , mWorker(new cExternalDeviceWorker(manager))
{
    // Connected before the thread starts, not once it runs: a request emitted while the worker
    // still starts (with the integration active, the whole wait for the receivers' layer) waits
    // in its queue instead of reaching nobody, so a show recalled meanwhile keeps its devices'
    // assignments and a clear or unassign from a touch screen is not lost.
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
