#pragma once

#include <QObject>
#include <QThread>

// The library's pair for work that lives on a thread of its own. The controller owns the thread;
// the worker is moved onto it, starts its work in InitOnThread as the thread starts, and is
// deleted on that thread when the thread finishes. Deleting the controller quits the thread's
// event loop and waits for it, so the worker is gone when the controller's destructor returns.
class cThreadWorker : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    virtual void InitOnThread() {}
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

    QThread mThread;
    QThread::Priority mPriority;
};
