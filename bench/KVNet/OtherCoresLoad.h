#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

// Keeps cores the process may not run on busy, one spinning thread pinned to each, so that a
// benchmark pinned to a few cores (taskset -c 0,1) runs as on a host whose other cores are
// taken, which changes how the scheduler wakes and places the benchmark's threads. Off unless
// asked for: VANTOR_BENCH_LOAD_OTHER_CORES set to a number of cores (the first of the others)
// or to "all", or the program given --load_other_cores=N or --load_other_cores (every other
// core), which Start takes out of the arguments. "0" is none.
class cOtherCoresLoad
{
public:
    cOtherCoresLoad() = default;
    ~cOtherCoresLoad() { Stop(); }

    cOtherCoresLoad(const cOtherCoresLoad&) = delete;
    cOtherCoresLoad& operator=(const cOtherCoresLoad&) = delete;

    // Starts the load when asked for, and prints the cores the process runs on and the load.
    void Start(int& argc, char** argv);
    // The same from the environment alone, for a program whose arguments are the benchmark
    // library's.
    void Start();
    void Stop();

    static constexpr int kAllOtherCores = -1;

    // "cores 0,1 of 15; load: 2 busy threads on cores 2,3" (or "load: none").
    const std::string& Description() const { return mDescription; }

private:
    // kAllOtherCores, or how many of the other cores to keep busy.
    void StartWith(int cores);

    std::atomic<bool> mStopping{false};
    std::vector<std::thread> mThreads;
    std::string mDescription;
};
