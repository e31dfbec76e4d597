#pragma once

// Qt ends a QThread and wakes QThread::wait() through its own mutex, which the thread sanitizer
// cannot see, so a thread's last writes and the code after its wait() look unordered to it. A
// thread of ours says so itself: ThreadFinishing(this) as the last step of run(), and
// ThreadJoined(this) after wait() returns. Likewise a request that reaches another thread
// through Qt (an event loop told to quit): HandingOver(token) before it, HandedOver(token) where
// it has arrived. Nothing in other builds. gcc says it builds for the sanitizer with a macro,
// clang through __has_feature.
#if defined(__SANITIZE_THREAD__)
#define VANTOR_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VANTOR_THREAD_SANITIZER 1
#endif
#endif

#if defined(VANTOR_THREAD_SANITIZER)
#include <sanitizer/tsan_interface.h>

inline void ThreadFinishing(void* thread)
{
    __tsan_release(thread);
}

inline void ThreadJoined(void* thread)
{
    __tsan_acquire(thread);
}

inline void HandingOver(void* token)
{
    __tsan_release(token);
}

inline void HandedOver(void* token)
{
    __tsan_acquire(token);
}
#else
inline void ThreadFinishing(void*) {}
inline void ThreadJoined(void*) {}
inline void HandingOver(void*) {}
inline void HandedOver(void*) {}
#endif
