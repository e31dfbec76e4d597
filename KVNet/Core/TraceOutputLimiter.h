#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstdint>
#include <cstdio>
#include <mutex>

// Keeps floods of traces from filling the disk that standard output and standard error go to:
// a peer's refused messages once wrote 50 MB a second there for as long as it sent them.
//
// Lines go out while a store of them lasts. The store refills at a steady rate up to its size, so
// a burst after a quiet spell goes out whole; a second store, an hour deep and refilling more
// slowly, bounds a flood that never ends to a few lines a second. A line that finds a store empty
// is dropped and counted, and the count is said at most once a second ("... N trace lines
// dropped"), before the next line of whoever writes, and by the event logger's timer once the
// flood has ended. Thread-safe: one short mutex guards the stores.
class cTraceOutputLimiter
{
public:
    // The short store: its size, and what it gains a second.
    static constexpr int kBurstLines = 1000;
    static constexpr int kLinesPerSecond = 50;
    // The long store: its size, which it gains back over an hour.
    static constexpr int kLinesPerHour = 36000;
    static constexpr int64_t kDropCountIntervalMs = 1000;

    // Dropped lines not yet said, with the place of the last.
    struct sDropped
    {
        ULONG mCount = 0;
        const char* mFile = nullptr;
        int mLine = 0;
    };

    // Whether the line of file:line goes out at nowMs (any steady clock). When the first line
    // dropped since the last count is a second old, the count comes back in droppedBefore, to be
    // said first, whether this line goes out or not; else its count is 0.
    bool Admit(const char* file, int line, int64_t nowMs, sDropped& droppedBefore);
    // The count not yet said, when it is due as above, or in any case when final (the program's
    // last flush); a count of 0 says nothing.
    sDropped TakeDropped(int64_t nowMs, bool final = false);

    // Off lets every line out; for whoever must see all of them.
    void SetLimited(bool limited);
    // Fills both stores and forgets the count.
    void Reset();

private:
    struct sStore
    {
        double mLines;
        int64_t mRefilledAt = 0;
        bool mStarted = false;
    };

    static void Refill(sStore& store, double capacity, double linesPerMs, int64_t nowMs);
    sDropped TakeDueLocked(int64_t nowMs, bool final);

    std::mutex mMutex;
    bool mLimited = true;
    sStore mBurst{double(kBurstLines)};
    sStore mHour{double(kLinesPerHour)};
    sDropped mDropped;
    // When the first line of mDropped was dropped.
    int64_t mDroppedFrom = 0;
};

// The limiter every trace line passes on its way to standard output or standard error.
cTraceOutputLimiter& TraceOutputLimiter();

// Writes a count in the form of a trace line, "... N trace lines dropped, the last", a tab and the
// last one's place; nothing for a count of 0. The caller flushes.
void WriteDroppedTraceLines(std::FILE* stream, const cTraceOutputLimiter::sDropped& dropped);
