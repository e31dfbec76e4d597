#pragma once

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetObject.h"

#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

class cActionTickParent;

// The 20 ms heartbeat of the system. On its own high-priority thread it calls the parent's
// TickEvent every 20 ms and, while ticks are on, posts the registry's tick message, keeping at
// most two of them queued and none while 5000 or more messages wait, nor while every other
// tick-scanned object rests and none asked to wake (the syscall thread then sleeps). Its net object, on the
// tick scan list, counts the delivered ticks back down. The thread sleeps to an absolute deadline
// rather than running an event loop: a step is all a wake-up has to do, fifty times a second.
class cActionTickDriver : public QThread, public cNetObject
{
public:
    static constexpr int kTickPeriodMs = 20;
    static constexpr std::chrono::milliseconds kTickPeriod{kTickPeriodMs};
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

private:
    void TickStep();

    cKVNetMessage mTickMessage;
    cActionTickParent* mTickParent;
    std::atomic<int> mOutstandingTicks{0};
    std::atomic<bool> mStopping{false};
    // Wakes the sleeping thread at once when the driver stops.
    std::mutex mSleepMutex;
    std::condition_variable mStopRequested;
};
