#pragma once

#include "KVNet/Core/ConnectionTerminatedBehaviour.h"
#include "KVNet/Core/KVTypes.h"
#include "tests/support/RecordingEventLogger.h"

#include <QElapsedTimer>
#include <QThread>

#include <memory>

class cActionTickDriver;
class cActionTickParent;
class cSyscallThread;

// The messaging system brought up for one test: a registry, optionally the default system
// builder, the unit's (empty) connection table and a recording event logger. Messages can be delivered on the test's own thread,
// deterministically, or by the real syscall and action-tick threads.
class cKVNetTestSystem
{
public:
    explicit cKVNetTestSystem(bool createSystemBuilder = true,
                              eConnectionTerminatedBehaviour behaviour = CTB_GIVE_UP_UNIT_LINKS);
    ~cKVNetTestSystem();

    cKVNetTestSystem(const cKVNetTestSystem&) = delete;
    cKVNetTestSystem& operator=(const cKVNetTestSystem&) = delete;

    // Delivers queued messages on the calling thread until the queue is empty or the limit is
    // reached (handlers that keep posting, such as a link waiting for its object, never empty
    // it); returns how many were delivered. Only while the syscall thread is not running.
    ULONG DeliverAll(ULONG maximumMessages = 100000);
    // Posts the registry's tick count times, delivering everything after each.
    void Tick(int count = 1);

    void StartSyscallThread();
    void StartActionTicks(cActionTickParent* parent = nullptr);
    cActionTickDriver* ActionTickDriver() const { return mActionTickDriver.get(); }
    // Stops the tick and syscall threads (in that order), as the application does at shutdown.
    void StopThreads();
    // Waits until the syscall thread has emptied the queue.
    bool WaitUntilIdle(int timeoutMs = 5000);

    template <typename Predicate>
    static bool WaitFor(Predicate predicate, int timeoutMs = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!predicate()) {
            if (timer.elapsed() > timeoutMs)
                return false;
            QThread::msleep(1);
        }
        return true;
    }

    cRecordingEventLogger& Log() { return mLog; }

private:
    cRecordingEventLogger mLog;
    std::unique_ptr<cSyscallThread> mSyscallThread;
    std::unique_ptr<cActionTickDriver> mActionTickDriver;
};
