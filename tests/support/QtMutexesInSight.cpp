// Qt 5's QMutex locks and unlocks inside Qt Core, which is not built with the thread sanitizer,
// so two threads' accesses under one QMutex look unordered to it and are reported as a race.
// The thread sanitizer's build links this into every test executable, which so takes
// QMutex::lock, tryLock and unlock over here (an executable's definition comes before a shared
// library's): each calls Qt Core's own and tells the sanitizer what it did, an acquire of the
// mutex once it is held and a release before it is let go. gcc says it builds for the sanitizer
// with a macro, clang through __has_feature. QWaitCondition::wait lets its mutex go and takes it
// again inside Qt Core too, out of sight of the functions above: its two QMutex forms are taken
// over the same way, a release before the wait and an acquire once the mutex is held again.
#if defined(__SANITIZE_THREAD__)
#define VANTOR_QT_MUTEXES_IN_SIGHT 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VANTOR_QT_MUTEXES_IN_SIGHT 1
#endif
#endif

#if defined(VANTOR_QT_MUTEXES_IN_SIGHT)
#include <QDeadlineTimer>
#include <QMutex>
#include <QWaitCondition>

#include <sanitizer/tsan_interface.h>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace {

// Qt Core's definition of one of QMutex's functions, the next one after ours.
template <typename Function>
Function QtCoreFunction(const char* symbol)
{
    void* found = dlsym(RTLD_NEXT, symbol);
    if (found == nullptr) {
        std::fprintf(stderr, "Qt Core has no %s to call: %s\n", symbol, dlerror());
        std::abort();
    }
    return reinterpret_cast<Function>(found);
}

} // namespace

void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto qtLock = QtCoreFunction<void (*)(QMutex*)>("_ZN6QMutex4lockEv");
    qtLock(this);
    __tsan_acquire(this);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto qtTryLock = QtCoreFunction<bool (*)(QMutex*, int)>("_ZN6QMutex7tryLockEi");
    const bool locked = qtTryLock(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

void QMutex::unlock() noexcept
{
    static const auto qtUnlock = QtCoreFunction<void (*)(QMutex*)>("_ZN6QMutex6unlockEv");
    __tsan_release(this);
    qtUnlock(this);
}

bool QWaitCondition::wait(QMutex* lockedMutex, QDeadlineTimer deadline)
{
    static const auto qtWait = QtCoreFunction<bool (*)(QWaitCondition*, QMutex*, QDeadlineTimer)>(
        "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    __tsan_release(lockedMutex);
    const bool woken = qtWait(this, lockedMutex, deadline);
    __tsan_acquire(lockedMutex);
    return woken;
}

bool QWaitCondition::wait(QMutex* lockedMutex, unsigned long time)
{
    static const auto qtWait =
        QtCoreFunction<bool (*)(QWaitCondition*, QMutex*, unsigned long)>("_ZN14QWaitCondition4waitEP6QMutexm");
    __tsan_release(lockedMutex);
    const bool woken = qtWait(this, lockedMutex, time);
    __tsan_acquire(lockedMutex);
    return woken;
}
#endif
