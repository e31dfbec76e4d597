// One FX unit's tick while a delay time glides: the handler call of each tick with the DSP words
// it queues on the unit's core. A glide takes five ticks; each iteration here is one tick, so
// the time per iteration is what a gliding unit adds to its tick (it must stay well under 50 us).
// The baseline queues the same number of words straight to the core; the reverb reflection
// rewrite and the gated reverb's 256 weights, the longest single-tick writes of the families,
// are measured beside them.

#include "QRVCommon/FXProgramDefine.h"
#include "StageBox/Core/FX/FXFamilyHandler.h"
#include "StageBox/Core/FX/FXUnitAccess.h"
#include "StageBox/Core/Hardware/DSPM5637x.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <utility>

namespace
{
// The unit around a family: stored values, the program state and ramp steps of the unit, and
// its words queued on a core of its own.
class cBenchFXUnit : public cFXUnitAccess
{
public:
    explicit cBenchFXUnit(ULONG program) : mProgram(program)
    {
        mAddresses.mParameterBase = 0x200;
        mAddresses.mRampBlock = 0x800;
        mAddresses.mConfigBlock = 0x240;
        mAddresses.mSecondRampBlock = 0x920;
        mAddresses.mReturnMute = 0x604;
        mAddresses.mProgramRunWord = 2;
        mAddresses.mExternalRegionStart = 0x40000;
        mAddresses.mExternalRegionEnd = 0x60000;
    }

    void Set(ULONG type, ULONG subType, UWORD value) { mValues[{type, subType}] = value; }
    cDSPM5637x& Core() { return mCore; }

    UBYTE GetFXNum() const override { return 0; }
    ULONG GetProgType() const override { return mProgram; }
    eFXProgramState GetIFXProgramState() const override { return mState; }
    const sFXUnitAddresses& GetAddresses() const override { return mAddresses; }
    UWORD GetParameterValue(eIFXDSPParamType type, eIFXDSPParamSubType subType) const override
    {
        const auto found = mValues.find({type, subType});
        return found == mValues.end() ? 0x8000 : found->second;
    }
    void ClearParameterChanged(eIFXDSPParamType, eIFXDSPParamSubType) override {}
    eIFXDSPParamSubType GetParameterSubType(eIFXDSPParamType) const override { return 0; }
    void InformOtherObjectsOfNewFXParameterSetting(UBYTE) override {}
    void SetStoredParameterValue(UBYTE, UWORD) override {}
    void EnableParameterLoadingIfIdle() override
    {
        if (mState == PROGRAM_IDLE)
            mState = PROGRAM_PARAMETER_LOADING;
    }
    void ConditionalIdle() override
    {
        if (mState == PROGRAM_PARAMETER_LOADING)
            mState = PROGRAM_IDLE;
    }
    void ConditionalUnmuteAndIdle() override
    {
        if (mState == PROGRAM_PARAMETER_LOADING)
        {
            mState = PROGRAM_IDLE;
            UnMuteDSPFXReturn();
        }
    }
    eRampState NewOffsetRampState() override
    {
        if (mState == PROGRAM_IDLE)
        {
            mState = PROGRAM_PARAMETER_LOADING;
            mRamp = RAMP_STATE_FIRST;
            return mRamp;
        }
        if (mState != PROGRAM_PARAMETER_LOADING)
            return RAMP_STATE_IMMEDIATE;
        if (mRamp < RAMP_STATE_FOURTH)
            mRamp = eRampState(mRamp + 1);
        else
            return RAMP_STATE_FINISHED;
        return mRamp;
    }
    bool HasDSP() const override { return true; }
    bool WriteX(ULONG address, ULONG value) override
    {
        mCore.WriteULONGXMem(address, value);
        return true;
    }
    bool WriteY(ULONG address, ULONG value) override
    {
        mCore.WriteULONGYMem(address, value);
        return true;
    }
    ULONG ReadX(ULONG) const override { return 3; }
    ULONG ReadY(ULONG) const override { return 0; }
    void MuteDSPFXReturn() override { WriteY(mAddresses.mReturnMute, 0); }
    void UnMuteDSPFXReturn() override { WriteY(mAddresses.mReturnMute, 0x7FFFFF); }
    void RestoreWetDry() override {}
    void SetPEQGain(UBYTE, UWORD) override {}
    void SetPEQFreq(UBYTE, UWORD) override {}
    void SetPEQQ(UBYTE, UWORD) override {}
    void SetPEQType(UBYTE, ULONG) override {}
    UWORD GetGlobalTapMs() const override { return 500; }
    int64_t GetTimeMs() const override { return mNow; }

    int64_t mNow = 0;

private:
    ULONG mProgram;
    eFXProgramState mState = PROGRAM_IDLE;
    eRampState mRamp = RAMP_STATE_FINISHED;
    sFXUnitAddresses mAddresses;
    cDSPM5637x mCore;
    std::map<std::pair<ULONG, ULONG>, UWORD> mValues;
};

// Ticks of a glide that never ends: when one glide is done the time changes again.
void GlideTicks(benchmark::State& state, ULONG program, sIFXCCParameter time, UWORD first, UWORD second)
{
    cBenchFXUnit unit(program);
    std::unique_ptr<cFXFamilyHandler> family = cFXFamilyRegistry::Instance().Create(program, unit);
    bool toSecond = true;
    // Regeneration and width in range, so a tick traces nothing.
    for (ULONG type : {26u, 27u, 217u, 218u})
    {
        unit.Set(type, 0, IFXStepToOffset(5));
    }
    unit.Set(time.mType, time.mSubType, first);
    for (auto _ : state)
    {
        if (unit.GetIFXProgramState() == PROGRAM_IDLE)
        {
            unit.Set(time.mType, time.mSubType, toSecond ? second : first);
            toSecond = !toSecond;
        }
        family->ProcessParameter(time);
        unit.mNow += 20;
        unit.Core().ClearWrites();
    }
}

void BM_TwoTapDelayGlideTick(benchmark::State& state)
{
    GlideTicks(state, IFX_PROG_TWO_TAP_DELAY, {23, 0}, IFXStepToOffset(500), IFXStepToOffset(250));
}
BENCHMARK(BM_TwoTapDelayGlideTick);

void BM_SubTsDelayGlideTick(benchmark::State& state)
{
    // 0x87BE and 0x87C8 lie either side of the full-rate line: every glide changes the divider.
    GlideTicks(state, IFX_PROG_TWO_TAP_DELAY_SUB_TS, {45, 0}, 0x87BE, 0x87C8);
}
BENCHMARK(BM_SubTsDelayGlideTick);

void BM_StereoDelayGlideTick(benchmark::State& state)
{
    GlideTicks(state, IFX_PROG_STEREO_DELAY, {91, 0}, 0x8400, 0x8800);
}
BENCHMARK(BM_StereoDelayGlideTick);

void BM_BeatDelayGlideTick(benchmark::State& state)
{
    GlideTicks(state, IFX_PROG_BEAT_DELAY, {215, 89}, 500, 750);
}
BENCHMARK(BM_BeatDelayGlideTick);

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
BENCHMARK(BM_BaselineTwentyWords);

// A reflection rewrite once its wait is over, as during a program load.
void BM_ReverbReflectionRewrite(benchmark::State& state)
{
    cBenchFXUnit unit(IFX_PROG_HALL);
    std::unique_ptr<cFXFamilyHandler> family = cFXFamilyRegistry::Instance().Create(IFX_PROG_HALL, unit);
    unit.Set(7, 12, IFXStepToOffset(5));
    for (auto _ : state)
    {
        family->ProcessParameter({7, 12});  // starts the wait
        unit.mNow += 200;
        family->ProcessParameter({7, 12});  // rewrites
        unit.Core().ClearWrites();
    }
}
BENCHMARK(BM_ReverbReflectionRewrite);

void BM_GatedVerbWeights(benchmark::State& state)
{
    cBenchFXUnit unit(IFX_PROG_GATED_VERB);
    std::unique_ptr<cFXFamilyHandler> family = cFXFamilyRegistry::Instance().Create(IFX_PROG_GATED_VERB, unit);
    unit.Set(54, 0, IFXStepToOffset(100));
    unit.Set(55, 0, IFXStepToOffset(200));
    unit.Set(56, 0, IFXStepToOffset(200));
    for (auto _ : state)
    {
        family->ProcessParameter({54, 0});
        unit.Core().ClearWrites();
    }
}
BENCHMARK(BM_GatedVerbWeights);
}  // namespace

BENCHMARK_MAIN();
