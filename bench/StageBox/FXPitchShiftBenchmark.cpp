// The pitch shifter's costliest parameter change, from its message to the DSP words it queues: an
// octave of the left side, which recomputes both sides' shift ratios and modulation depths. Each
// iteration delivers the message and runs the rack's next tick, in which the unit takes the
// change up; the idle tick beside it is what the tick of sixteen units costs without a change.

#include "FXBenchRackUnit.h"

#include "QRVCommon/FXProgramDefine.h"
#include "bench/support/BenchMain.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr UBYTE kPitchBenchOctaveSlot = 2;

void BM_PitchShiftOctaveChange(benchmark::State& state)
{
    cFXBenchRackUnit bench(cFXTestRack::RecordOf(IFX_PROG_VOCAL_SHIFT,
                                                 {{0, 0x8000}, {1, 0x8000}, {3, 0x8000}, {4, 0x8000}, {5, 0x8000}}),
                           kPitchBenchOctaveSlot);
    if (!bench.Loaded())
    {
        state.SkipWithError("the unit did not load");
        return;
    }
    UWORD octave = 0x8010;
    for (auto _ : state)
    {
        octave = octave == 0x8010 ? 0x7FF0 : 0x8010;
        bench.Send(octave);
        bench.Rack().Tick();
        bench.Core().ClearWrites();
    }
}
BENCHMARK(BM_PitchShiftOctaveChange)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

void BM_PitchShiftIdleTick(benchmark::State& state)
{
    cFXBenchRackUnit bench(cFXTestRack::Record(4, IFX_PROG_VOCAL_SHIFT), kPitchBenchOctaveSlot);
    if (!bench.Loaded())
    {
        state.SkipWithError("the unit did not load");
        return;
    }
    for (auto _ : state)
    {
        bench.Rack().Tick();
        bench.Core().ClearWrites();
    }
}
BENCHMARK(BM_PitchShiftIdleTick)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);
}  // namespace
