#pragma once

#include <QAbstractEventDispatcher>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

// The event dispatcher of the action tick's thread: posted events and timers, no socket notifiers.
// The platform's dispatcher (GLib's) prepares, polls and checks all its sources at each of the
// tick's fifty wake-ups a second, which cost the resting editor a third more than the wake-ups
// alone; this one sleeps on a condition to the next timer's deadline.
class cTickEventDispatcher : public QAbstractEventDispatcher
{
public:
    explicit cTickEventDispatcher(QObject* parent = nullptr);
    ~cTickEventDispatcher() override;

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;
    bool hasPendingEvents() override;

    // The thread has no sockets: a notifier is refused with a trace.
    void registerSocketNotifier(QSocketNotifier* notifier) override;
    void unregisterSocketNotifier(QSocketNotifier* notifier) override;

    void registerTimer(int timerId, int interval, Qt::TimerType timerType, QObject* object) override;
    bool unregisterTimer(int timerId) override;
    bool unregisterTimers(QObject* object) override;
    QList<TimerInfo> registeredTimers(QObject* object) const override;
    int remainingTime(int timerId) override;

    void wakeUp() override;
    void interrupt() override;
    void flush() override;

private:
    using tClock = std::chrono::steady_clock;

    struct sTimer
    {
        int mId;
        int mInterval;
        Qt::TimerType mType;
        QObject* mObject;
        tClock::time_point mDue;
    };

    // Sends the events of the timers due now, each at most once; true when it sent any.
    bool FireDueTimers();
    // Sleeps until the next timer is due, or until woken or interrupted.
    void Sleep();

    std::vector<sTimer> mTimers;
    std::mutex mWakeMutex;
    std::condition_variable mWakeCondition;
    bool mWoken = false;
    bool mInterrupted = false;
};
