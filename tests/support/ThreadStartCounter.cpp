// Preloaded (LD_PRELOAD) into the clang tree's test processes by scripts/run-tests.sh: counts the
// threads a process starts, however it starts them (QThread, std::thread, a library's own), for
// the test main's record of which suites ran on one thread only (ThreadStartRecord.h).
//
// Built without sanitizers: the sanitizer runtime linked into a test executable answers its
// callers first and calls the next pthread_create in the lookup order, which is this one.

#include <atomic>
#include <cerrno>

#include <dlfcn.h>
#include <pthread.h>

namespace {

std::atomic<unsigned long> gThreadsStarted{0};

using tPthreadCreate = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

} // namespace

extern "C" {

// How many threads this process has started so far; found by name (dlsym) by the test main.
__attribute__((visibility("default"))) unsigned long VantorThreadsStarted()
{
    return gThreadsStarted.load();
}

__attribute__((visibility("default"))) int pthread_create(pthread_t* thread, const pthread_attr_t* attributes,
                                                          void* (*run)(void*), void* argument)
{
    static const tPthreadCreate next = reinterpret_cast<tPthreadCreate>(dlsym(RTLD_NEXT, "pthread_create"));
    if (next == nullptr)
        return EAGAIN;
    const int result = next(thread, attributes, run, argument);
    if (result == 0)
        gThreadsStarted.fetch_add(1);
    return result;
}

} // extern "C"
