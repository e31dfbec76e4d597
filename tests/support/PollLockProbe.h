#pragma once

#include <atomic>
#include <thread>

// Takes the messages-poll lock over and over from a thread of its own, as any other thread that
// must touch net objects would, and keeps the longest it had to wait for it: the longest that
// anything held the lock while the probe ran, to within the probe's own step.
class cPollLockProbe
{
public:
    cPollLockProbe();
    ~cPollLockProbe();
    cPollLockProbe(const cPollLockProbe&) = delete;
    cPollLockProbe& operator=(const cPollLockProbe&) = delete;

    // In milliseconds, since the probe was made; a wait still under way counts as far as it went.
    double LongestWaitMs() const;

    // The longest wait that still says the work under test ran off the lock: work done under it
    // (an unpack, a parse) holds it for seconds, while in a sanitised build on a loaded host the
    // probe's own scheduling and ordinary deliveries reach about a tenth of a second.
    static constexpr double kOffTheLockMs = 500.0;

private:
    void Run();
    static long long Now();

    std::atomic<bool> mRunning{true};
    std::atomic<bool> mStarted{false};
    // When the wait under way began; 0 while the probe is not waiting.
    std::atomic<long long> mWaitingSinceNs{0};
    std::atomic<long long> mLongestWaitNs{0};
    std::thread mThread;
};
