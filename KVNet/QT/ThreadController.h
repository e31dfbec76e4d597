#pragma once

#include <QObject>
#include <QThread>

// The library's pair for work that lives on a thread of its own. The controller owns the thread;
// the worker is moved onto it, starts its work in InitOnThread as the thread starts, and is
// deleted on that thread when its event loop has ended. Deleting the controller quits the
// thread's event loop and waits for it, so the worker is gone when the controller's destructor
// returns.
class cThreadWorker : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    virtual void InitOnThread() {}
};

// The thread of a controller. Once its event loop has ended it deletes the worker itself, and
// then nothing of ours runs on it any more: the worker's end is the thread's end.
class cWorkerThread : public QThread
{
    Q_OBJECT

public:
    // Before the thread starts.
    void SetWorker(cThreadWorker* worker) { mWorker = worker; }
    // Ends the event loop. What the caller did before is done before the worker goes.
    void RequestQuit();

protected:
    void run() override;

private:
    cThreadWorker* mWorker = nullptr;
    // Stands for the quit request, which reaches the thread through Qt.
    char mQuitRequest = 0;
};

class cThreadController : public QObject
{
    Q_OBJECT

public:
    explicit cThreadController(QThread::Priority priority);
    ~cThreadController() override;

    void SetThreadWorkerAndStartThread(cThreadWorker* worker);
    // Moves the controller, with its thread object, to another thread's event loop.
    void MoveControllerToThread(QThread* thread);

protected:
    // Both return once the thread has finished and its worker is gone.
    void QuitAndWait();
    void WaitForThread();

    cWorkerThread mThread;
    QThread::Priority mPriority;
};
