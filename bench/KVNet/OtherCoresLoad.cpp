#include "bench/KVNet/OtherCoresLoad.h"

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool LoadAskedForByEnvironment()
{
    const char* environment = std::getenv("VANTOR_BENCH_LOAD_OTHER_CORES");
    return environment != nullptr && environment[0] != '\0' && std::strcmp(environment, "0") != 0;
}

bool LoadAskedFor(int& argc, char** argv)
{
    bool asked = LoadAskedForByEnvironment();
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--load_other_cores") == 0)
            asked = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return asked;
}

// "0,1" or "2-14" for the cores listed.
std::string CoreList(const std::vector<int>& cores)
{
    std::string text;
    for (size_t i = 0; i < cores.size();) {
        size_t last = i;
        while (last + 1 < cores.size() && cores[last + 1] == cores[last] + 1)
            ++last;
        if (!text.empty())
            text += ",";
        text += std::to_string(cores[i]);
        if (last > i)
            text += (last == i + 1 ? "," : "-") + std::to_string(cores[last]);
        i = last + 1;
    }
    return text;
}

} // namespace

void cOtherCoresLoad::Start(int& argc, char** argv)
{
    StartIf(LoadAskedFor(argc, argv));
}

void cOtherCoresLoad::Start()
{
    StartIf(LoadAskedForByEnvironment());
}

void cOtherCoresLoad::StartIf(bool load)
{
    cpu_set_t own;
    CPU_ZERO(&own);
    sched_getaffinity(0, sizeof(own), &own);
    const long configured = sysconf(_SC_NPROCESSORS_CONF);
    std::vector<int> ownCores;
    std::vector<int> otherCores;
    for (int core = 0; core < int(configured) && core < CPU_SETSIZE; ++core)
        (CPU_ISSET(core, &own) ? ownCores : otherCores).push_back(core);
    mDescription = "cores " + CoreList(ownCores) + " of " + std::to_string(configured) + "; load: ";
    if (!load || otherCores.empty()) {
        mDescription += "none";
    } else {
        for (int core : otherCores) {
            mThreads.emplace_back([this] {
                while (!mStopping.load(std::memory_order_relaxed)) {
#if defined(__x86_64__) || defined(__i386__)
                    __builtin_ia32_pause();
#endif
                }
            });
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(core, &one);
            pthread_setaffinity_np(mThreads.back().native_handle(), sizeof(one), &one);
        }
        mDescription += std::to_string(otherCores.size()) + " busy threads on cores " + CoreList(otherCores);
    }
    std::printf("Run on %s\n", mDescription.c_str());
    std::fflush(stdout);
}

void cOtherCoresLoad::Stop()
{
    mStopping.store(true);
    for (std::thread& thread : mThreads)
        thread.join();
    mThreads.clear();
}
