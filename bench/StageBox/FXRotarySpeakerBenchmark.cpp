// The rotary speaker's costliest parameter changes, from their message to the DSP words they
// queue: the drive, whose curve takes four powers and writes seven words, and the back panel,
// which redesigns a filter band and writes it through the core's mailbox. Each iteration delivers
// the message and runs the rack's next tick, in which the unit takes the change up.

#include "FXBenchRackUnit.h"

#include "QRVCommon/FXProgramDefine.h"
#include "bench/support/BenchMain.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr UBYTE kRotaryBenchBackPanelSlot = 4;
constexpr UBYTE kRotaryBenchDriveSlot = 10;
constexpr UBYTE kRotaryBenchDriveBySlot = 11;

// Alternates one slot of a running "Rotator" between two values.
void RotaryChanges(benchmark::State& state, UBYTE slot, UWORD first, UWORD second)
{
    cFXBenchRackUnit bench(cFXTestRack::RecordOf(IFX_PROG_ROTATOR, {{kRotaryBenchDriveBySlot, 0x8010}}), slot);
    if (!bench.Loaded())
    {
        state.SkipWithError("the unit did not load");
        return;
    }
    UWORD value = first;
    for (auto _ : state)
    {
        value = value == first ? second : first;
        bench.Send(value);
        bench.Rack().Tick();
        bench.Core().ClearWrites();
    }
}

void BM_RotarySpeakerDriveChange(benchmark::State& state)
{
    RotaryChanges(state, kRotaryBenchDriveSlot, IFXStepToOffset(850), IFXStepToOffset(1000));
}
BENCHMARK(BM_RotarySpeakerDriveChange)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

void BM_RotarySpeakerBackPanelChange(benchmark::State& state)
{
    RotaryChanges(state, kRotaryBenchBackPanelSlot, 0x8000, 0x8010);
}
BENCHMARK(BM_RotarySpeakerBackPanelChange)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);
}  // namespace
