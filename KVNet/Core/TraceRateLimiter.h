#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/OutsideInputTraceScope.h"

#include <atomic>
#include <cstdint>
#include <mutex>

// Keeps floods of traces from filling the event log, whose files are few and of bounded size.
//
// Each call site (a source file and line, as the trace functions get them), whatever level it
// logs at, may log a few lines a second; beyond that its traces are counted instead, and the site
// stays quiet for as long as it goes on tracing above its allowance. Whoever logs says, once a
// site's window has ended, how many of its traces were kept out ("N similar traces suppressed").
// While a burst lasts that window grows, 1 s, then 10 s, then 60 s, so a flood that lasts costs a
// line a minute.
//
// Traces of outside input (made inside a cOutsideInputTraceScope: refusals, and what a peer's
// request makes the unit do, such as trying a connection) share one budget of their own instead,
// with a store of lines that refills slowly and pays for their counts too: a peer or a file can
// reach any number of sites for any time and still cost at most the store and one line per
// refill an hour.
//
// Sites live in a fixed table, so deciding never allocates; a site whose last window is long past
// gives its place up. A site that finds no place in a full neighbourhood is never limited.
// Thread-safe: one short mutex guards the table.
class cTraceRateLimiter
{
public:
    static constexpr int kDefaultLinesPerSecond = 5;
    static constexpr int64_t kWindowMs = 1000;
    // The windows a burst goes through, shortest first; it stays at the last.
    static constexpr int kBurstLevels = 3;
    static constexpr int64_t kWindowLengthsMs[kBurstLevels] = {1000, 10000, 60000};
    // The outside input's store of lines: full at the start, one more every refill interval.
    static constexpr int kOutsideInputLines = 20;
    static constexpr int64_t kOutsideInputRefillMs = 120000;

    using tClock = int64_t (*)();

    // A budget whose window has ended with traces kept out and not yet said, with the level its
    // site logs at. The shared budget of outside input names the last site it kept out, says so
    // in mOutsideInput, and gives the greatest level among those it kept out (callers number
    // their levels by weight).
    struct sSuppressedSite
    {
        const char* mFile;
        int mLine;
        ULONG mCount;
        bool mOutsideInput;
        UBYTE mLevel;
    };

    // Whether this trace of the site, at nowMs (any steady clock), goes to the log. When the
    // budget's previous window ended with traces kept out that nobody has said yet, their count
    // comes back in suppressedBefore (else 0), to be logged before this trace; outsideInput says
    // which budget it came from. level is the caller's name for how the site logs, kept with the
    // site so that its count can be said the same way; suppressedLevel, when given, is the level
    // to say that count at (the site's own, or the greatest the outside input's count covers).
    bool Admit(const char* file, int line, bool outsideInput, int64_t nowMs, ULONG& suppressedBefore, UBYTE level = 0,
               UBYTE* suppressedLevel = nullptr);

    // Fills at most capacity budgets whose window ended before nowMs with traces kept out, and
    // counts them as said; answers how many were filled. Call again while it fills them all. The
    // outside input's count waits for a line of its store, unless evenWithoutStore (the last one).
    int TakeEndedSuppressions(int64_t nowMs, sSuppressedSite* sites, int capacity, bool evenWithoutStore = false);

    // Lines each site, and the outside input, may log per second; 0 turns limiting off.
    void SetLinesPerSecond(int lines) { mLinesPerSecond.store(lines < 0 ? 0 : lines, std::memory_order_relaxed); }
    int LinesPerSecond() const { return mLinesPerSecond.load(std::memory_order_relaxed); }

    // The clock the trace functions ask; a steady clock in milliseconds unless a test sets one
    // (null gives the steady clock back).
    void SetClock(tClock clock) { mClock.store(clock, std::memory_order_relaxed); }
    int64_t Now() const;

    // Forgets every site and fills the outside input's store again.
    void Reset();

private:
    static constexpr int kSites = 1024;
    // How far from its hashed place a site may sit.
    static constexpr int kProbes = 16;

    // One allowance's window.
    struct sBudget
    {
        int64_t mWindowStart = 0;
        int mLevel = 0;
        // Traces in the current window, logged or not.
        int mCount = 0;
        // Kept out in the current or ended window and not yet said.
        ULONG mSuppressed = 0;
        // Kept out in the current window because a store ran dry.
        bool mStoreDry = false;
        // The budget went above its allowance in its previous window: this one logs nothing.
        bool mInBurst = false;

        int64_t WindowLengthMs() const { return kWindowLengthsMs[mLevel]; }
        bool WindowEnded(int64_t nowMs) const { return nowMs - mWindowStart >= WindowLengthMs(); }
        // Starts a new window when the current one has ended; answers the count not yet said.
        ULONG Roll(int64_t nowMs, int allowance);
    };

    struct sSite
    {
        const char* mFile = nullptr;
        int mLine = 0;
        UBYTE mLevel = 0;
        sBudget mBudget;
    };

    sSite* FindSite(const char* file, int line, int64_t nowMs);
    bool AdmitOutsideInput(const char* file, int line, UBYTE level, int allowance, int64_t nowMs,
                           ULONG& suppressedBefore, UBYTE& suppressedLevel);
    void RefillOutsideInputStore(int64_t nowMs);
    // Adds the outside input's window's count to the unsaid.
    void EndOutsideInputWindow();
    // The outside input's count of ended windows, when a line of the store can say it, with the
    // greatest level among them.
    ULONG TakeOutsideInputUnsaid(bool evenWithoutStore, UBYTE& level);

    std::atomic<int> mLinesPerSecond{kDefaultLinesPerSecond};
    std::atomic<tClock> mClock{nullptr};
    std::mutex mMutex;
    sSite mSites[kSites];
    // The outside input's shared budget, its store and the last site it kept out.
    sBudget mOutsideInput;
    int mOutsideInputStore = kOutsideInputLines;
    int64_t mOutsideInputRefilledAt = 0;
    bool mOutsideInputStarted = false;
    // Kept out in ended windows and waiting for the store.
    ULONG mOutsideInputUnsaid = 0;
    const char* mOutsideInputLastFile = nullptr;
    int mOutsideInputLastLine = 0;
    // The greatest level kept out in the current window, and among the unsaid.
    UBYTE mOutsideInputWindowLevel = 0;
    UBYTE mOutsideInputUnsaidLevel = 0;
};

// The limiter every trace goes through on its way to the event log.
cTraceRateLimiter& ErrorTraceRateLimiter();
