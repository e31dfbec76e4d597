#pragma once

#include "KVNet/Core/KVTypes.h"

#include <atomic>
#include <cstdint>
#include <mutex>

// Keeps one call site's flood of traces from filling the event log. Each site (a source file and
// line, as the trace functions get them) may log a few lines a second; beyond that its traces are
// counted instead, and the site stays quiet for as long as it goes on tracing above its allowance,
// second after second. Whoever logs says every second how many traces of a site were kept out
// ("N similar traces suppressed"), so the log still tells the burst's size.
//
// Sites live in a fixed table, so deciding never allocates; a site whose last second is long past
// gives its place up. A site that finds no place in a full neighbourhood is never limited.
// Thread-safe: one short mutex guards the table.
class cTraceRateLimiter
{
public:
    static constexpr int kDefaultLinesPerSecond = 5;
    static constexpr int64_t kWindowMs = 1000;

    // A site whose window has ended with traces kept out and not yet said.
    struct sSuppressedSite
    {
        const char* mFile;
        int mLine;
        ULONG mCount;
    };

    // Whether this trace of the site, at nowMs (any steady clock), goes to the log. When the
    // site's previous window ended with traces kept out that nobody has said yet, their count
    // comes back in suppressedBefore (else 0), to be logged before this trace.
    bool Admit(const char* file, int line, int64_t nowMs, ULONG& suppressedBefore);

    // Fills at most capacity sites whose window ended before nowMs with traces kept out, and
    // counts them as said; answers how many were filled. Call again while it fills them all.
    int TakeEndedSuppressions(int64_t nowMs, sSuppressedSite* sites, int capacity);

    // Lines each site may log per second; 0 turns limiting off (every trace is logged).
    void SetLinesPerSecond(int lines) { mLinesPerSecond.store(lines < 0 ? 0 : lines, std::memory_order_relaxed); }
    int LinesPerSecond() const { return mLinesPerSecond.load(std::memory_order_relaxed); }

    // Forgets every site.
    void Reset();

private:
    static constexpr int kSites = 1024;
    // How far from its hashed place a site may sit.
    static constexpr int kProbes = 16;

    struct sSite
    {
        const char* mFile = nullptr;
        int mLine = 0;
        int64_t mWindowStart = 0;
        // Traces of the site in its current window, logged or not.
        int mCount = 0;
        // Kept out in the current or ended window and not yet said.
        ULONG mSuppressed = 0;
        // The site went above its allowance in its previous window: this one logs nothing.
        bool mInBurst = false;
    };

    sSite* FindSite(const char* file, int line, int64_t nowMs);

    std::atomic<int> mLinesPerSecond{kDefaultLinesPerSecond};
    std::mutex mMutex;
    sSite mSites[kSites];
};

// The limiter the error traces go through on their way to the event log.
cTraceRateLimiter& ErrorTraceRateLimiter();
