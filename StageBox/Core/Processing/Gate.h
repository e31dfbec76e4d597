#pragma once

#include "StageBox/Core/AudioObjects/SingleRecordObject.h"
#include "StageBox/Core/Processing/StoredValue.h"

class cGateDriver;

enum eGateType : UBYTE {
    GT_GATE = 0,
    GT_DUCKER = 1,
};

// An input's gate, working as a gate or a ducker on the channel's side-chain signal. Times are
// kept with the coefficients they give, so a restart applies them without recomputation.
class cGate : public cSingleRecordAudioObject
{
public:
    static constexpr UWORD kNumberOfParameters = 7;
    static constexpr UWORD kTypeMethod = PARAMETER_BASE + 0;
    static constexpr UWORD kThresholdMethod = PARAMETER_BASE + 1;
    static constexpr UWORD kAttackMethod = PARAMETER_BASE + 2;
    static constexpr UWORD kHoldMethod = PARAMETER_BASE + 3;
    static constexpr UWORD kDepthMethod = PARAMETER_BASE + 4;
    static constexpr UWORD kReleaseMethod = PARAMETER_BASE + 5;
    static constexpr UWORD kInMethod = PARAMETER_BASE + 6;
    static constexpr UBYTE kStatusRecordVersion = 2;
    static constexpr UWORD kStatusRecordLength = 25;
    static constexpr UWORD kVersion1RecordLength = 24;

    cGate(const char* name, cGateDriver& driver, cNonVolatileStorageManager& storage);
    ~cGate() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void Reset();
    void LoadDefaults();
    void LoadDefaultsByCurrentType();
    void UpdateGate();

    static ULONG ConvertTimeToCoeff(UWORD time);
    static ULONG ConvertHoldTimeToCoeff(UWORD time);

    UBYTE GetType() const { return UBYTE(mType.Get()); }
    GAIN GetThreshold() const { return mThreshold.Get(); }
    GAIN GetDepth() const { return mDepth.Get(); }
    UWORD GetAttack() const { return mAttack.Get(); }
    UWORD GetHold() const { return mHold.Get(); }
    UWORD GetRelease() const { return mRelease.Get(); }
    bool GetIn() const { return mIn.Get() != 0; }

protected:
    void SetStatus(const cKVNetMessage& message) override;
    void GetStatus(const cKVNetMessage& request) override;
    void LoadDefaultsOnRequest() override { LoadDefaultsByCurrentType(); }

private:
    // The parameter setters: each stores its value (and coefficient) and writes the driver; the
    // caller sets the changed flag and informs.
    void SetType(UBYTE type);
    void SetThreshold(UWORD code);
    void SetAttack(UWORD time);
    void SetHold(UWORD time);
    void SetDepth(UWORD code);
    void SetRelease(UWORD time);
    void SetEnable(UBYTE in);
    void LoadColumn(UBYTE type);
    void InformAll();
    void InformGain(UWORD method, GAIN gain);

    cGateDriver& mDriver;
    cStoredSentinels mSentinels;
    tStoredValue<ULONG> mType;
    tStoredValue<GAIN> mThreshold;
    tStoredValue<GAIN> mDepth;
    tStoredValue<UWORD> mHold;
    tStoredValue<ULONG> mHoldSamples;
    tStoredValue<UWORD> mRelease;
    tStoredValue<ULONG> mReleaseCoefficient;
    tStoredValue<UWORD> mAttack;
    tStoredValue<ULONG> mAttackCoefficient;
    tStoredValue<UWORD> mIn;
};
