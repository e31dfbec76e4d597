#include "KVNet/Core/TraceRateLimiter.h"

#include "KVNet/Core/ShortSectionLock.h"

#include <algorithm>
#include <chrono>
#include <cstddef>

namespace {

size_t SiteHash(const char* file, int line)
{
    // A site's file name is one string literal, so its address stands for it.
    const auto address = reinterpret_cast<uintptr_t>(file);
    return size_t((address >> 3) ^ (address >> 12) ^ (uintptr_t(unsigned(line)) * 0x9E3779B1u));
}

} // namespace

constexpr int64_t cTraceRateLimiter::kWindowLengthsMs[cTraceRateLimiter::kBurstLevels];

ULONG cTraceRateLimiter::sBudget::Roll(int64_t nowMs, int allowance)
{
    if (!WindowEnded(nowMs))
        return 0;
    const ULONG unsaid = mSuppressed;
    // The burst goes on while the budget stays above its allowance in windows that follow each
    // other, each window longer than the last; a quiet window ends it.
    const bool followsDirectly = nowMs - mWindowStart < 2 * WindowLengthMs();
    const bool above = mCount > allowance || mStoreDry;
    if (above && followsDirectly) {
        mInBurst = true;
        mLevel = std::min(mLevel + 1, kBurstLevels - 1);
    } else {
        mInBurst = false;
        mLevel = 0;
    }
    mWindowStart = nowMs;
    mCount = 0;
    mSuppressed = 0;
    mStoreDry = false;
    return unsaid;
}

cTraceRateLimiter::sSite* cTraceRateLimiter::FindSite(const char* file, int line, int64_t nowMs)
{
    const size_t start = SiteHash(file, line);
    sSite* reusable = nullptr;
    for (int probe = 0; probe < kProbes; ++probe) {
        sSite& site = mSites[(start + size_t(probe)) % kSites];
        if (site.mFile == file && site.mLine == line)
            return &site;
        if (site.mFile == nullptr)
            return reusable != nullptr ? reusable : &site;
        // Quiet for two windows and with nothing left to say: its place can go to another site.
        const sBudget& budget = site.mBudget;
        if (reusable == nullptr && budget.mSuppressed == 0 && nowMs - budget.mWindowStart >= 2 * budget.WindowLengthMs())
            reusable = &site;
    }
    return reusable;
}

bool cTraceRateLimiter::Admit(const char* file, int line, bool outsideInput, int64_t nowMs, ULONG& suppressedBefore,
                              UBYTE level, UBYTE* suppressedLevel)
{
    suppressedBefore = 0;
    UBYTE ownLevel = level;
    UBYTE& saidLevel = suppressedLevel != nullptr ? *suppressedLevel : ownLevel;
    saidLevel = level;
    const int allowance = LinesPerSecond();
    if (allowance == 0)
        return true;
    if (outsideInput)
        return AdmitOutsideInput(file, line, level, allowance, nowMs, suppressedBefore, saidLevel);
    // A trace without a file has no site to keep apart from the free places of the table.
    if (file == nullptr)
        return true;
    cShortSectionLocker<std::mutex> locker(mMutex);
    sSite* site = FindSite(file, line, nowMs);
    if (site == nullptr)
        return true;
    sBudget& budget = site->mBudget;
    if (site->mFile != file || site->mLine != line) {
        *site = sSite{file, line, level, sBudget{}};
        budget.mWindowStart = nowMs;
    } else {
        suppressedBefore = budget.Roll(nowMs, allowance);
    }
    ++budget.mCount;
    if (!budget.mInBurst && budget.mCount <= allowance)
        return true;
    ++budget.mSuppressed;
    return false;
}

void cTraceRateLimiter::RefillOutsideInputStore(int64_t nowMs)
{
    if (!mOutsideInputStarted) {
        mOutsideInputStarted = true;
        mOutsideInputRefilledAt = nowMs;
        mOutsideInput.mWindowStart = nowMs;
    }
    if (mOutsideInputStore == kOutsideInputLines) {
        mOutsideInputRefilledAt = nowMs;
    } else if (nowMs - mOutsideInputRefilledAt >= kOutsideInputRefillMs) {
        const int64_t refills = (nowMs - mOutsideInputRefilledAt) / kOutsideInputRefillMs;
        mOutsideInputStore = int(std::min<int64_t>(kOutsideInputLines, mOutsideInputStore + refills));
        mOutsideInputRefilledAt += refills * kOutsideInputRefillMs;
    }
}

void cTraceRateLimiter::EndOutsideInputWindow()
{
    mOutsideInputUnsaid += mOutsideInput.mSuppressed;
    mOutsideInput.mSuppressed = 0;
    mOutsideInputUnsaidLevel = std::max(mOutsideInputUnsaidLevel, mOutsideInputWindowLevel);
    mOutsideInputWindowLevel = 0;
}

ULONG cTraceRateLimiter::TakeOutsideInputUnsaid(bool evenWithoutStore, UBYTE& level)
{
    if (mOutsideInputUnsaid == 0 || (mOutsideInputStore == 0 && !evenWithoutStore))
        return 0;
    // Its count is a line too, and waits for the store like any other.
    if (mOutsideInputStore > 0)
        --mOutsideInputStore;
    const ULONG unsaid = mOutsideInputUnsaid;
    level = mOutsideInputUnsaidLevel;
    mOutsideInputUnsaid = 0;
    mOutsideInputUnsaidLevel = 0;
    return unsaid;
}

bool cTraceRateLimiter::AdmitOutsideInput(const char* file, int line, UBYTE level, int allowance, int64_t nowMs,
                                          ULONG& suppressedBefore, UBYTE& suppressedLevel)
{
    cShortSectionLocker<std::mutex> locker(mMutex);
    RefillOutsideInputStore(nowMs);
    if (mOutsideInput.WindowEnded(nowMs)) {
        EndOutsideInputWindow();
        mOutsideInput.Roll(nowMs, allowance);
    }
    suppressedBefore = TakeOutsideInputUnsaid(false, suppressedLevel);
    ++mOutsideInput.mCount;
    if (!mOutsideInput.mInBurst && mOutsideInput.mCount <= allowance) {
        if (mOutsideInputStore > 0) {
            --mOutsideInputStore;
            return true;
        }
        mOutsideInput.mStoreDry = true;
    }
    ++mOutsideInput.mSuppressed;
    mOutsideInputLastFile = file;
    mOutsideInputLastLine = line;
    mOutsideInputWindowLevel = std::max(mOutsideInputWindowLevel, level);
    return false;
}

int cTraceRateLimiter::TakeEndedSuppressions(int64_t nowMs, sSuppressedSite* sites, int capacity, bool evenWithoutStore)
{
    int filled = 0;
    cShortSectionLocker<std::mutex> locker(mMutex);
    for (sSite& site : mSites) {
        if (filled == capacity)
            break;
        sBudget& budget = site.mBudget;
        if (site.mFile == nullptr || budget.mSuppressed == 0 || !budget.WindowEnded(nowMs))
            continue;
        sites[filled++] = {site.mFile, site.mLine, budget.mSuppressed, false, site.mLevel};
        // The window's count stays: the site's next trace still learns whether the burst goes on.
        budget.mSuppressed = 0;
    }
    if (filled < capacity && mOutsideInputStarted) {
        RefillOutsideInputStore(nowMs);
        if (mOutsideInput.WindowEnded(nowMs))
            EndOutsideInputWindow();
        UBYTE level = 0;
        if (const ULONG unsaid = TakeOutsideInputUnsaid(evenWithoutStore, level))
            sites[filled++] = {mOutsideInputLastFile, mOutsideInputLastLine, unsaid, true, level};
    }
    return filled;
}

int64_t cTraceRateLimiter::Now() const
{
    if (tClock clock = mClock.load(std::memory_order_relaxed))
        return clock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void cTraceRateLimiter::Reset()
{
    cShortSectionLocker<std::mutex> locker(mMutex);
    for (sSite& site : mSites)
        site = sSite{};
    mOutsideInput = sBudget{};
    mOutsideInputStore = kOutsideInputLines;
    mOutsideInputRefilledAt = 0;
    mOutsideInputStarted = false;
    mOutsideInputUnsaid = 0;
    mOutsideInputLastFile = nullptr;
    mOutsideInputLastLine = 0;
    mOutsideInputWindowLevel = 0;
    mOutsideInputUnsaidLevel = 0;
}

cTraceRateLimiter& ErrorTraceRateLimiter()
{
    static cTraceRateLimiter limiter;
    return limiter;
}
