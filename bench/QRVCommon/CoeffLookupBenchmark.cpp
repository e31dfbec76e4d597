// A gain's linear coefficient read from the process table, against computing it with std::pow,
// over a sweep of gains from the floor to the top.

#include "QRVCommon/CoeffLookup.h"
#include "bench/support/BenchMain.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

std::vector<SWORD> GainSweep()
{
    std::vector<SWORD> gains;
    for (int gain = -32768; gain <= 6400; gain += 37)
        gains.push_back(SWORD(gain));
    return gains;
}

void BM_CoeffLookupSd23(benchmark::State& state)
{
    const std::vector<SWORD> gains = GainSweep();
    for (auto _ : state) {
        for (SWORD gain : gains)
            benchmark::DoNotOptimize(COEFF_LOOKUP.GetCoeffSd23(gain, 0, 0));
    }
    state.SetItemsProcessed(state.iterations() * int64_t(gains.size()));
}
BENCHMARK(BM_CoeffLookupSd23)->Setup(LeaveBenchEnvironment);

void BM_CoeffLookupS4d27(benchmark::State& state)
{
    const std::vector<SWORD> gains = GainSweep();
    for (auto _ : state) {
        for (SWORD gain : gains)
            benchmark::DoNotOptimize(COEFF_LOOKUP.GetCoeffS4d27(gain, 0, 1));
    }
    state.SetItemsProcessed(state.iterations() * int64_t(gains.size()));
}
BENCHMARK(BM_CoeffLookupS4d27)->Setup(LeaveBenchEnvironment);

// The baseline: the same coefficient in the Sd23 form from the power function.
void BM_CoeffStdPowSd23(benchmark::State& state)
{
    const std::vector<SWORD> gains = GainSweep();
    for (auto _ : state) {
        for (SWORD gain : gains) {
            const double value = gain >= 0 ? 1.0 : std::pow(10.0, gain / 5120.0);
            benchmark::DoNotOptimize(SLONG(value * 8388607.0));
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(gains.size()));
}
BENCHMARK(BM_CoeffStdPowSd23)->Setup(LeaveBenchEnvironment);

} // namespace
