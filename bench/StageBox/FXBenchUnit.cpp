#include "FXBenchUnit.h"

cFXBenchUnit::cFXBenchUnit(ULONG program, UWORD bandQ) : mProgram(program)
{
    mAddresses.mParameterBase = 0x200;
    mAddresses.mRampBlock = 0x800;
    mAddresses.mConfigBlock = 0x240;
    mAddresses.mSecondRampBlock = 0x920;
    mAddresses.mReturnMute = 0x604;
    mAddresses.mProgramRunWord = 2;
    mAddresses.mBandBlock = 0x500;
    mAddresses.mExternalRegionStart = 0x40000;
    mAddresses.mExternalRegionEnd = 0x60000;
    for (sPEQValues& band : mBands)
    {
        band = {0x8000, 0x8F63, bandQ, 0};
    }
}

UWORD cFXBenchUnit::GetParameterValue(eIFXDSPParamType type, eIFXDSPParamSubType subType) const
{
    const auto found = mValues.find({type, subType});
    return found == mValues.end() ? 0x8000 : found->second;
}

bool cFXBenchUnit::WriteX(ULONG address, ULONG value)
{
    mCore.WriteULONGXMem(address, value);
    return true;
}

bool cFXBenchUnit::WriteY(ULONG address, ULONG value)
{
    mCore.WriteULONGYMem(address, value);
    return true;
}

void cFXBenchUnit::SetPEQType(UBYTE band, ULONG type)
{
    if (band < cFXPEQBands::kNumberOfBands)
    {
        mBands[band].mType = type;
        Write(band);
    }
}

void cFXBenchUnit::Refresh(UBYTE band, UWORD sPEQValues::*field, UWORD value)
{
    if (band < cFXPEQBands::kNumberOfBands)
    {
        mBands[band].*field = value;
        Write(band);
    }
}

void cFXBenchUnit::Write(UBYTE band)
{
    sBiquadCoefficients c;
    if (!cFXPEQBands::CalculateFXPEQCoeffs(mBands[band], c))
    {
        return;
    }
    const double words[5] = {c.mMinusA2, c.mMinusA1, c.mB2, c.mB1, c.mB0};
    for (ULONG n = 0; n < 5; ++n)
    {
        mCore.WriteULONGXMem(cFXPEQBands::kMailboxAddress + 1 + n, ULONG(SLONG(words[n] * 8388608.0)));
    }
    mCore.WriteULONGXMem(cFXPEQBands::kMailboxAddress, mAddresses.mSecondRampBlock + 5 * ULONG(band));
}

void cFXBenchGlideUnit::EnableParameterLoadingIfIdle()
{
    if (mState == PROGRAM_IDLE)
    {
        mState = PROGRAM_PARAMETER_LOADING;
    }
}

void cFXBenchGlideUnit::ConditionalIdle()
{
    if (mState == PROGRAM_PARAMETER_LOADING)
    {
        mState = PROGRAM_IDLE;
    }
}

void cFXBenchGlideUnit::ConditionalUnmuteAndIdle()
{
    if (mState == PROGRAM_PARAMETER_LOADING)
    {
        mState = PROGRAM_IDLE;
        UnMuteDSPFXReturn();
    }
}

eRampState cFXBenchGlideUnit::NewOffsetRampState()
{
    if (mState == PROGRAM_IDLE)
    {
        mState = PROGRAM_PARAMETER_LOADING;
        mRamp = RAMP_STATE_FIRST;
        return mRamp;
    }
    if (mState != PROGRAM_PARAMETER_LOADING)
    {
        return RAMP_STATE_IMMEDIATE;
    }
    if (mRamp >= RAMP_STATE_FOURTH)
    {
        return RAMP_STATE_FINISHED;
    }
    mRamp = eRampState(mRamp + 1);
    return mRamp;
}

cFXBenchProgramUnit::cFXBenchProgramUnit(ULONG program) : cFXBenchUnit(program, 0x100)
{
    for (UBYTE slot = 0; slot < IFX_NUMBER_OF_SLOTS; ++slot)
    {
        mSlotValues[slot] = cFXProgramDefine::GetParameterType(program, slot).mMin;
    }
}

UWORD cFXBenchProgramUnit::GetParameterValue(eIFXDSPParamType type, eIFXDSPParamSubType subType) const
{
    const UBYTE slot = cFXProgramDefine::GetParameterIndex(GetProgType(), type, subType);
    const sIFXCCParameter definition = cFXProgramDefine::GetIFXParameter(GetProgType(), slot);
    return definition.mControlMode == IFX_SLOT_FIXED ? UWORD(definition.mFixedValue) : mSlotValues[slot];
}

eIFXDSPParamSubType cFXBenchProgramUnit::GetParameterSubType(eIFXDSPParamType type) const
{
    for (UBYTE slot = 0; slot < IFX_NUMBER_OF_SLOTS; ++slot)
    {
        const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(GetProgType(), slot);
        if (parameter.mParamType == type)
        {
            return parameter.mSubType;
        }
    }
    return 92;
}
