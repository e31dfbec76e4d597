#pragma once

#include <QMutex>

#include <mutex>

// Locks a mutex that guards only a few instructions (a queue's push or pop) by trying it for a
// moment before sleeping on it: under contention the holder is almost always about to let go,
// and waiting in the kernel would cost more than the section itself. For a standard mutex (which
// the thread sanitizer understands) or a Qt one.
inline bool TryLockShortSection(std::mutex& mutex)
{
    return mutex.try_lock();
}

inline bool TryLockShortSection(QMutex& mutex)
{
    return mutex.tryLock();
}

template <typename Mutex>
inline void LockShortSection(Mutex& mutex)
{
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (TryLockShortSection(mutex))
            return;
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
    mutex.lock();
}

// The mutex type is deduced: `cShortSectionLocker locker(mutex);`.
template <typename Mutex>
class cShortSectionLocker
{
public:
    explicit cShortSectionLocker(Mutex& mutex)
        : mMutex(mutex)
    {
        LockShortSection(mMutex);
    }
    ~cShortSectionLocker() { mMutex.unlock(); }
    cShortSectionLocker(const cShortSectionLocker&) = delete;
    cShortSectionLocker& operator=(const cShortSectionLocker&) = delete;

private:
    Mutex& mMutex;
};
