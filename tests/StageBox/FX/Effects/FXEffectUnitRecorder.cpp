#include "FXEffectUnitRecorder.h"

cFXEffectUnitRecorder::cFXEffectUnitRecorder(ULONG programType, UBYTE unitIndex)
    : mProgramType(programType), mUnitIndex(unitIndex)
{
    static const ULONG even[7] = {0x2000, 0x4000, 0x4000, 0xC80, 0xD80, 0x1000, 0x1000};
    static const ULONG odd[7] = {0x2000, 0x6000, 0x8000, 0xD00, 0xDC0, 0x1800, 0x8000};
    const bool isOdd = unitIndex & 1;
    mAddresses.mParameterBase = isOdd ? 0x290 : 0x200;
    mAddresses.mRampBlock = isOdd ? 0x890 : 0x800;
    mAddresses.mConfigBlock = isOdd ? 0x270 : 0x240;
    mAddresses.mSecondRampBlock = isOdd ? 0x9B0 : 0x920;
    mAddresses.mReturnMute = isOdd ? 0x605 : 0x604;
    mAddresses.mProgramRunWord = isOdd ? 3 : 2;
    mAddresses.mBandBlock = isOdd ? 0x580 : 0x500;
    for (int i = 0; i < 7; ++i)
    {
        mAddresses.mRegionWords[i] = isOdd ? odd[i] : even[i];
    }
    mAddresses.mExternalRegionStart = 0x40000 * (1 + ULONG(unitIndex % 4));
    mAddresses.mExternalRegionEnd = mAddresses.mExternalRegionStart + 0x20000;
    // Both programs of the core run; the return is open.
    mWrites.push_back({'X', sFXUnitAddresses::kCodeUpdateStatusWord, 3});
    mWrites.push_back({'Y', mAddresses.mReturnMute, 0x7FFFFF});
}

void cFXEffectUnitRecorder::Set(ULONG type, ULONG subType, UWORD value)
{
    mValues[{type, subType}] = value;
    mPending.insert({type, subType});
}

void cFXEffectUnitRecorder::SetEvery(UWORD value)
{
    mValues.clear();
    mUnsetValue = value;
}

UWORD cFXEffectUnitRecorder::GetParameterValue(eIFXDSPParamType type, eIFXDSPParamSubType subType) const
{
    const auto found = mValues.find({type, subType});
    return found == mValues.end() ? mUnsetValue : found->second;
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
        UnMuteDSPFXReturn();
    }
}

eRampState cFXEffectUnitRecorder::NewOffsetRampState()
{
    switch (mState)
    {
    case PROGRAM_IDLE:
        EnableParameterLoadingIfIdle();
        mRampState = RAMP_STATE_FIRST;
        return RAMP_STATE_FIRST;
    case PROGRAM_PARAMETER_LOADING:
        if (mRampState >= RAMP_STATE_FIRST && mRampState < RAMP_STATE_FOURTH)
        {
            return eRampState(++mRampState);
        }
        return mRampState == RAMP_STATE_FOURTH ? RAMP_STATE_FINISHED : RAMP_STATE_IMMEDIATE;
    default:
        return RAMP_STATE_IMMEDIATE;
    }
}

bool cFXEffectUnitRecorder::WriteX(ULONG address, ULONG value)
{
    mWrites.push_back({'X', address, value});
    return true;
}

bool cFXEffectUnitRecorder::WriteY(ULONG address, ULONG value)
{
    mWrites.push_back({'Y', address, value});
    return true;
}

std::optional<ULONG> cFXEffectUnitRecorder::LastY(ULONG address) const
{
    for (auto write = mWrites.rbegin(); write != mWrites.rend(); ++write)
    {
        if (write->mMemory == 'Y' && write->mAddress == address)
        {
            return write->mValue;
        }
    }
    return std::nullopt;
}

std::optional<ULONG> cFXEffectUnitRecorder::LastX(ULONG address) const
{
    for (auto write = mWrites.rbegin(); write != mWrites.rend(); ++write)
    {
        if (write->mMemory == 'X' && write->mAddress == address)
        {
            return write->mValue;
        }
    }
    return std::nullopt;
}

namespace
{
ULONG BlockBase(const sFXUnitAddresses& addresses, eFXWordBlock block)
{
    switch (block)
    {
    case FX_BLOCK_K:
        return addresses.mConfigBlock;
    case FX_BLOCK_P:
        return addresses.mParameterBase;
    case FX_BLOCK_R:
        return addresses.mRampBlock;
    default:
        return addresses.mSecondRampBlock;
    }
}
}  // namespace

std::optional<ULONG> cFXEffectUnitRecorder::Y(eFXWordBlock block, UWORD offset) const
{
    return LastY(BlockBase(mAddresses, block) + offset);
}

std::optional<ULONG> cFXEffectUnitRecorder::X(eFXWordBlock block, UWORD offset) const
{
    return LastX(BlockBase(mAddresses, block) + offset);
}
