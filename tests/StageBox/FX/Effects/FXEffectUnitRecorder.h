#pragma once

#include "StageBox/Core/FX/FXUnitAccess.h"

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

// The unity coefficient word.
inline constexpr ULONG kFXUnityWord = 0x7FFFFF;

// A unit as an effect family sees it, without the engine: parameters are set by the test, the
// program state and ramp steps follow the unit's rules, and every DSP word and filter-band
// change is recorded.
class cFXEffectUnitRecorder : public cFXUnitAccess
{
public:
    struct sWrite
    {
        char mMemory;  // 'X' or 'Y'
        ULONG mAddress;
        ULONG mValue;
    };

    struct sBand
    {
        std::optional<UWORD> mGain;
        std::optional<UWORD> mFrequency;
        std::optional<ULONG> mType;
    };

    explicit cFXEffectUnitRecorder(ULONG programType, UBYTE unitIndex = 0);

    // Stores a value and marks it pending, as the unit does when it takes a change up.
    void Set(ULONG type, ULONG subType, UWORD value);
    void SetStep(ULONG type, ULONG subType, int step) { Set(type, subType, IFXStepToOffset(step)); }
    // Every parameter holds the value from now on, none of them pending: a unit filled at once
    // (a parameter never set reads 0x8000, the middle of its range).
    void SetEvery(UWORD value);
    bool IsPending(ULONG type, ULONG subType) const { return mPending.count({type, subType}) != 0; }
    bool AnyPending() const { return !mPending.empty(); }

    // The last word written at a block's offset, none when it was never written.
    std::optional<ULONG> Y(eFXWordBlock block, UWORD offset) const;
    std::optional<ULONG> X(eFXWordBlock block, UWORD offset) const;
    // The last word of a band's block in the band area.
    std::optional<ULONG> M(UBYTE band, UWORD offset) const { return LastY(mAddresses.mBandBlock + 21u * band + offset); }
    std::optional<ULONG> LastY(ULONG address) const;
    std::optional<ULONG> LastX(ULONG address) const;
    const std::vector<sWrite>& Writes() const { return mWrites; }
    void ClearWrites() { mWrites.clear(); }
    bool CodeUpdateBit() const { return (ReadX(sFXUnitAddresses::kCodeUpdateStatusWord) >> (mUnitIndex & 1)) & 1; }
    bool Muted() const { return ReadY(mAddresses.mReturnMute) == 0; }

    // Calls the handler once per 20 ms tick, as the unit does with a change that waits, until
    // the unit is idle again; answers the number of calls.
    template <class tFamily>
    int RunChange(tFamily& family, ULONG type, ULONG subType)
    {
        int calls = 0;
        do
        {
            family.ProcessParameter({type, subType});
            ++calls;
            Tick();
        } while (mState == PROGRAM_PARAMETER_LOADING && calls < 100);
        return calls;
    }
    void Tick() { mNow += 20; }

    // cFXUnitAccess
    UBYTE GetFXNum() const override { return mUnitIndex; }
    ULONG GetProgType() const override { return mProgramType; }
    eFXProgramState GetIFXProgramState() const override { return mState; }
    const sFXUnitAddresses& GetAddresses() const override { return mAddresses; }
    UWORD GetParameterValue(eIFXDSPParamType type, eIFXDSPParamSubType subType) const override;
    void ClearParameterChanged(eIFXDSPParamType type, eIFXDSPParamSubType subType) override
    {
        mPending.erase({type, subType});
    }
    eIFXDSPParamSubType GetParameterSubType(eIFXDSPParamType) const override { return 92; }
    void InformOtherObjectsOfNewFXParameterSetting(UBYTE) override {}
    void SetStoredParameterValue(UBYTE, UWORD) override {}
    void EnableParameterLoadingIfIdle() override;
    void ConditionalIdle() override;
    void ConditionalUnmuteAndIdle() override;
    eRampState NewOffsetRampState() override;
    bool HasDSP() const override { return true; }
    bool WriteX(ULONG address, ULONG value) override;
    bool WriteY(ULONG address, ULONG value) override;
    ULONG ReadX(ULONG address) const override { return LastX(address).value_or(0); }
    ULONG ReadY(ULONG address) const override { return LastY(address).value_or(0); }
    void MuteDSPFXReturn() override { WriteY(mAddresses.mReturnMute, 0); }
    void UnMuteDSPFXReturn() override { WriteY(mAddresses.mReturnMute, 0x7FFFFF); }
    void RestoreWetDry() override {}
    void SetPEQGain(UBYTE band, UWORD value) override { mBands[band].mGain = value; }
    void SetPEQFreq(UBYTE band, UWORD value) override { mBands[band].mFrequency = value; }
    void SetPEQQ(UBYTE band, UWORD value) override { mQ[band] = value; }
    void SetPEQType(UBYTE band, ULONG type) override { mBands[band].mType = type; }
    UWORD GetGlobalTapMs() const override { return 500; }
    int64_t GetTimeMs() const override { return mNow; }

    eFXProgramState mState = PROGRAM_IDLE;
    int64_t mNow = 1000000;
    std::map<UBYTE, sBand> mBands;
    std::map<UBYTE, UWORD> mQ;

private:
    ULONG mProgramType;
    UBYTE mUnitIndex;
    sFXUnitAddresses mAddresses;
    UBYTE mRampState = RAMP_STATE_FINISHED;
    std::map<std::pair<ULONG, ULONG>, UWORD> mValues;
    UWORD mUnsetValue = 0x8000;
    std::set<std::pair<ULONG, ULONG>> mPending;
    std::vector<sWrite> mWrites;
};
