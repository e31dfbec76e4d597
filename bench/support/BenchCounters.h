#pragma once

#include <benchmark/benchmark.h>

// The heap allocations a run counted, shown per iteration beside its time.
inline void CountAllocations(benchmark::State& state, long allocations)
{
    state.counters["allocations"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}
