#pragma once

#include "StageBox/Core/FX/Effects/FXEffectUnit.h"

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class cFXEffectFamily;

// A unit as an effect family sees it, without the engine: parameters are set by the test, the
// program state and ramp steps follow the unit's rules, and every DSP word and filter-band
// change is recorded.
class cFXEffectUnitRecorder : public cFXEffectUnit
{
public:
    struct sWrite
    {
        char mMemory;  // 'X' or 'Y'
        eFXWordBlock mBlock;
        UWORD mOffset;
        ULONG mValue;
    };

    struct sBand
    {
        std::optional<UWORD> mGain;
        std::optional<UWORD> mFrequency;
        std::optional<UBYTE> mType;
    };

    explicit cFXEffectUnitRecorder(UBYTE programType, UBYTE unitIndex = 0);

    // Stores a value and marks it pending, as the unit does when it takes a change up.
    void Set(ULONG type, ULONG subType, UWORD value);
    void SetStep(ULONG type, ULONG subType, int step) { Set(type, subType, UWORD(0x8000 + 16 * step)); }
    bool IsPending(ULONG type, ULONG subType) const { return mPending.count({type, subType}) != 0; }
    bool AnyPending() const { return !mPending.empty(); }

    std::optional<ULONG> Y(eFXWordBlock block, UWORD offset) const;
    std::optional<ULONG> X(eFXWordBlock block, UWORD offset) const;
    const std::vector<sWrite>& Writes() const { return mWrites; }
    void ClearWrites() { mWrites.clear(); }

    // Calls the handler once per 20 ms tick, as the unit does with a change that waits, until
    // the unit is idle again; answers the number of calls.
    int RunChange(cFXEffectFamily& family, ULONG type, ULONG subType);
    void Tick() { mNow += 20; }

    // cFXEffectUnit
    UWORD GetParameterValue(ULONG type, ULONG subType) override;
    void ClearParameterChanged(ULONG type, ULONG subType) override { mPending.erase({type, subType}); }
    UBYTE GetProgType() const override { return mProgramType; }
    UBYTE GetIFXProgramState() const override { return mState; }
    void EnableParameterLoadingIfIdle() override;
    void ConditionalIdle() override;
    void ConditionalUnmuteAndIdle() override;
    UBYTE NewOffsetRampState() override;
    void SetPEQGain(UBYTE band, UWORD gain) override { mBands[band].mGain = gain; }
    void SetPEQFreq(UBYTE band, UWORD frequency) override { mBands[band].mFrequency = frequency; }
    void SetPEQType(UBYTE band, UBYTE type) override { mBands[band].mType = type; }
    UBYTE GetUnitIndex() const override { return mUnitIndex; }
    ULONG GetRegionWord(UBYTE word) const override;
    ULONG GetRegionStart() const override;
    ULONG GetRegionEnd() const override { return GetRegionStart() + 0x20000; }
    ULONG GetR2Address() const override { return (mUnitIndex & 1) ? 0x9B0 : 0x920; }
    void WriteXWord(eFXWordBlock block, UWORD offset, ULONG value) override;
    void WriteYWord(eFXWordBlock block, UWORD offset, ULONG value) override;
    void WriteProgramRunWord(ULONG value) override { mProgramRunWord = value; }
    void MuteDSPFXReturn() override { mMuted = true; }
    void UnMuteDSPFXReturn() override { mMuted = false; }
    void ClearCodeUpdateBit() override { mCodeUpdateBit = false; }
    void SetCodeUpdateBit() override { mCodeUpdateBit = true; }
    int64_t GetMilliseconds() const override { return mNow; }

    UBYTE mState = PROGRAM_IDLE;
    bool mMuted = false;
    bool mCodeUpdateBit = true;
    std::optional<ULONG> mProgramRunWord;
    int64_t mNow = 1000000;
    std::map<UBYTE, sBand> mBands;
    // How often the handler unmuted the return.
    int mUnmutes = 0;

private:
    UBYTE mProgramType;
    UBYTE mUnitIndex;
    UBYTE mRampState = RAMP_FINISHED;
    std::map<std::pair<ULONG, ULONG>, UWORD> mValues;
    std::set<std::pair<ULONG, ULONG>> mPending;
    std::vector<sWrite> mWrites;
};
