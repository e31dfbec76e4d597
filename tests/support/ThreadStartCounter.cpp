// Preloaded (LD_PRELOAD) into the clang tree's test processes by scripts/run-tests.sh: counts the
// threads a process starts, however it starts them (QThread, std::thread, a library's own), and,
// by the name each had when it ended, those that ended, for the test main's record of which
// suites ran on one thread only (ThreadStartRecord.h).
//
// Built without sanitizers: the sanitizer runtime linked into a test executable answers its
// callers first and calls the next pthread_create in the lookup order, which is this one.

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <dlfcn.h>
#include <pthread.h>

namespace {

std::atomic<unsigned long> gThreadsStarted{0};

// The names threads had when they ended, with how many ended under each. A name past the table's
// end is not counted: a thread the counter cannot name stays one that may race.
constexpr int kMaxNames = 64;
struct sNamedEnds
{
    char name[16];
    unsigned long ends;
};
std::mutex gEndsMutex;
sNamedEnds gEnds[kMaxNames];
int gEndsUsed = 0;

void NoteEndOfThisThread()
{
    // Linux names a thread with at most 15 characters; Qt gives a QThread its object name.
    char name[16] = {};
    if (pthread_getname_np(pthread_self(), name, sizeof name) != 0)
        return;
    const std::lock_guard<std::mutex> lock(gEndsMutex);
    for (int i = 0; i < gEndsUsed; ++i) {
        if (std::strcmp(gEnds[i].name, name) == 0) {
            ++gEnds[i].ends;
            return;
        }
    }
    if (gEndsUsed == kMaxNames)
        return;
    std::memcpy(gEnds[gEndsUsed].name, name, sizeof name);
    gEnds[gEndsUsed].ends = 1;
    ++gEndsUsed;
}

struct sStart
{
    void* (*run)(void*);
    void* argument;
};

// Runs the thread's own start routine; a thread that leaves by pthread_exit is not named.
void* RunThenNoteEnd(void* start)
{
    const sStart own = *static_cast<sStart*>(start);
    std::free(start);
    void* const result = own.run(own.argument);
    NoteEndOfThisThread();
    return result;
}

using tPthreadCreate = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

} // namespace

extern "C" {

// How many threads this process has started so far; found by name (dlsym) by the test main.
__attribute__((visibility("default"))) unsigned long VantorThreadsStarted()
{
    return gThreadsStarted.load();
}

// How many of them have ended so far under the given name (at most 15 characters).
__attribute__((visibility("default"))) unsigned long VantorThreadsEndedAs(const char* name)
{
    const std::lock_guard<std::mutex> lock(gEndsMutex);
    for (int i = 0; i < gEndsUsed; ++i) {
        if (std::strncmp(gEnds[i].name, name, sizeof gEnds[i].name - 1) == 0)
            return gEnds[i].ends;
    }
    return 0;
}

__attribute__((visibility("default"))) int pthread_create(pthread_t* thread, const pthread_attr_t* attributes,
                                                          void* (*run)(void*), void* argument)
{
    static const tPthreadCreate next = reinterpret_cast<tPthreadCreate>(dlsym(RTLD_NEXT, "pthread_create"));
    if (next == nullptr)
        return EAGAIN;
    auto* start = static_cast<sStart*>(std::malloc(sizeof(sStart)));
    if (start == nullptr)
        return EAGAIN;
    *start = sStart{run, argument};
    const int result = next(thread, attributes, RunThenNoteEnd, start);
    if (result == 0)
        gThreadsStarted.fetch_add(1);
    else
        std::free(start);
    return result;
}

} // extern "C"
