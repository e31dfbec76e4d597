// One FX unit's tick while a delay time glides: the handler call of each tick with the DSP words
// it queues on the unit's core. A glide takes five ticks; each iteration here is one tick, so
// the time per iteration is what a gliding unit adds to its tick (it must stay well under 50 us).
// The baseline queues the same number of words straight to the core; the reverb reflection
// rewrite and the gated reverb's 256 weights, the longest single-tick writes of the families,
// are measured beside them.

#include "FXBenchUnit.h"

#include "tests/StageBox/FX/FXFamilyUnit.h"
#include "bench/support/BenchMain.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>

namespace
{
// Ticks of a glide that never ends: when one glide is done the time changes again.
void GlideTicks(benchmark::State& state, ULONG program, sIFXCCParameter time, UWORD first, UWORD second)
{
    cFXBenchGlideUnit unit(program);
    cFXFamilyUnit family(unit);
    bool toSecond = true;
    // Regeneration and width in range, so a tick traces nothing.
    for (ULONG type : {26u, 27u, 217u, 218u})
    {
        unit.Set(type, 0, IFXStepToOffset(5));
    }
    unit.Set(time.mParamType, time.mSubType, first);
    for (auto _ : state)
    {
        if (unit.GetIFXProgramState() == PROGRAM_IDLE)
        {
            unit.Set(time.mParamType, time.mSubType, toSecond ? second : first);
            toSecond = !toSecond;
        }
        family.ProcessParameter(time);
        unit.mNow += 20;
        unit.Core().ClearWrites();
    }
}

void BM_TwoTapDelayGlideTick(benchmark::State& state)
{
    GlideTicks(state, IFX_PROG_TWO_TAP_DELAY, {23, 0}, IFXStepToOffset(500), IFXStepToOffset(250));
}
BENCHMARK(BM_TwoTapDelayGlideTick)->Setup(LeaveBenchEnvironment);

void BM_SubTsDelayGlideTick(benchmark::State& state)
{
    // 0x87BE and 0x87C8 lie either side of the full-rate line: every glide changes the divider.
    GlideTicks(state, IFX_PROG_TWO_TAP_DELAY_SUB_TS, {45, 0}, 0x87BE, 0x87C8);
}
BENCHMARK(BM_SubTsDelayGlideTick)->Setup(LeaveBenchEnvironment);

void BM_StereoDelayGlideTick(benchmark::State& state)
{
    GlideTicks(state, IFX_PROG_STEREO_DELAY, {91, 0}, 0x8400, 0x8800);
}
BENCHMARK(BM_StereoDelayGlideTick)->Setup(LeaveBenchEnvironment);

void BM_BeatDelayGlideTick(benchmark::State& state)
{
    GlideTicks(state, IFX_PROG_BEAT_DELAY, {215, 89}, 500, 750);
}
BENCHMARK(BM_BeatDelayGlideTick)->Setup(LeaveBenchEnvironment);

// The same twenty words a beat delay tick queues at most, straight to the core.
void BM_BaselineTwentyWords(benchmark::State& state)
{
    cDSPM5637x core;
    for (auto _ : state)
    {
        for (ULONG word = 0; word < 20; ++word)
        {
            core.WriteULONGYMem(0x200 + word, word);
        }
        benchmark::DoNotOptimize(core.GetYMemWrites().data());
        core.ClearWrites();
    }
}
BENCHMARK(BM_BaselineTwentyWords)->Setup(LeaveBenchEnvironment);

// A reflection rewrite once its wait is over, as during a program load.
void BM_ReverbReflectionRewrite(benchmark::State& state)
{
    cFXBenchGlideUnit unit(IFX_PROG_HALL);
    cFXFamilyUnit family(unit);
    unit.Set(7, 12, IFXStepToOffset(5));
    for (auto _ : state)
    {
        family.ProcessParameter({7, 12});  // starts the wait
        unit.mNow += 200;
        family.ProcessParameter({7, 12});  // rewrites
        unit.Core().ClearWrites();
    }
}
BENCHMARK(BM_ReverbReflectionRewrite)->Setup(LeaveBenchEnvironment);

void BM_GatedVerbWeights(benchmark::State& state)
{
    cFXBenchGlideUnit unit(IFX_PROG_GATED_VERB);
    cFXFamilyUnit family(unit);
    unit.Set(54, 0, IFXStepToOffset(100));
    unit.Set(55, 0, IFXStepToOffset(200));
    unit.Set(56, 0, IFXStepToOffset(200));
    for (auto _ : state)
    {
        family.ProcessParameter({54, 0});
        unit.Core().ClearWrites();
    }
}
BENCHMARK(BM_GatedVerbWeights)->Setup(LeaveBenchEnvironment);
}  // namespace
