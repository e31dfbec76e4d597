#pragma once

#include <QTime>

#include <atomic>

// One ping at a time through a watched event loop: when it was sent, whether and when the loop
// delivered it. The watcher's thread sends and evaluates, the watched thread catches; every
// field is one word, so a late read only moves the evaluation to the next round.
class cEventThreadPing
{
public:
    // Deliveries this slow or slower are reported.
    static constexpr int kSlowDeliveryMs = 250;

    // Both times start at now, with no ping out.
    explicit cEventThreadPing(const QTime& now);

    // The watched thread: the ping arrived.
    void Catch(const QTime& now);
    // The watcher: when a ping was caught, marks it evaluated and answers its delivery time if
    // that was slow; -1 otherwise.
    int TakeSlowDelivery();
    // The watcher: starts a ping unless one is out; true when it started one.
    bool Send(const QTime& now);

    // A ping is out and not caught yet.
    bool IsActive() const { return mOutstanding.load() && !mCaught.load(); }
    // The last caught ping's delivery time, or while one is active the time it has taken so far.
    int ElapsedMs(const QTime& now) const;
    QTime SentTime() const { return QTime::fromMSecsSinceStartOfDay(mSentMs.load()); }

private:
    std::atomic<int> mSentMs;
    std::atomic<int> mCaughtMs;
    std::atomic<bool> mCaught{false};
    std::atomic<bool> mOutstanding{false};
};
