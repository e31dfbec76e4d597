#pragma once

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetObject.h"

#include <QObject>
#include <QThread>

#include <atomic>

class cActionTickParent;

// The 20 ms heartbeat of the system. On its own high-priority thread it calls the parent's
// TickEvent every 20 ms and, while ticks are on, posts the registry's tick message, keeping at
// most two of them queued and none while 5000 or more messages wait. Its net object, on the tick
// scan list, counts the delivered ticks back down. The steps come from a 20 ms Qt timer in the
// thread's own event loop.
class cActionTickDriver : public QThread, public cNetObject
{
public:
    static constexpr int kTickPeriodMs = 20;
    static constexpr UWORD kQueueLimitForTicks = 5000;

    explicit cActionTickDriver(cActionTickParent* parent);
    ~cActionTickDriver() override;

    void StartTimer();
    // Runs one 20 ms step at once.
    void TickMe();
    // Scan-list callback: one posted tick has been delivered.
    void ActionTick() override;

    int GetOutstandingTicks() const { return mOutstandingTicks.load(); }

protected:
    void run() override;
    void timerEvent(QTimerEvent* event) override;

private:
    friend class cActionTickObject;

    void TickStep();

    cKVNetMessage mTickMessage;
    cActionTickParent* mTickParent;
    std::atomic<int> mOutstandingTicks{0};
    std::atomic<bool> mStopping{false};
};

// Owns the 20 ms timer inside the driver's thread.
class cActionTickObject : public QObject
{
public:
    explicit cActionTickObject(cActionTickDriver* driver);
    ~cActionTickObject() override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    cActionTickDriver* mDriver;
    int mTimerId;
};
