#include "bench/support/BenchOnce.h"

#include <cstdlib>
#include <cstring>

bool BenchRunsOnce()
{
    static const bool once = [] {
        const char* value = std::getenv("VANTOR_BENCH_ONCE");
        return value != nullptr && value[0] != '\0' && std::strcmp(value, "0") != 0;
    }();
    return once;
}

double BenchMinTime(double seconds)
{
    // Google Benchmark takes no minimum time of 0 from a benchmark.
    return BenchRunsOnce() ? 1e-9 : seconds;
}

int64_t BenchIterations(int64_t iterations)
{
    return BenchRunsOnce() ? 1 : iterations;
}

int BenchSeconds(int seconds)
{
    return BenchRunsOnce() ? 1 : seconds;
}
