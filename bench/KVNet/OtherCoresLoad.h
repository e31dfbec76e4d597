#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

// Keeps every core the process may not run on busy, one spinning thread pinned to each, so that
// a benchmark pinned to a few cores (taskset -c 0,1) runs as on a host whose other cores are
// taken, which changes how the scheduler wakes and places the benchmark's threads. Off unless
// VANTOR_BENCH_LOAD_OTHER_CORES is set to something other than "0", or the program is given
// --load_other_cores (which Start takes out of the arguments).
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

    // "cores 0,1; load: 13 busy threads on cores 2-14" (or "load: none").
    const std::string& Description() const { return mDescription; }

private:
    void StartIf(bool load);

    std::atomic<bool> mStopping{false};
    std::vector<std::thread> mThreads;
    std::string mDescription;
};
