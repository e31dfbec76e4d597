#pragma once

#include "QRVCommon/FXProgramDefine.h"
#include "StageBox/Core/FX/FXPEQBands.h"
#include "StageBox/Core/FX/FXUnitAccess.h"
#include "StageBox/Core/Hardware/DSPM5637x.h"

#include <map>
#include <utility>

// An idle unit around one effect family whose filter bands cost what the unit's bands cost:
// every field change redesigns the band and queues its five coefficients and the mailbox address
// on the unit's core, as the unit does. Values are stored by the benchmark; nothing glides.
class cFXBenchBandUnit : public cFXUnitAccess
{
public:
    explicit cFXBenchBandUnit(ULONG program) : mProgram(program)
    {
        mAddresses.mParameterBase = 0x200;
        mAddresses.mRampBlock = 0x800;
        mAddresses.mConfigBlock = 0x240;
        mAddresses.mSecondRampBlock = 0x920;
        mAddresses.mReturnMute = 0x604;
        mAddresses.mProgramRunWord = 2;
        for (sPEQValues& band : mBands)
            band = {0x8000, 0x8F63, 0x269, 0};
    }

    void Set(ULONG type, ULONG subType, UWORD value) { mValues[{type, subType}] = value; }
    cDSPM5637x& Core() { return mCore; }

    UBYTE GetFXNum() const override { return 0; }
    ULONG GetProgType() const override { return mProgram; }
    eFXProgramState GetIFXProgramState() const override { return PROGRAM_IDLE; }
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
    void SetPEQGain(UBYTE band, UWORD value) override { Refresh(band, &sPEQValues::mGain, value); }
    void SetPEQFreq(UBYTE band, UWORD value) override { Refresh(band, &sPEQValues::mFrequency, value); }
    void SetPEQQ(UBYTE band, UWORD value) override { Refresh(band, &sPEQValues::mQ, value); }
    void SetPEQType(UBYTE band, ULONG type) override
    {
        if (band < cFXPEQBands::kNumberOfBands)
        {
            mBands[band].mType = type;
            Write(band);
        }
    }
    UWORD GetGlobalTapMs() const override { return 500; }
    int64_t GetTimeMs() const override { return 0; }

private:
    void Refresh(UBYTE band, UWORD sPEQValues::*field, UWORD value)
    {
        if (band < cFXPEQBands::kNumberOfBands)
        {
            mBands[band].*field = value;
            Write(band);
        }
    }
    void Write(UBYTE band)
    {
        sBiquadCoefficients c;
        if (!cFXPEQBands::CalculateFXPEQCoeffs(mBands[band], c))
            return;
        const double words[5] = {c.mMinusA2, c.mMinusA1, c.mB2, c.mB1, c.mB0};
        for (ULONG n = 0; n < 5; ++n)
            mCore.WriteULONGXMem(cFXPEQBands::kMailboxAddress + 1 + n, ULONG(SLONG(words[n] * 8388608.0)));
        mCore.WriteULONGXMem(cFXPEQBands::kMailboxAddress, mAddresses.mSecondRampBlock + 5 * band);
    }

    ULONG mProgram;
    sFXUnitAddresses mAddresses;
    cDSPM5637x mCore;
    sPEQValues mBands[cFXPEQBands::kNumberOfBands];
    std::map<std::pair<ULONG, ULONG>, UWORD> mValues;
};
