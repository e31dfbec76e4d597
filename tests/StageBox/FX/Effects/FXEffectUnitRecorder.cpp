#include "FXEffectUnitRecorder.h"

#include "StageBox/Core/FX/Effects/FXEffectFamily.h"

cFXEffectUnitRecorder::cFXEffectUnitRecorder(UBYTE programType, UBYTE unitIndex)
    : mProgramType(programType), mUnitIndex(unitIndex)
{
}

void cFXEffectUnitRecorder::Set(ULONG type, ULONG subType, UWORD value)
{
    mValues[{type, subType}] = value;
    mPending.insert({type, subType});
}

UWORD cFXEffectUnitRecorder::GetParameterValue(ULONG type, ULONG subType)
{
    const auto found = mValues.find({type, subType});
    return found == mValues.end() ? 0x8000 : found->second;
}

void cFXEffectUnitRecorder::EnableParameterLoadingIfIdle()
{
    if (mState == PROGRAM_IDLE)
    {
        mState = PROGRAM_PARAMETER_LOADING;
    }
}

void cFXEffectUnitRecorder::ConditionalIdle()
{
    if (mState == PROGRAM_PARAMETER_LOADING)
    {
        mState = PROGRAM_IDLE;
    }
}

void cFXEffectUnitRecorder::ConditionalUnmuteAndIdle()
{
    if (mState == PROGRAM_PARAMETER_LOADING)
    {
        mState = PROGRAM_IDLE;
        mMuted = false;
        ++mUnmutes;
    }
}

UBYTE cFXEffectUnitRecorder::NewOffsetRampState()
{
    switch (mState)
    {
    case PROGRAM_IDLE:
        EnableParameterLoadingIfIdle();
        mRampState = RAMP_FIRST;
        return RAMP_FIRST;
    case PROGRAM_PARAMETER_LOADING:
        if (mRampState >= RAMP_FIRST && mRampState < RAMP_FOURTH)
        {
            return ++mRampState;
        }
        return mRampState == RAMP_FOURTH ? RAMP_FINISHED : RAMP_IMMEDIATE;
    default:
        return RAMP_IMMEDIATE;
    }
}

ULONG cFXEffectUnitRecorder::GetRegionWord(UBYTE word) const
{
    static const ULONG even[7] = {0x2000, 0x4000, 0x4000, 0xC80, 0xD80, 0x1000, 0x1000};
    static const ULONG odd[7] = {0x2000, 0x6000, 0x8000, 0xD00, 0xDC0, 0x1800, 0x8000};
    return (mUnitIndex & 1) ? odd[word - 1] : even[word - 1];
}

ULONG cFXEffectUnitRecorder::GetRegionStart() const
{
    return 0x40000 + 0x40000 * ULONG(mUnitIndex % 4);
}

void cFXEffectUnitRecorder::WriteXWord(eFXWordBlock block, UWORD offset, ULONG value)
{
    mWrites.push_back({'X', block, offset, value});
}

void cFXEffectUnitRecorder::WriteYWord(eFXWordBlock block, UWORD offset, ULONG value)
{
    mWrites.push_back({'Y', block, offset, value});
}

std::optional<ULONG> cFXEffectUnitRecorder::Y(eFXWordBlock block, UWORD offset) const
{
    for (auto write = mWrites.rbegin(); write != mWrites.rend(); ++write)
    {
        if (write->mMemory == 'Y' && write->mBlock == block && write->mOffset == offset)
        {
            return write->mValue;
        }
    }
    return std::nullopt;
}

std::optional<ULONG> cFXEffectUnitRecorder::X(eFXWordBlock block, UWORD offset) const
{
    for (auto write = mWrites.rbegin(); write != mWrites.rend(); ++write)
    {
        if (write->mMemory == 'X' && write->mBlock == block && write->mOffset == offset)
        {
            return write->mValue;
        }
    }
    return std::nullopt;
}

int cFXEffectUnitRecorder::RunChange(cFXEffectFamily& family, ULONG type, ULONG subType)
{
    int calls = 0;
    do
    {
        family.ProcessParameters(type, subType);
        ++calls;
        Tick();
    } while (mState == PROGRAM_PARAMETER_LOADING && calls < 100);
    return calls;
}
