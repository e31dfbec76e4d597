#include "bench/KVNet/OtherCoresLoad.h"

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// How many other cores a setting asks to keep busy: a count, "all", or none when unset.
int CoresAskedFor(const char* setting)
{
    if (setting == nullptr || setting[0] == '\0')
        return 0;
    if (std::strcmp(setting, "all") == 0)
        return cOtherCoresLoad::kAllOtherCores;
    char* end = nullptr;
    const long cores = std::strtol(setting, &end, 10);
    if (*end != '\0' || cores < 0) {
        std::fprintf(stderr, "Not a number of cores to load: \"%s\"; no load.\n", setting);
        return 0;
    }
    return int(cores);
}

int CoresAskedForByEnvironment()
{
    return CoresAskedFor(std::getenv("VANTOR_BENCH_LOAD_OTHER_CORES"));
}

int CoresAskedFor(int& argc, char** argv)
{
    static const char kFlag[] = "--load_other_cores";
    int cores = CoresAskedForByEnvironment();
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], kFlag) == 0)
            cores = cOtherCoresLoad::kAllOtherCores;
        else if (std::strncmp(argv[i], kFlag, sizeof(kFlag) - 1) == 0 && argv[i][sizeof(kFlag) - 1] == '=')
            cores = CoresAskedFor(argv[i] + sizeof(kFlag));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return cores;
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
    StartWith(CoresAskedFor(argc, argv));
}

void cOtherCoresLoad::Start()
{
    StartWith(CoresAskedForByEnvironment());
}

void cOtherCoresLoad::StartWith(int cores)
{
    cpu_set_t own;
    CPU_ZERO(&own);
    sched_getaffinity(0, sizeof(own), &own);
    const long configured = sysconf(_SC_NPROCESSORS_CONF);
    std::vector<int> ownCores;
    std::vector<int> otherCores;
    for (int core = 0; core < int(configured) && core < CPU_SETSIZE; ++core)
        (CPU_ISSET(core, &own) ? ownCores : otherCores).push_back(core);
    if (cores != kAllOtherCores && size_t(cores) < otherCores.size())
        otherCores.resize(size_t(cores));
    mDescription = "cores " + CoreList(ownCores) + " of " + std::to_string(configured) + "; load: ";
    if (otherCores.empty()) {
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
