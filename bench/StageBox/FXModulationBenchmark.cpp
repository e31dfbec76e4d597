// The costliest single parameter change of the modulation, dimension chorus and dynamic EQ
// programs, from the value taken up to the DSP words queued on the unit's core, beside the reverb
// size change (BM_ReverbReflectionRewrite) of the same run. Filter band changes are recomputed
// and queued as the unit does, so the flanger's shelves and the dynamic EQ's band filter count.

#include "FXBenchUnit.h"

#include "tests/StageBox/FX/FXFamilyUnit.h"
#include "bench/support/BenchMain.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
// One slot's value alternates between two settings; each iteration takes one change up.
void AlternatingChange(benchmark::State& state, ULONG program, UBYTE slot, UWORD first, UWORD second)
{
    cFXBenchProgramUnit unit(program);
    cFXFamilyUnit family(unit);
    const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(program, slot);
    bool toSecond = true;
    for (auto _ : state)
    {
        unit.Set(slot, toSecond ? second : first);
        toSecond = !toSecond;
        family.ProcessParameter(parameter);
        benchmark::DoNotOptimize(unit.Core().GetXMemWrites().data());
        unit.Core().ClearWrites();
    }
}

// The flanger's pre-delay: depth, width and pre-delay pointers and both shelving bands.
void BM_FlangerPredelayChange(benchmark::State& state)
{
    AlternatingChange(state, IFX_PROG_FLANGER, 11, IFXStepToOffset(1), IFXStepToOffset(2));
}
BENCHMARK(BM_FlangerPredelayChange)->Setup(LeaveBenchEnvironment);

// The phaser's sweep offset, the only single-precision pull-back of the family.
void BM_PhaserOffsetChange(benchmark::State& state)
{
    AlternatingChange(state, IFX_PROG_PHASER, 15, IFXStepToOffset(3), IFXStepToOffset(200));
}
BENCHMARK(BM_PhaserOffsetChange)->Setup(LeaveBenchEnvironment);

void BM_DimensionChorusModeChange(benchmark::State& state)
{
    AlternatingChange(state, IFX_PROG_DIMENSION_CHORUS, 0, IFXStepToOffset(1), IFXStepToOffset(5));
}
BENCHMARK(BM_DimensionChorusModeChange)->Setup(LeaveBenchEnvironment);

// A dynamic EQ band's frequency: the band's eleven words and its filter's frequency, Q and type.
void BM_DynamicEQBandChange(benchmark::State& state)
{
    AlternatingChange(state, IFX_PROG_DYNAMIC_EQ_4, 4, 0x8F63, 0xA162);
}
BENCHMARK(BM_DynamicEQBandChange)->Setup(LeaveBenchEnvironment);
}  // namespace
