#include "KVNet/QT/TickEventDispatcher.h"

#include "KVNet/Core/DebugTrace.h"

#include <QCoreApplication>
#include <QTimerEvent>
#include <QVarLengthArray>

#include <algorithm>

cTickEventDispatcher::cTickEventDispatcher(QObject* parent)
    : QAbstractEventDispatcher(parent)
{
}

// The thread's end deletes its dispatcher while QThread::exit may still be inside interrupt(): the
// condition and its mutex go only once that call has let the mutex go.
cTickEventDispatcher::~cTickEventDispatcher()
{
    std::lock_guard<std::mutex> locker(mWakeMutex);
}

// As the platform's dispatchers do: the posted events, then a sleep when asked to wait and nothing
// is posted, then the timers that are due. An interruption (the loop told to quit) is taken once.
bool cTickEventDispatcher::processEvents(QEventLoop::ProcessEventsFlags flags)
{
    Q_EMIT awake();
    {
        std::lock_guard<std::mutex> locker(mWakeMutex);
        mWoken = false;
    }
    QCoreApplication::sendPostedEvents();
    bool canWait = false;
    {
        std::lock_guard<std::mutex> locker(mWakeMutex);
        if (mInterrupted) {
            mInterrupted = false;
            return false;
        }
        canWait = flags.testFlag(QEventLoop::WaitForMoreEvents) && !mWoken;
    }
    if (canWait) {
        Q_EMIT aboutToBlock();
        Sleep();
    }
    if (flags.testFlag(QEventLoop::X11ExcludeTimers))
        return false;
    return FireDueTimers();
}

bool cTickEventDispatcher::hasPendingEvents()
{
    std::lock_guard<std::mutex> locker(mWakeMutex);
    return mWoken;
}

void cTickEventDispatcher::registerSocketNotifier(QSocketNotifier*)
{
    DebugErrTrace(TRACE_HERE, "The action tick thread watches no sockets");
}

void cTickEventDispatcher::unregisterSocketNotifier(QSocketNotifier*)
{
}

void cTickEventDispatcher::registerTimer(int timerId, int interval, Qt::TimerType timerType, QObject* object)
{
    mTimers.push_back({timerId, interval, timerType, object, tClock::now() + std::chrono::milliseconds(interval)});
}

bool cTickEventDispatcher::unregisterTimer(int timerId)
{
    const auto found =
        std::find_if(mTimers.begin(), mTimers.end(), [timerId](const sTimer& timer) { return timer.mId == timerId; });
    if (found == mTimers.end())
        return false;
    mTimers.erase(found);
    return true;
}

bool cTickEventDispatcher::unregisterTimers(QObject* object)
{
    const size_t before = mTimers.size();
    mTimers.erase(std::remove_if(mTimers.begin(), mTimers.end(),
                                 [object](const sTimer& timer) { return timer.mObject == object; }),
                  mTimers.end());
    return mTimers.size() != before;
}

QList<QAbstractEventDispatcher::TimerInfo> cTickEventDispatcher::registeredTimers(QObject* object) const
{
    QList<TimerInfo> timers;
    for (const sTimer& timer : mTimers)
        if (timer.mObject == object)
            timers.append(TimerInfo(timer.mId, timer.mInterval, timer.mType));
    return timers;
}

int cTickEventDispatcher::remainingTime(int timerId)
{
    for (const sTimer& timer : mTimers)
        if (timer.mId == timerId) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(timer.mDue - tClock::now());
            return std::max(0, int(left.count()));
        }
    return -1;
}

void cTickEventDispatcher::wakeUp()
{
    std::lock_guard<std::mutex> locker(mWakeMutex);
    mWoken = true;
    mWakeCondition.notify_one();
}

void cTickEventDispatcher::interrupt()
{
    std::lock_guard<std::mutex> locker(mWakeMutex);
    mInterrupted = true;
    mWakeCondition.notify_one();
}

void cTickEventDispatcher::flush()
{
}

// A handler may start or stop timers, its own too: each due timer is looked up again before it
// fires, and its next deadline is set first. The deadlines keep their cadence; one that came late
// is not made up with a burst.
bool cTickEventDispatcher::FireDueTimers()
{
    const tClock::time_point now = tClock::now();
    // Local: a handler that runs a loop of its own comes back here.
    QVarLengthArray<int, 8> due;
    for (const sTimer& timer : mTimers)
        if (timer.mDue <= now)
            due.append(timer.mId);
    for (const int id : due) {
        const auto found =
            std::find_if(mTimers.begin(), mTimers.end(), [id](const sTimer& timer) { return timer.mId == id; });
        if (found == mTimers.end())
            continue;
        const std::chrono::milliseconds interval(found->mInterval);
        found->mDue += interval;
        if (found->mDue <= now)
            found->mDue = now + interval;
        QObject* object = found->mObject;
        QTimerEvent event(id);
        QCoreApplication::sendEvent(object, &event);
    }
    return !due.isEmpty();
}

void cTickEventDispatcher::Sleep()
{
    const auto woken = [this] { return mWoken || mInterrupted; };
    const auto next = std::min_element(mTimers.begin(), mTimers.end(),
                                       [](const sTimer& a, const sTimer& b) { return a.mDue < b.mDue; });
    std::unique_lock<std::mutex> locker(mWakeMutex);
    if (next == mTimers.end())
        mWakeCondition.wait(locker, woken);
    else
        mWakeCondition.wait_until(locker, next->mDue, woken);
}
