#pragma once

#include "QRVCommon/FXProgramDefine.h"
#include "StageBox/Core/FX/FXPEQBands.h"
#include "StageBox/Core/FX/FXUnitAccess.h"
#include "StageBox/Core/Hardware/DSPM5637x.h"

#include <map>
#include <utility>

// A running unit around one effect family, without the engine: values are stored by the
// benchmark and the unit's words queued on a core of its own. Its filter bands cost what the
// unit's bands cost: every field change redesigns the band and queues its five coefficients and
// the mailbox address, as the unit does. It stays idle and nothing glides.
class cFXBenchUnit : public cFXUnitAccess
{
public:
    explicit cFXBenchUnit(ULONG program, UWORD bandQ = 0x269);

    void Set(ULONG type, ULONG subType, UWORD value) { mValues[{type, subType}] = value; }
    cDSPM5637x& Core() { return mCore; }

    UBYTE GetFXNum() const override { return 0; }
    ULONG GetProgType() const override { return mProgram; }
    eFXProgramState GetIFXProgramState() const override { return PROGRAM_IDLE; }
    const sFXUnitAddresses& GetAddresses() const override { return mAddresses; }
    UWORD GetParameterValue(eIFXDSPParamType type, eIFXDSPParamSubType subType) const override;
    void ClearParameterChanged(eIFXDSPParamType, eIFXDSPParamSubType) override {}
    eIFXDSPParamSubType GetParameterSubType(eIFXDSPParamType) const override { return 0; }
    void InformOtherObjectsOfNewFXParameterSetting(UBYTE) override {}
    void SetStoredParameterValue(UBYTE, UWORD) override {}
    void EnableParameterLoadingIfIdle() override {}
    void ConditionalIdle() override {}
    void ConditionalUnmuteAndIdle() override {}
    eRampState NewOffsetRampState() override { return RAMP_STATE_IMMEDIATE; }
    bool HasDSP() const override { return true; }
    bool WriteX(ULONG address, ULONG value) override;
    bool WriteY(ULONG address, ULONG value) override;
    ULONG ReadX(ULONG) const override { return 3; }
    ULONG ReadY(ULONG) const override { return 0; }
    void MuteDSPFXReturn() override {}
    void UnMuteDSPFXReturn() override {}
    void RestoreWetDry() override {}
    void SetPEQGain(UBYTE band, UWORD value) override { Refresh(band, &sPEQValues::mGain, value); }
    void SetPEQFreq(UBYTE band, UWORD value) override { Refresh(band, &sPEQValues::mFrequency, value); }
    void SetPEQQ(UBYTE band, UWORD value) override { Refresh(band, &sPEQValues::mQ, value); }
    void SetPEQType(UBYTE band, ULONG type) override;
    UWORD GetGlobalTapMs() const override { return 500; }
    int64_t GetTimeMs() const override { return 0; }

protected:
    sFXUnitAddresses mAddresses;

private:
    void Refresh(UBYTE band, UWORD sPEQValues::*field, UWORD value);
    void Write(UBYTE band);

    ULONG mProgram;
    cDSPM5637x mCore;
    sPEQValues mBands[cFXPEQBands::kNumberOfBands];
    std::map<std::pair<ULONG, ULONG>, UWORD> mValues;
};

// A unit whose changes take the unit's program states and ramp steps: a change that glides
// loads over five ticks of the benchmark's clock, a mute waits for its unmute. Filter bands are
// not measured here.
class cFXBenchGlideUnit : public cFXBenchUnit
{
public:
    using cFXBenchUnit::cFXBenchUnit;

    eFXProgramState GetIFXProgramState() const override { return mState; }
    void EnableParameterLoadingIfIdle() override;
    void ConditionalIdle() override;
    void ConditionalUnmuteAndIdle() override;
    eRampState NewOffsetRampState() override;
    void MuteDSPFXReturn() override { WriteY(mAddresses.mReturnMute, 0); }
    void UnMuteDSPFXReturn() override { WriteY(mAddresses.mReturnMute, 0x7FFFFF); }
    void SetPEQGain(UBYTE, UWORD) override {}
    void SetPEQFreq(UBYTE, UWORD) override {}
    void SetPEQQ(UBYTE, UWORD) override {}
    void SetPEQType(UBYTE, ULONG) override {}
    int64_t GetTimeMs() const override { return mNow; }

    int64_t mNow = 0;

private:
    eFXProgramState mState = PROGRAM_IDLE;
    eRampState mRamp = RAMP_STATE_FINISHED;
};

// A unit that answers by its program's table: fixed slots their fixed value, the others the
// value stored by slot (at first the slot's lowest), sub-types as the table lists them.
class cFXBenchProgramUnit : public cFXBenchUnit
{
public:
    explicit cFXBenchProgramUnit(ULONG program);

    void Set(UBYTE slot, UWORD value) { mSlotValues[slot] = value; }

    UWORD GetParameterValue(eIFXDSPParamType type, eIFXDSPParamSubType subType) const override;
    eIFXDSPParamSubType GetParameterSubType(eIFXDSPParamType type) const override;

private:
    UWORD mSlotValues[IFX_NUMBER_OF_SLOTS] = {};
};
