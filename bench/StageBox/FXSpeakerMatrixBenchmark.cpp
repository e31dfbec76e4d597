// The speaker matrix's heaviest parameter change: the crossover switched on, which redesigns
// and writes all eight crossover bands (each after every one of its four fields). Compare with
// the reverb size change (BM_ReverbReflectionRewrite) of the same run; both must stay far
// under 20 us so that a recall of all sixteen units fits one tick.

#include "FXBenchUnit.h"

#include "tests/StageBox/FX/FXFamilyUnit.h"
#include "bench/support/BenchMain.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
void BM_SpeakerMatrixCrossoverOn(benchmark::State& state)
{
    cFXBenchUnit unit(IFX_PROG_SPKR_MATRIX);
    cFXFamilyUnit family(unit);
    unit.Set(71, 0, 0x6000);
    unit.Set(72, 0, 0x5000);
    unit.Set(73, 0, 0x9000);
    for (ULONG shape : {77u, 78u, 79u})
        unit.Set(shape, 0, IFXStepToOffset(3));
    unit.Set(76, 0, IFXStepToOffset(1));
    for (auto _ : state)
    {
        family.ProcessParameter({76, 0});
        benchmark::DoNotOptimize(unit.Core().GetXMemWrites().data());
        unit.Core().ClearWrites();
    }
}
BENCHMARK(BM_SpeakerMatrixCrossoverOn)->Setup(LeaveBenchEnvironment);
}  // namespace
