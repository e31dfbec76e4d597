#include "KVNet/Core/TraceRateLimiter.h"

#include "KVNet/Core/ShortSectionLock.h"

#include <cstddef>

namespace {

size_t SiteHash(const char* file, int line)
{
    // A site's file name is one string literal, so its address stands for it.
    const auto address = reinterpret_cast<uintptr_t>(file);
    return size_t((address >> 3) ^ (address >> 12) ^ (uintptr_t(unsigned(line)) * 0x9E3779B1u));
}

} // namespace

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
        if (reusable == nullptr && site.mSuppressed == 0 && nowMs - site.mWindowStart >= 2 * kWindowMs)
            reusable = &site;
    }
    return reusable;
}

bool cTraceRateLimiter::Admit(const char* file, int line, int64_t nowMs, ULONG& suppressedBefore)
{
    suppressedBefore = 0;
    const int allowance = LinesPerSecond();
    // A trace without a file has no site to keep apart from the free places of the table.
    if (allowance == 0 || file == nullptr)
        return true;
    cShortSectionLocker<std::mutex> locker(mMutex);
    sSite* site = FindSite(file, line, nowMs);
    if (site == nullptr)
        return true;
    if (site->mFile != file || site->mLine != line) {
        *site = sSite{file, line, nowMs, 0, 0, false};
    } else if (nowMs - site->mWindowStart >= kWindowMs) {
        suppressedBefore = site->mSuppressed;
        // The burst goes on while the site stays above its allowance in windows that follow each
        // other; a quiet window ends it.
        site->mInBurst = site->mCount > allowance && nowMs - site->mWindowStart < 2 * kWindowMs;
        site->mWindowStart = nowMs;
        site->mCount = 0;
        site->mSuppressed = 0;
    }
    ++site->mCount;
    if (!site->mInBurst && site->mCount <= allowance)
        return true;
    ++site->mSuppressed;
    return false;
}

int cTraceRateLimiter::TakeEndedSuppressions(int64_t nowMs, sSuppressedSite* sites, int capacity)
{
    int filled = 0;
    cShortSectionLocker<std::mutex> locker(mMutex);
    for (sSite& site : mSites) {
        if (filled == capacity)
            break;
        if (site.mFile == nullptr || site.mSuppressed == 0 || nowMs - site.mWindowStart < kWindowMs)
            continue;
        sites[filled++] = {site.mFile, site.mLine, site.mSuppressed};
        // The window's count stays: the site's next trace still learns whether the burst goes on.
        site.mSuppressed = 0;
    }
    return filled;
}

void cTraceRateLimiter::Reset()
{
    cShortSectionLocker<std::mutex> locker(mMutex);
    for (sSite& site : mSites)
        site = sSite{};
}

cTraceRateLimiter& ErrorTraceRateLimiter()
{
    static cTraceRateLimiter limiter;
    return limiter;
}
