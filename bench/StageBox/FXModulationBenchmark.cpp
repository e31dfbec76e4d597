// The costliest single parameter change of the modulation, dimension chorus and dynamic EQ
// programs, from the value taken up to the DSP words queued on the unit's core, beside the reverb
// size change (BM_ReverbReflectionRewrite) of the same run. Filter band changes are recomputed
// and queued as the unit does, so the flanger's shelves and the dynamic EQ's band filter count.

#include "QRVCommon/FXProgramDefine.h"
#include "StageBox/Core/FX/FXFamilyHandler.h"
#include "StageBox/Core/FX/FXPEQBands.h"
#include "StageBox/Core/FX/FXUnitAccess.h"
#include "StageBox/Core/Hardware/DSPM5637x.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
// A running unit: its program's slots with fixed values, stored values by slot, and the words
// and filter bands it queues on a core of its own.
class cBenchModulationUnit : public cFXUnitAccess
{
public:
    explicit cBenchModulationUnit(ULONG program) : mProgram(program)
    {
        mAddresses.mParameterBase = 0x200;
        mAddresses.mRampBlock = 0x800;
        mAddresses.mConfigBlock = 0x240;
        mAddresses.mSecondRampBlock = 0x920;
        mAddresses.mReturnMute = 0x604;
        mAddresses.mProgramRunWord = 2;
        mAddresses.mBandBlock = 0x500;
        for (UBYTE slot = 0; slot < IFX_NUMBER_OF_SLOTS; ++slot)
        {
            mValues[slot] = cFXProgramDefine::GetParameterType(program, slot).mMinimum;
        }
        for (sPEQValues& band : mBands)
        {
            band = {0x8000, 0x8F63, 0x100, 0};
        }
    }

    void Set(UBYTE slot, UWORD value) { mValues[slot] = value; }
    cDSPM5637x& Core() { return mCore; }

    UBYTE GetFXNum() const override { return 0; }
    ULONG GetProgType() const override { return mProgram; }
    eFXProgramState GetIFXProgramState() const override { return PROGRAM_IDLE; }
    const sFXUnitAddresses& GetAddresses() const override { return mAddresses; }
    UWORD GetParameterValue(eIFXDSPParamType type, eIFXDSPParamSubType subType) const override
    {
        const UBYTE slot = cFXProgramDefine::GetParameterIndex(mProgram, type, subType);
        const sIFXParameterSlot definition = cFXProgramDefine::GetIFXParameter(mProgram, slot);
        return definition.mKind == IFX_SLOT_FIXED ? UWORD(definition.mFixedValue) : mValues[slot];
    }
    void ClearParameterChanged(eIFXDSPParamType, eIFXDSPParamSubType) override {}
    eIFXDSPParamSubType GetParameterSubType(eIFXDSPParamType type) const override
    {
        for (UBYTE slot = 0; slot < IFX_NUMBER_OF_SLOTS; ++slot)
        {
            const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(mProgram, slot).mParameter;
            if (parameter.mType == type)
            {
                return parameter.mSubType;
            }
        }
        return 92;
    }
    void InformOtherObjectsOfNewFXParameterSetting(UBYTE) override {}
    void SetStoredParameterValue(UBYTE, UWORD) override {}
    void EnableParameterLoadingIfIdle() override {}
    void ConditionalIdle() override {}
    void ConditionalUnmuteAndIdle() override {}
    eRampState NewOffsetRampState() override { return RAMP_STATE_IMMEDIATE; }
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
    void MuteDSPFXReturn() override {}
    void UnMuteDSPFXReturn() override {}
    void RestoreWetDry() override {}
    void SetPEQGain(UBYTE band, UWORD value) override
    {
        mBands[band % kBands].mGain = value;
        Refresh(band % kBands);
    }
    void SetPEQFreq(UBYTE band, UWORD value) override
    {
        mBands[band % kBands].mFrequency = value;
        Refresh(band % kBands);
    }
    void SetPEQQ(UBYTE band, UWORD value) override
    {
        mBands[band % kBands].mQ = value;
        Refresh(band % kBands);
    }
    void SetPEQType(UBYTE band, ULONG type) override
    {
        mBands[band % kBands].mType = type;
        Refresh(band % kBands);
    }
    UWORD GetGlobalTapMs() const override { return 500; }
    int64_t GetTimeMs() const override { return 0; }

private:
    static constexpr UBYTE kBands = cFXPEQBands::kNumberOfBands;

    void Refresh(UBYTE band)
    {
        sBiquadCoefficients c;
        if (!cFXPEQBands::CalculateFXPEQCoeffs(mBands[band], c))
        {
            return;
        }
        const double words[5] = {c.mMinusA2, c.mMinusA1, c.mB2, c.mB1, c.mB0};
        for (ULONG i = 0; i < 5; ++i)
        {
            mCore.WriteULONGXMem(cFXPEQBands::kMailboxAddress + 1 + i, ULONG(SLONG(words[i] * 8388608.0)));
        }
        mCore.WriteULONGXMem(cFXPEQBands::kMailboxAddress, mAddresses.mSecondRampBlock + 5 * ULONG(band));
    }

    ULONG mProgram;
    sFXUnitAddresses mAddresses;
    cDSPM5637x mCore;
    UWORD mValues[IFX_NUMBER_OF_SLOTS] = {};
    sPEQValues mBands[kBands];
};

// One slot's value alternates between two settings; each iteration takes one change up.
void AlternatingChange(benchmark::State& state, ULONG program, UBYTE slot, UWORD first, UWORD second)
{
    cBenchModulationUnit unit(program);
    std::unique_ptr<cFXFamilyHandler> family = cFXFamilyRegistry::Instance().Create(program, unit);
    const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(program, slot).mParameter;
    bool toSecond = true;
    for (auto _ : state)
    {
        unit.Set(slot, toSecond ? second : first);
        toSecond = !toSecond;
        family->ProcessParameter(parameter);
        benchmark::DoNotOptimize(unit.Core().GetXMemWrites().data());
        unit.Core().ClearWrites();
    }
}

// The flanger's pre-delay: depth, width and pre-delay pointers and both shelving bands.
void BM_FlangerPredelayChange(benchmark::State& state)
{
    AlternatingChange(state, IFX_PROG_FLANGER, 11, IFXStepToOffset(1), IFXStepToOffset(2));
}
BENCHMARK(BM_FlangerPredelayChange);

// The phaser's sweep offset, the only single-precision pull-back of the family.
void BM_PhaserOffsetChange(benchmark::State& state)
{
    AlternatingChange(state, IFX_PROG_PHASER, 15, IFXStepToOffset(3), IFXStepToOffset(200));
}
BENCHMARK(BM_PhaserOffsetChange);

void BM_DimensionChorusModeChange(benchmark::State& state)
{
    AlternatingChange(state, IFX_PROG_DIMENSION_CHORUS, 0, IFXStepToOffset(1), IFXStepToOffset(5));
}
BENCHMARK(BM_DimensionChorusModeChange);

// A dynamic EQ band's frequency: the band's eleven words and its filter's frequency, Q and type.
void BM_DynamicEQBandChange(benchmark::State& state)
{
    AlternatingChange(state, IFX_PROG_DYNAMIC_EQ_4, 4, 0x8F63, 0xA162);
}
BENCHMARK(BM_DynamicEQBandChange);
}  // namespace
