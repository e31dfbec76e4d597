#include "KVNet/Core/TraceOutputLimiter.h"

#include "KVNet/Core/ShortSectionLock.h"

#include <algorithm>

void cTraceOutputLimiter::Refill(sStore& store, double capacity, double linesPerMs, int64_t nowMs)
{
    // A clock set back (a test's own clock given back) refills nothing and starts from now.
    if (!store.mStarted || nowMs < store.mRefilledAt) {
        store.mStarted = true;
        store.mRefilledAt = nowMs;
        return;
    }
    store.mLines = std::min(capacity, store.mLines + double(nowMs - store.mRefilledAt) * linesPerMs);
    store.mRefilledAt = nowMs;
}

cTraceOutputLimiter::sDropped cTraceOutputLimiter::TakeDueLocked(int64_t nowMs, bool final)
{
    const bool due = mDropped.mCount > 0 && (final || nowMs - mDroppedFrom >= kDropCountIntervalMs ||
                                             nowMs < mDroppedFrom);
    if (!due)
        return sDropped{};
    const sDropped taken = mDropped;
    mDropped = sDropped{};
    return taken;
}

bool cTraceOutputLimiter::Admit(const char* file, int line, int64_t nowMs, sDropped& droppedBefore)
{
    cShortSectionLocker<std::mutex> locker(mMutex);
    droppedBefore = TakeDueLocked(nowMs, false);
    if (!mLimited)
        return true;
    Refill(mBurst, kBurstLines, kLinesPerSecond / 1000.0, nowMs);
    Refill(mHour, kLinesPerHour, kLinesPerHour / 3600000.0, nowMs);
    if (mBurst.mLines >= 1.0 && mHour.mLines >= 1.0) {
        mBurst.mLines -= 1.0;
        mHour.mLines -= 1.0;
        return true;
    }
    if (mDropped.mCount == 0)
        mDroppedFrom = nowMs;
    ++mDropped.mCount;
    mDropped.mFile = file;
    mDropped.mLine = line;
    return false;
}

cTraceOutputLimiter::sDropped cTraceOutputLimiter::TakeDropped(int64_t nowMs, bool final)
{
    cShortSectionLocker<std::mutex> locker(mMutex);
    return TakeDueLocked(nowMs, final);
}

void cTraceOutputLimiter::SetLimited(bool limited)
{
    cShortSectionLocker<std::mutex> locker(mMutex);
    mLimited = limited;
}

void cTraceOutputLimiter::Reset()
{
    cShortSectionLocker<std::mutex> locker(mMutex);
    mBurst = sStore{double(kBurstLines)};
    mHour = sStore{double(kLinesPerHour)};
    mDropped = sDropped{};
    mDroppedFrom = 0;
}

cTraceOutputLimiter& TraceOutputLimiter()
{
    static cTraceOutputLimiter limiter;
    return limiter;
}

void WriteDroppedTraceLines(std::FILE* stream, const cTraceOutputLimiter::sDropped& dropped)
{
    if (dropped.mCount == 0)
        return;
    std::fprintf(stream, "... %lu trace lines dropped, the last\t(%s:%d)\n", static_cast<unsigned long>(dropped.mCount),
                 dropped.mFile != nullptr ? dropped.mFile : "", dropped.mLine);
}
