#pragma once

#include "StageBox/Core/AudioObjects/SingleRecordObject.h"
#include "StageBox/Core/Processing/FilterBand.h"

class cCompressorDriver;

// A channel's compressor: its model and the settings of all nine models, kept in the rack's
// storage. The processor has one structure for every model; each model fills its detector,
// gain computer, timing, ducking and gain words in its own way. The side-chain bands arrive
// designed from the intermediate; the unit designs only its flat defaults.
class cCompressor : public cSingleRecordAudioObject
{
public:
    enum eMethod : UWORD {
        M_COMPRESSOR_THRESHOLD = PARAMETER_BASE + 0x00,
        M_COMPRESSOR_KNEE = PARAMETER_BASE + 0x01,
        M_COMPRESSOR_RATIO = PARAMETER_BASE + 0x02,
        M_COMPRESSOR_ATTACK = PARAMETER_BASE + 0x03,
        M_COMPRESSOR_RELEASE = PARAMETER_BASE + 0x04,
        M_COMPRESSOR_MAKEUP_GAIN_RANGE = PARAMETER_BASE + 0x05,
        M_COMPRESSOR_MAKEUP_GAIN = PARAMETER_BASE + 0x06,
        M_COMPRESSOR_ENABLE = PARAMETER_BASE + 0x07,
        M_COMPRESSOR_TYPE = PARAMETER_BASE + 0x08,
        M_COMPRESSOR_ATTACK_STATE = PARAMETER_BASE + 0x09,
        M_COMPRESSOR_RECOVERY_STATE = PARAMETER_BASE + 0x0A,
        M_COMPRESSOR_BURN_STATE = PARAMETER_BASE + 0x0B,
        M_COMPRESSOR_TRANSIENT_STATE = PARAMETER_BASE + 0x0C,
        M_COMPRESSOR_DEPTH = PARAMETER_BASE + 0x0D,
        M_COMPRESSOR_HOLD = PARAMETER_BASE + 0x0E,
        M_COMPRESSOR_BRK_RATIO = PARAMETER_BASE + 0x0F,
        M_COMPRESSOR_BRK_ATTACK = PARAMETER_BASE + 0x10,
        M_COMPRESSOR_BRK_RELEASE = PARAMETER_BASE + 0x11,
        M_COMPRESSOR_BRK_AB_STATE = PARAMETER_BASE + 0x12,
        M_COMPRESSOR_IN_GAIN = PARAMETER_BASE + 0x13,
        M_COMPRESSOR_OUT_GAIN = PARAMETER_BASE + 0x14,
        M_COMPRESSOR_PEDALO_DETECTOR = PARAMETER_BASE + 0x15,
        M_COMPRESSOR_PEDALO_IN_GAIN = PARAMETER_BASE + 0x16,
        M_COMPRESSOR_PEDALO_RELEASE = PARAMETER_BASE + 0x17,
        M_COMPRESSOR_EVENOR_R37 = PARAMETER_BASE + 0x18,
        M_COMPRESSOR_EVENOR_LIMIT = PARAMETER_BASE + 0x19,
        M_COMPRESSOR_EVENOR_PEAK = PARAMETER_BASE + 0x1A,
        M_COMPRESSOR_EVENOR_GAIN = PARAMETER_BASE + 0x1B,
        M_COMPRESSOR_WET_GAIN = PARAMETER_BASE + 0x1C,
        M_COMPRESSOR_UNPROCESSED_GAIN = PARAMETER_BASE + 0x1D,
        M_COMPRESSOR_PARALLEL = PARAMETER_BASE + 0x1E,
        M_COMPRESSOR_SIDE_CHAIN_BYPASS = PARAMETER_BASE + 0x1F,
        M_COMPRESSOR_SIDE_CHAIN_ALL_SET = PARAMETER_BASE + 0x20,
        M_COMPRESSOR_SIDE_CHAIN_BAND_SET = PARAMETER_BASE + 0x21,
        M_COMPRESSOR_SIDE_CHAIN_BAND_PASS = PARAMETER_BASE + 0x22,
        M_COMPRESSOR_SIDE_CHAIN_BAND_PASS_FREQ = PARAMETER_BASE + 0x23,
    };

    static constexpr UWORD kNumberOfParameters = 36;
    static constexpr UBYTE kStatusRecordVersion = 4;
    static constexpr UWORD kStatusRecordLength = 101;
    static constexpr UWORD kVersion1RecordLength = 82;
    static constexpr UWORD kVersion2RecordLength = 96;
    static constexpr UBYTE kNumberOfModels = 9;
    static constexpr UBYTE kNumberOfSideChainBands = 2;
    static constexpr UWORD kBandRecordLength = 29;
    static constexpr UWORD kBandSetLength = 31;
    // Band number and one band record; the last byte of the band set is not read.
    static constexpr UWORD kBandSetReadLength = 30;
    static constexpr UWORD kSideChainSetLength = 62;
    // Both band records and the side-chain bypass; band pass and its frequency are not read.
    static constexpr UWORD kSideChainSetReadLength = 59;
    static constexpr UWORD kMakeupRangeLength = 5;
    static constexpr GAIN kHighestMakeup = 4608;
    static constexpr UWORD kHighestEvenorIndex = 100;
    static constexpr UWORD kDefaultRatio = 20;
    static constexpr UWORD kDefaultBandPassFrequency = 26007;

    using sSideChainBand = sFilterBand;

    // Everything a status record carries, in working form.
    struct sSettings
    {
        UBYTE mModel = 1;
        bool mEnable = false;
        GAIN mWet = 0;
        GAIN mDry = GAIN_OFF;
        bool mParallel = false;
        GAIN mThreshold = 0;
        UWORD mAttack = 0;
        UWORD mRelease = 0;
        UWORD mRatio = 0;
        GAIN mMakeup = 0;
        bool mKnee = false;
        UBYTE mAttackState = 0;
        UBYTE mRecoveryState = 0;
        UBYTE mBurnState = 0;
        UBYTE mTransientState = 0;
        GAIN mDepth = 0;
        UWORD mHold = 0;
        UBYTE mBriskAmpRatioState = 0;
        UWORD mBriskAmpAttack = 0;
        UWORD mBriskAmpRelease = 0;
        UBYTE mABState = 0;
        GAIN mInGain = 0;
        GAIN mOutGain = 0;
        bool mPedaloDetector = false;
        GAIN mPedaloInGain = 0;
        UWORD mPedaloRelease = 0;
        UWORD mEvenorR37 = 0;
        UBYTE mEvenorLimit = 0;
        UWORD mEvenorPeak = 0;
        UWORD mEvenorGain = 0;
        sSideChainBand mBands[kNumberOfSideChainBands];
        UBYTE mSideChainBypass = 1;
    };

    cCompressor(const char* name, cCompressorDriver& driver, cNonVolatileStorageManager& storage, bool loadDefaults);
    ~cCompressor() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void Reset();
    void LoadDefaults();
    void LoadDefaultsByCurrentType();
    void LoadSideChainDefaults();
    void UpdateComp();
    void UpdateFrontEnd();

    // The lowest makeup a model allows; the highest is always kHighestMakeup.
    static GAIN LowestMakeupGain(UBYTE model);
    // The makeup a model holds for a wanted makeup.
    static GAIN ClampMakeupGain(UBYTE model, int makeup);
    static sSideChainBand ReadBandRecord(const cKVNetMessage& message, int offset)
    {
        return sFilterBand::Read(message, offset);
    }
    static void WriteBandRecord(cKVNetMessage& message, int offset, const sSideChainBand& band)
    {
        band.Write(message, offset);
    }

    // The time conversions of the detector; a fixed time is used at a time code's precision.
    static ULONG ConvertTimeToExpCoeff(UWORD time);
    static ULONG ConvertTimeToLinReleaseCoeff(UWORD time);
    static ULONG ConvertHoldTimeToCoeff(UWORD time);
    static UWORD FixedTime(double seconds);

    UBYTE GetCompressType() const { return UBYTE(mModel.Get()); }
    GAIN GetThreshold() const { return mThreshold.Get(); }
    UWORD GetRatio() const { return mRatio.Get(); }
    UWORD GetAttack() const { return mAttack.Get(); }
    UWORD GetRelease() const { return mRelease.Get(); }
    GAIN GetMakeupGain() const { return mMakeup.Get(); }
    bool GetKnee() const { return mKnee.Get() != 0; }
    bool GetEnable() const { return mEnable.Get() != 0; }
    GAIN GetDepth() const { return mDepth.Get(); }
    UWORD GetHold() const { return mHold.Get(); }
    UBYTE GetSideChainBypass() const { return mSideChainBypass.Get(); }
    UWORD GetEvenorR37() const { return mEvenorR37.Get(); }
    UBYTE GetEvenorLimit() const { return mEvenorLimit.Get(); }
    UWORD GetEvenorPeak() const { return mEvenorPeak.Get(); }
    UWORD GetEvenorGain() const { return mEvenorGain.Get(); }
    sSideChainBand GetSideChainBand(UBYTE band) const;
    sSettings GetSettings() const;
    ULONG GetLastAttackCoefficient() const { return mLastAttackCoefficient; }
    ULONG GetLastReleaseCoefficient() const { return mLastReleaseCoefficient; }
    ULONG GetLastDuckHoldSamples() const { return mLastDuckHoldSamples; }

protected:
    void SetStatus(const cKVNetMessage& message) override;
    void GetStatus(const cKVNetMessage& request) override;
    void LoadDefaultsOnRequest() override { LoadDefaultsByCurrentType(); }

private:
    // Messages.
    bool TakesModelMessage(UWORD method) const;
    void SetParameter(cKVNetMessage& message);
    void SetKnee(cKVNetMessage& message);
    void SetRelease(UWORD release);
    void SetThreshold(UWORD value);
    void SetRatio(UWORD value);
    void SetAttack(UWORD value);
    void SetEnable(UBYTE value);
    void SetWetGain(UWORD value);
    void SetDryGain(UWORD value);
    void SetParallel(UBYTE value);
    void SetAttackState(UBYTE value);
    void SetRecoveryState(UBYTE value);
    void SetBurnState(UBYTE value);
    void SetTransientState(UBYTE value);
    void SetDepth(UWORD value);
    void SetHold(UWORD value);
    void SetBriskAmpRatioState(UBYTE value);
    void SetBriskAmpABState(UBYTE value);
    void SetBriskAmpAttack(UWORD value);
    void SetBriskAmpRelease(UWORD value);
    void SetInGain(UWORD value);
    void SetOutGain(UWORD value);
    void SetPedaloDetector(UBYTE value);
    void SetPedaloInGain(UWORD value);
    void SetPedaloRelease(UWORD value);
    void SetEvenorR37(UWORD value);
    void SetEvenorLimit(UBYTE value);
    void SetEvenorPeak(UWORD value);
    void SetEvenorGain(UWORD value);
    void SetMakeupGain(cKVNetMessage& message);
    void SetCompressType(cKVNetMessage& message);
    void SetSideChainBypassed(cKVNetMessage& message);
    void SetAllSideChainBands(cKVNetMessage& message);
    void SetSideChainBand(cKVNetMessage& message);
    void SetSideChainBandPass(cKVNetMessage& message);
    void SetSideChainBandPassFreq(cKVNetMessage& message);
    void StoreSideChainBypass(UBYTE bypass);
    void WriteBandToDriver(UBYTE band);
    void StoreSettings(const sSettings& settings);
    void ApplyRecord(sSettings settings);
    void FillMakeupRange(UBYTE model);
    void UpdateNewObjectSideChainSet();
    void InformMakeupRange();
    void InformGain(UWORD method, GAIN gain);
    void InformModelValues();
    void InformModelSettings();
    void InformSideChain();

    // The models' programming of the processor.
    bool ModelInRange() const;
    void SetAutoAttackReleaseHoldAndDelay();
    void SetReleaseTimeCoeffByType();
    void SendAttackState();
    void SendRecoveryState();
    void SendBriskAmpRatioSettingsAndAttackRelease();
    void SendBriskAmpAttack();
    void SendBriskAmpRelease();
    void ProcessEvenorPeak();
    void SendRatio();
    void SendThreshold();
    void SendMakeupGain();
    void SendInGain();
    void SetWetDry();
    void SendPedaloThreshold();
    void SendExpAttack(UWORD time);
    void SendDuckHoldAndDepth();
    void SendDetectorDecayAndHold(ULONG a, ULONG b);

    cCompressorDriver& mDriver;
    cStoredSentinels mSentinels;
    tStoredValue<UBYTE> mEnable;
    tStoredValue<GAIN> mThreshold;
    tStoredValue<UWORD> mRelease;
    tStoredValue<UWORD> mAttack;
    tStoredValue<UWORD> mRatio;
    tStoredValue<GAIN> mMakeup;
    tStoredValue<UBYTE> mKnee;
    tStoredValue<ULONG> mModel;
    tStoredValue<GAIN> mWet;
    tStoredValue<GAIN> mDry;
    tStoredValue<UBYTE> mParallel;
    tStoredValue<UBYTE> mAttackState;
    tStoredValue<UBYTE> mRecoveryState;
    tStoredValue<UBYTE> mBurnState;
    tStoredValue<UBYTE> mTransientState;
    tStoredValue<GAIN> mDepth;
    tStoredValue<UWORD> mHold;
    tStoredValue<UBYTE> mBriskAmpRatioState;
    tStoredValue<UWORD> mBriskAmpAttack;
    tStoredValue<UWORD> mBriskAmpRelease;
    tStoredValue<UBYTE> mABState;
    tStoredValue<GAIN> mInGain;
    tStoredValue<GAIN> mOutGain;
    tStoredValue<UBYTE> mPedaloDetector;
    tStoredValue<GAIN> mPedaloInGain;
    tStoredValue<UWORD> mPedaloRelease;
    tStoredValue<UWORD> mEvenorR37;
    tStoredValue<UBYTE> mEvenorLimit;
    tStoredValue<UWORD> mEvenorPeak;
    tStoredValue<UWORD> mEvenorGain;
    sStoredFilterBand mBands[kNumberOfSideChainBands];
    tStoredValue<UBYTE> mSideChainBypass;
    tStoredValue<UBYTE> mBandPass;
    tStoredValue<UWORD> mBandPassFrequency;

    ULONG mLastAttackCoefficient = 0;
    ULONG mLastReleaseCoefficient = 0;
    ULONG mLastDuckHoldSamples = 0;
};
