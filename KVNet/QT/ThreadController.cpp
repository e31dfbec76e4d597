#include "KVNet/QT/ThreadController.h"

#include "KVNet/Core/ThreadSanitizer.h"

void cWorkerThread::RequestQuit()
{
    HandingOver(&mQuitRequest);
    quit();
}

void cWorkerThread::run()
{
    exec();
    HandedOver(&mQuitRequest);
    delete mWorker;
    mWorker = nullptr;
    ThreadFinishing(this);
}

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
    mThread.SetWorker(worker);
    connect(&mThread, &QThread::started, worker, &cThreadWorker::InitOnThread);
    mThread.start(mPriority);
}

void cThreadController::MoveControllerToThread(QThread* thread)
{
    mThread.moveToThread(thread);
    moveToThread(thread);
}

void cThreadController::QuitAndWait()
{
    mThread.RequestQuit();
    WaitForThread();
}

void cThreadController::WaitForThread()
{
    mThread.wait();
    ThreadJoined(&mThread);
}

#include "moc_ThreadController.cpp"
