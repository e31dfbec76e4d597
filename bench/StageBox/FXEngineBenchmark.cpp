// The FX engine's costs: a scene recall that changes the program of all sixteen units, from the
// last record's arrival to the last unit unmuted (in 20 ms ticks, with the tick work of sixteen
// loading units), and one parameter change from its message to the DSP words it queues.

#include "FXBenchRackUnit.h"

#include "StageBox/Core/FX/FXManager.h"
#include "bench/support/BenchMain.h"
#include "tests/StageBox/FX/FXTestRack.h"
#include "tests/support/ParameterMessaging.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int kMaximumRecallTicks = 100;

double ThreadCPUMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

bool AllUnmutedOn(cFXTestRack& rack, ULONG program)
{
    for (UBYTE unit = 0; unit < cFXManagerDriver::kNumberOfFXUnits; ++unit) {
        const cFXManagerNetObject& object = rack.Unit(unit);
        if (object.GetActiveProgramType() != program || object.GetIFXProgramState() != PROGRAM_IDLE)
            return false;
        const ULONG mute = cFXManagerDriver::AddressesOf(unit).mReturnMute;
        if (rack.CoreOf(unit).GetLastYMemWord(mute) != 0x7FFFFFu)
            return false;
    }
    return true;
}

// Each iteration recalls all sixteen units to the other of two programs and ticks until the last
// one is unmuted; the tick work is timed, the ticks counted.
void BM_FXSceneRecallOfAllUnits(benchmark::State& state)
{
    cKVNetTestSystem system;
    cFXTestRack rack(system);
    rack.SettleLoads();
    const ULONG programs[2] = {IFX_PROG_STEREO_DELAY, IFX_PROG_TWO_TAP_DELAY};
    int iteration = 0;
    int worstTicks = 0;
    // The processor time of each tick of a recall (the tick runs on this thread), summed over the
    // iterations: the heaviest tick on average is the one the limit is for.
    std::vector<double> tickMs(kMaximumRecallTicks, 0.0);
    for (auto _ : state) {
        state.PauseTiming();
        const ULONG program = programs[iteration++ % 2];
        for (UBYTE unit = 0; unit < cFXManagerDriver::kNumberOfFXUnits; ++unit) {
            PostToObject(system, rack.Unit(unit), M_ALL_SET_CURRENT_STORE,
                         cFXTestRack::Record(4, UWORD(program)));
            rack.CoreOf(unit).ClearWrites();
        }
        state.ResumeTiming();
        int ticks = 0;
        while (!AllUnmutedOn(rack, program) && ticks < kMaximumRecallTicks) {
            const double start = ThreadCPUMs();
            rack.Tick();
            tickMs[size_t(ticks)] += ThreadCPUMs() - start;
            ++ticks;
        }
        worstTicks = std::max(worstTicks, ticks);
        if (ticks >= kMaximumRecallTicks)
            state.SkipWithError("the units did not finish loading");
    }
    state.counters["ticks"] = worstTicks;
    state.counters["heaviest_tick_ms"] = *std::max_element(tickMs.begin(), tickMs.end()) / std::max(iteration, 1);
}

// One filter parameter of a running delay: the message delivered and the unit's next tick, which
// writes the band's six mailbox words.
void BM_FXParameterChange(benchmark::State& state)
{
    cFXBenchRackUnit bench(cFXTestRack::Record(4, IFX_PROG_TWO_TAP_DELAY), 0);  // "DelayInHPF"
    if (!bench.Loaded()) {
        state.SkipWithError("the unit did not load");
        return;
    }
    UWORD frequency = 0x29CB;
    for (auto _ : state) {
        frequency = frequency == 0x29CB ? 0x4000 : 0x29CB;
        bench.Send(frequency);
        bench.Rack().Tick();
        state.PauseTiming();
        bench.Core().ClearWrites();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_FXSceneRecallOfAllUnits)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FXParameterChange)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

} // namespace
