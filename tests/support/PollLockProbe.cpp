#include "tests/support/PollLockProbe.h"

#include "KVNet/Core/Syscall.h"

#include <algorithm>
#include <chrono>

cPollLockProbe::cPollLockProbe() : mThread([this] { Run(); })
{
    // Watching before the caller goes on: a hold that starts at once is seen whole.
    while (!mStarted)
        std::this_thread::yield();
}

cPollLockProbe::~cPollLockProbe()
{
    mRunning = false;
    mThread.join();
}

long long cPollLockProbe::Now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double cPollLockProbe::LongestWaitMs() const
{
    const long long since = mWaitingSinceNs.load();
    const long long current = since != 0 ? Now() - since : 0;
    return double(std::max(mLongestWaitNs.load(), current)) / 1e6;
}

void cPollLockProbe::Run()
{
    while (mRunning) {
        const long long asked = Now();
        mWaitingSinceNs = asked;
        SyscallMessagesPollLock();
        const long long waited = Now() - asked;
        SyscallMessagesPollUnLock();
        if (waited > mLongestWaitNs)
            mLongestWaitNs = waited;
        mWaitingSinceNs = 0;
        mStarted = true;
        // Often enough to see a hold of a few milliseconds, seldom enough not to crowd the lock.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}
