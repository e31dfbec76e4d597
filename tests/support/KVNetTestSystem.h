#pragma once

#include "KVNet/Core/ConnectionTerminatedBehaviour.h"
#include "KVNet/Core/KVTypes.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "tests/support/RecordingEventLogger.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>


class cActionTickDriver;
class cActionTickParent;

// The messaging system brought up for one test, through the run time the program uses: a
// registry with a small message pool, optionally the default system builder, the unit's (empty)
// connection table and a recording event logger. Messages can be delivered on the test's own
// thread, deterministically, or by the real syscall and action-tick threads. No thread runs,
// nothing listens and no heartbeat beats until the test asks.
class cKVNetTestSystem
{
public:
    // Enough for every test's traffic; the program's first stock is 25 times larger.
    static constexpr ULONG kTestPoolMessages = 1000;

    explicit cKVNetTestSystem(bool createSystemBuilder = true,
                              eConnectionTerminatedBehaviour behaviour = CTB_GIVE_UP_UNIT_LINKS);
    // Brought up as the settings say; Settings() gives the defaults above to start from.
    explicit cKVNetTestSystem(const sMessagingRunTimeSettings& settings);
    // Takes the run down in the program's order: threads, connection table, builder, registry.
    ~cKVNetTestSystem();

    static sMessagingRunTimeSettings Settings(bool createSystemBuilder = true,
                                              eConnectionTerminatedBehaviour behaviour = CTB_GIVE_UP_UNIT_LINKS);

    cKVNetTestSystem(const cKVNetTestSystem&) = delete;
    cKVNetTestSystem& operator=(const cKVNetTestSystem&) = delete;

    // Delivers queued messages on the calling thread until the queue is empty or the limit is
    // reached (handlers that keep posting, such as a link waiting for its object, never empty
    // it); returns how many were delivered. Only while the syscall thread is not running.
    ULONG DeliverAll(ULONG maximumMessages = 100000);
    // The same for any test's registry: stops early once only a link waiting for a missing
    // object is left looking it up.
    static ULONG DeliverQueued(ULONG maximumMessages);
    // Posts the registry's tick count times, delivering everything after each.
    void Tick(int count = 1);

    void StartSyscallThread();
    void StartActionTicks(cActionTickParent* parent = nullptr);
    cActionTickDriver* ActionTickDriver() const { return mRunTime.ActionTickDriver(); }
    // Stops the tick thread, the server and the syscall thread (in that order), as the
    // application does at shutdown.
    void StopThreads();
    cMessagingRunTime& RunTime() { return mRunTime; }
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

    // Runs the calling thread's queued Qt calls and delivers every message until the predicate
    // holds: for objects that answer on the main thread what another thread sent them.
    template <typename Predicate>
    bool RunUntil(Predicate predicate, int timeoutMs = 60000)
    {
        return WaitFor([&] {
            QCoreApplication::processEvents();
            DeliverAll();
            return predicate();
        }, timeoutMs);
    }

    cRecordingEventLogger& Log() { return mLog; }

private:
    cRecordingEventLogger mLog;
    cMessagingRunTime mRunTime;
};
