// The sub-harmonic synthesiser's heaviest parameter change: a level or the phase, which looks
// up both level gains and retunes the infra band. Compare with the reverb size change
// (BM_ReverbReflectionRewrite) of the same run.

#include "FXBenchUnit.h"

#include "tests/StageBox/FX/FXFamilyUnit.h"
#include "bench/support/BenchMain.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
void BM_SubHarmonicSynthLevelChange(benchmark::State& state)
{
    cFXBenchUnit unit(IFX_PROG_SUB_HARMONIC_SYNTH);
    cFXFamilyUnit family(unit);
    unit.Set(50, 31, IFXStepToOffset(12));
    unit.Set(50, 32, IFXStepToOffset(16));
    int phase = 0;
    for (auto _ : state)
    {
        unit.Set(51, 0, IFXStepToOffset(phase));
        phase ^= 1;
        family.ProcessParameter({50, 31});
        benchmark::DoNotOptimize(unit.Core().GetYMemWrites().data());
        unit.Core().ClearWrites();
    }
}
BENCHMARK(BM_SubHarmonicSynthLevelChange)->Setup(LeaveBenchEnvironment);
}  // namespace
