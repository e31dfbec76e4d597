// The heaviest single parameter change of each dynamics program, from its message to the DSP
// words it queues: the message delivered to "FX Manager 01" and the rack's next tick, in which
// the unit takes the value up and its family writes. Each must stay under 20 us, so that a scene
// recall touching all sixteen units stays well inside one 20 ms tick. The reverb size change
// is measured the same way beside them (message, then ticks until its rewrite is done and the
// unit unmuted), with the rack's tick alone as the floor of every figure.

#include "FXBenchRackUnit.h"
#include "bench/support/BenchMain.h"

#include <benchmark/benchmark.h>

// Named, so that its helpers stay apart from the other benchmarks' in a unity build.
namespace FXDynamicsBench
{
constexpr ULONG kDynamicsReturnMute = 0x604;

bool Settled(cFXBenchRackUnit& bench)
{
    return bench.Rack().Unit(0).GetIFXProgramState() == PROGRAM_IDLE &&
           bench.Core().GetLastYMemWord(kDynamicsReturnMute) == 0x7FFFFFu;
}

// Each iteration changes the slot to the other of two values and ticks once.
void ChangeAndTick(benchmark::State& state, UWORD program, UBYTE slot, UWORD first, UWORD second)
{
    cFXBenchRackUnit bench(cFXTestRack::Record(4, program), slot);
    if (!bench.Loaded())
    {
        state.SkipWithError("the program did not load");
        return;
    }
    bool toSecond = true;
    for (auto _ : state)
    {
        bench.Send(toSecond ? second : first);
        bench.Rack().Tick();
        toSecond = !toSecond;
        state.PauseTiming();
        bench.Core().ClearWrites();
        state.ResumeTiming();
    }
}

void BM_DynamicsRackTickAlone(benchmark::State& state)
{
    cFXBenchRackUnit bench(cFXTestRack::Record(4, IFX_PROG_MULTIBC_FOUR), 0);
    for (auto _ : state)
    {
        bench.Rack().Tick();
    }
}
BENCHMARK(BM_DynamicsRackTickAlone)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

// "Slope 6": twelve filter types, six Qs and six gains, each band recomputed and written.
void BM_MultiBCompSlopeChange(benchmark::State& state)
{
    ChangeAndTick(state, IFX_PROG_MULTIBC_FOUR, 23, IFXStepToOffset(0), IFXStepToOffset(2));
}
BENCHMARK(BM_MultiBCompSlopeChange)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

// The detector words of all four bands, with their attack and release coefficients.
void BM_MultiBCompDetectorTypeChange(benchmark::State& state)
{
    ChangeAndTick(state, IFX_PROG_MULTIBC_FOUR, 25, IFXStepToOffset(0), IFXStepToOffset(1));
}
BENCHMARK(BM_MultiBCompDetectorTypeChange)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

// Both channels and both side-chain bands.
void BM_DeesserChange(benchmark::State& state)
{
    ChangeAndTick(state, IFX_PROG_DEESSER, 5, IFXStepToOffset(1), IFXStepToOffset(20));
}
BENCHMARK(BM_DeesserChange)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

// Link off and on: both channels computed, 52 words.
void BM_TransientDesignerChange(benchmark::State& state)
{
    ChangeAndTick(state, IFX_PROG_TRANSIENT, 12, IFXStepToOffset(0), IFXStepToOffset(1));
}
BENCHMARK(BM_TransientDesignerChange)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

// "Size" of "Classic": the unit mutes, waits, rewrites its reflections and unmutes; the ticks of
// the wait are counted in.
void BM_ReverbSizeChangeByMessage(benchmark::State& state)
{
    constexpr UBYTE kSizeSlot = 7;
    constexpr int kMaximumTicks = 50;
    cFXBenchRackUnit bench(cFXTestRack::Record(4, IFX_PROG_CLASSIC), kSizeSlot);
    if (!bench.Loaded())
    {
        state.SkipWithError("the program did not load");
        return;
    }
    bool toSecond = true;
    int ticks = 0;
    for (auto _ : state)
    {
        bench.Send(IFXStepToOffset(toSecond ? 5 : 2));
        toSecond = !toSecond;
        ticks = 0;
        do
        {
            bench.Rack().Tick();
            ++ticks;
        } while (!Settled(bench) && ticks < kMaximumTicks);
        state.PauseTiming();
        bench.Core().ClearWrites();
        state.ResumeTiming();
    }
    state.counters["ticks"] = ticks;
}
BENCHMARK(BM_ReverbSizeChangeByMessage)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);
}  // namespace FXDynamicsBench
