// Preloaded (LD_PRELOAD) into the clang tree's test processes by scripts/run-tests.sh: counts the
// threads a process starts, however it starts them (QThread, std::thread, a library's own), those
// of them Qt started for its own work, and, by the name each had when it ended, those that ended,
// for the test main's record of which suites ran on one thread only (ThreadStartRecord.h).
//
// Built without sanitizers: the sanitizer runtime linked into a test executable answers its
// callers first and calls the next pthread_create in the lookup order, which is this one.

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <dlfcn.h>
#include <execinfo.h>
#include <pthread.h>

namespace {

std::atomic<unsigned long> gThreadsStarted{0};
std::atomic<unsigned long> gQtThreadsStarted{0};

// The file name of a path, without its folders.
const char* BaseName(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash == nullptr ? path : slash + 1;
}

bool StartsWith(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// The code every thread start passes through on its way to pthread_create, whoever asked for it:
// the C and C++ runtimes (std::thread), the sanitizer's interceptor in the executable, and Qt
// Core (QThread::start, the thread pool, which run whoever called them).
bool IsStartingMachinery(const Dl_info& frame)
{
    static void* const ownBase = [] {
        Dl_info own;
        return dladdr(reinterpret_cast<void*>(&BaseName), &own) != 0 ? own.dli_fbase : nullptr;
    }();
    // What the two calls on the stack name first: the sanitizer's interceptors where there are
    // some (the executable's), else the counter's own pthread_create and the C library's backtrace.
    static void* const interceptors[] = {dlsym(RTLD_DEFAULT, "pthread_create"), dlsym(RTLD_DEFAULT, "backtrace")};
    if (frame.dli_fbase == ownBase)
        return true;
    for (void* interceptor : interceptors) {
        if (frame.dli_saddr != nullptr && frame.dli_saddr == interceptor)
            return true;
    }
    const char* file = BaseName(frame.dli_fname);
    for (const char* runtime : {"libc.so", "libpthread.so", "libstdc++.so", "libgcc_s.so", "libQt5Core.so"}) {
        if (StartsWith(file, runtime))
            return true;
    }
    return false;
}

// Whether the thread about to start is one Qt starts for its own work: the first frame above
// the starting machinery lies in a Qt library or plugin (the X event queue of the xcb platform,
// the QML engine's loader, the session bus's, a Qt library's use of the thread pool) or in the
// OpenGL driver under Qt's contexts (Mesa's rasteriser), which run none of the program's code.
// Qt Quick's are not among them: its image loading thread runs the program's image providers
// and its render thread the program's items' scene graph nodes. A start that cannot be placed is
// the program's, a thread that may race.
bool StartedByQtForItself()
{
    constexpr int kMaxFrames = 48;
    void* frames[kMaxFrames];
    const int depth = backtrace(frames, kMaxFrames);
    for (int i = 0; i < depth; ++i) {
        Dl_info frame;
        // A return address, one past the call: the call itself lies before it.
        if (dladdr(static_cast<char*>(frames[i]) - 1, &frame) == 0 || frame.dli_fname == nullptr)
            return false;
        if (IsStartingMachinery(frame))
            continue;
        const char* file = BaseName(frame.dli_fname);
        if (std::strstr(frame.dli_fname, "/dri/") != nullptr)
            return true;
        const bool qt = StartsWith(file, "libQt5") || std::strstr(frame.dli_fname, "/qt5/plugins/") != nullptr ||
                        std::strstr(frame.dli_fname, "/qt5/qml/") != nullptr;
        return qt && !StartsWith(file, "libQt5Quick");
    }
    return false;
}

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

// How many of them Qt started for its own work, counted as they started.
__attribute__((visibility("default"))) unsigned long VantorQtThreadsStarted()
{
    return gQtThreadsStarted.load();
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
    const bool qt = StartedByQtForItself();
    const int result = next(thread, attributes, RunThenNoteEnd, start);
    if (result == 0) {
        // Qt's after all: a reader of Qt's before all (VantorQtThreadsStarted) that comes between
        // the two counts one more of the program's, never fewer.
        gThreadsStarted.fetch_add(1);
        if (qt)
            gQtThreadsStarted.fetch_add(1);
    } else
        std::free(start);
    return result;
}

} // extern "C"
