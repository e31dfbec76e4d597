#include "KVNet/QT/ThreadController.h"

#include "KVNet/Core/ThreadSanitizer.h"

cThreadController::cThreadController(QThread::Priority priority)
    : mPriority(priority)
{
}

cThreadController::~cThreadController()
{
    QuitAndWait();
}

void cThreadController::SetThreadWorkerAndStartThread(cThreadWorker* worker)
{
    worker->moveToThread(&mThread);
    connect(&mThread, &QThread::started, worker, &cThreadWorker::InitOnThread);
    connect(&mThread, &QThread::finished, worker, &QObject::deleteLater);
    // The worker, deleted as the thread finishes, is the last of ours to run on it: what it
    // did is ordered before whoever waits for the thread.
    QThread* thread = &mThread;
    connect(worker, &QObject::destroyed, [thread] { ThreadFinishing(thread); });
    mThread.start(mPriority);
}

void cThreadController::MoveControllerToThread(QThread* thread)
{
    mThread.moveToThread(thread);
    moveToThread(thread);
}

void cThreadController::QuitAndWait()
{
    mThread.quit();
    WaitForThread();
}

void cThreadController::WaitForThread()
{
    mThread.wait();
    ThreadJoined(&mThread);
}
