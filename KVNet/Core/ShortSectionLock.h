#pragma once

#include <QMutex>

// Locks a mutex that guards only a few instructions (a queue's push or pop) by trying it for a
// moment before sleeping on it: under contention the holder is almost always about to let go,
// and waiting in the kernel would cost more than the section itself.
inline void LockShortSection(QMutex& mutex)
{
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (mutex.tryLock())
            return;
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
    mutex.lock();
}

class cShortSectionLocker
{
public:
    explicit cShortSectionLocker(QMutex& mutex)
        : mMutex(mutex)
    {
        LockShortSection(mMutex);
    }
    ~cShortSectionLocker() { mMutex.unlock(); }
    cShortSectionLocker(const cShortSectionLocker&) = delete;
    cShortSectionLocker& operator=(const cShortSectionLocker&) = delete;

private:
    QMutex& mMutex;
};
