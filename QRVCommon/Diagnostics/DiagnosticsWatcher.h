#pragma once

#include "QRVCommon/Diagnostics/EventThreadPing.h"

#include <QObject>
#include <QString>
#include <QThread>
#include <QTime>

#include <atomic>
#include <condition_variable>
#include <mutex>

class cDiagnosticsWatcher;

// Lives on the watcher's thread and sends the ping.
class cEventThrower : public QObject
{
    Q_OBJECT

public:
    void FireEventPing() { Q_EMIT EventPing(); }

Q_SIGNALS:
    void EventPing();
};

// Lives on the watched thread: the ping reaches it through that thread's event loop.
class cEventCatcher : public QObject
{
    Q_OBJECT

public:
    explicit cEventCatcher(cDiagnosticsWatcher* watcher)
        : mWatcher(watcher)
    {
    }

public Q_SLOTS:
    void CatchPing();

private:
    cDiagnosticsWatcher* mWatcher;
};

// A low-priority thread that measures how responsive the event loop of the thread that created
// it is: every 20 seconds it sends a ping through that loop and reports deliveries of 250 ms or
// more. It also reports, on demand, that loop's health and the system builder's link work.
class cDiagnosticsWatcher : public QThread
{
    Q_OBJECT

public:
    static constexpr unsigned long kPingPeriodMs = 20000;

    // With the logging flag set, LogEvent writes nothing.
    explicit cDiagnosticsWatcher(bool logging);
    // Stops the thread: it wakes from its wait between pings and ends, so that a teardown never
    // stalls for up to the 20 seconds between pings.
    ~cDiagnosticsWatcher() override;

    // The watcher's round: reports the last ping if it was slow, then sends the next one unless
    // one is still out.
    void LogEventThreadPing();
    // The second half of a round alone.
    void EventThreadPing();
    // The watched thread: the ping arrived.
    void CatchPing();

    QString GetEventThreadHealth() const;
    // The system builder's counters and, while it is busy, the request it works on.
    static QString GetLinkPerformance();

    // Prints "*&* LogEvent:  " with the time and the text unless the logging flag is set.
    void LogEvent(const QString& text) const;
    void StartLoggingMessageUsage();
    void StopLoggingMessageUsage() {}
    const QString& GetLogFileName() const { return mLogFileName; }

    // "1weeks 2days 3hours 4min 5sec 6ms": each unit from the largest present, then always ms.
    static QString ConvertLongTimeToString(long milliseconds);
    // "hh:mm:ss-zzz".
    static QString CreateTimeString(const QTime& time);
    static QString CreateCurrentTimeString();
    static void ResetBuffer(char* buffer);

protected:
    void run() override;

private:
    const bool mLogging;
    std::atomic<bool> mRunning{true};
    cEventThreadPing mPing;
    cEventThrower* mThrower = nullptr;
    cEventCatcher* mCatcher = nullptr;
    QString mLogFileName;
    std::mutex mWaitMutex;
    std::condition_variable mWaitCondition;
};
