#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/BiquadFunctions.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/DynamicsProgramDefines.h"
#include "StageBox/Core/AudioObjects/StoreProtocolUnit.h"
#include "StageBox/Core/Hardware/FPGADynProc.h"
#include "StageBox/Core/Processing/StoredValue.h"

class cChannelMapper;

// The unit's name, made before the net object registers under it.
struct sDynamicsUnitName
{
    explicit sDynamicsUnitName(UBYTE index);
    char mText[24];
};

// The side chain of a unit: per band whether its detector hears its own signal (self) or the
// external side chain, and whether it hears the whole side chain (wide) or only its band.
struct sDynamicsSideChain
{
    bool mMBCSelf[NUMBER_OF_PELMO_BANDS] = {true, true, true, true};
    bool mDynEQSelf[NUMBER_OF_PELMO_BANDS] = {true, true, true, true};
    bool mMBCWide[NUMBER_OF_PELMO_BANDS] = {};
    bool mDynEQWide[NUMBER_OF_PELMO_BANDS] = {};
    sChannelStripKey mSource;

    bool operator==(const sDynamicsSideChain& other) const;
    bool operator!=(const sDynamicsSideChain& other) const { return !(*this == other); }
};

// One insertable dynamics unit of the pool: a multiband compressor of four (or three) bands and
// a four-band dynamic EQ on the same signal, with trim, bypass and an external side chain. Unit
// and driver in one: it keeps its points in storage, answers the store protocol and writes the
// FPGA words itself, on the action tick, each group once however many of its points changed.
// Units 2k and 2k + 1 form a pair; a stereo pair's first unit (LHS) drives the second (RHS),
// which then ignores its own messages.
class cDynamicsUnit : private sDynamicsUnitName, public tStoreProtocolUnit<cNetObject>
{
public:
    static constexpr UWORD kNumberOfParameters = 126;
    static constexpr UWORD kStatusMethod = 0x1000;
    static constexpr UWORD kTypeMethod = 0x1001;
    static constexpr UWORD kSideChainMethod = 0x1002;
    static constexpr UWORD kResetMethod = 0x1004;
    static constexpr UWORD kSetStatusNoticeMethod = 0x1005;
    static constexpr UWORD kPointValueBaseMethod = 0x1006;
    static constexpr UWORD kPointRangeBaseMethod = 0x1042;
    static constexpr UWORD kLastParameterMethod = 0x107D;
    static constexpr UBYTE kStatusRecordVersion = 1;
    static constexpr UWORD kStatusRecordLength = 140;
    static constexpr UWORD kSideChainRecordLength = 18;
    static constexpr UWORD kStartSentinel = 9095;
    static constexpr UWORD kEndSentinel = 29477;
    static constexpr ULONG kUnity = 0x10000000;

    // Words of the unit's block outside the compressor and dynamic EQ words 0 to 103.
    static constexpr UWORD kAllBandsOutWord = 164;
    static constexpr UWORD kTrimWord = 185;
    static constexpr UWORD kDryWord = 186;
    static constexpr UWORD kWetWord = 187;
    static constexpr UWORD kStereoWord = 188;
    static constexpr UWORD kMBCSelfWord = 189;
    static constexpr UWORD kDynEQSelfWord = 193;
    // Sections: crossovers 0 to 11, dynamic EQ bands 12 to 15, compressor side-chain band
    // filters 16 to 21, dynamic EQ side-chain filters 22 to 25.
    static constexpr UBYTE kDynEQBandSection = 12;
    static constexpr UBYTE kMBCSideChainSection = 16;
    static constexpr UBYTE kDynEQSideChainSection = 22;

    // Ticks after which a deferred crossover write, and the end of a temporary bypass or
    // low-band mute, happen.
    static constexpr UBYTE kCrossoverWriteTicks = 8;
    static constexpr UBYTE kTemporaryStateTicks = 18;

    // index 0 to 63; the channel mapper may be null (nothing is then patched).
    cDynamicsUnit(UBYTE index, cFPGADynProc& fpga, cChannelMapper* channelMapper, cNonVolatileStorageManager& storage);
    ~cDynamicsUnit() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;

    // Pairing, by the manager.
    void SetPairedUnit(cDynamicsUnit* unit);
    void SetStereoMode(bool stereo);
    void RefreshSideChainSource();
    void PushAllUnitSettings();

    void LoadDefaults();
    void LoadDefaultsByCurrentType();
    void SetTessaType(eDynamicsType type);
    void SetTempBypass(bool on);

    UBYTE GetIndex() const { return mIndex; }
    bool IsLHS() const { return mLHS; }
    bool IsStereo() const { return mStereo; }
    bool IsRHSFollower() const { return mRHSFollower; }
    bool IsCopyingToRHS() const { return mCopyToRHS; }
    eDynamicsType GetType() const { return eDynamicsType(mType.Get()); }
    UWORD GetPointValue(UBYTE point) const;
    sDynamicsSideChain GetSideChain() const;
    const sPelmoParamAddressList& GetAddressList() const { return mAddresses; }
    // The coefficient address of word 0 to 103 or of one of the words past the sections; a word
    // without an address traces and gives 0xFFFF.
    UWORD GetWordAddress(UWORD word) const;

protected:
    void SetStatus(const cKVNetMessage& message) override;
    void GetStatus(const cKVNetMessage& request) override;
    void LoadDefaultsOnRequest() override;

private:
    // Every call that may leave a write pending for the ticks holds one, so the unit wakes for
    // them on every way out of the call.
    struct sWakeIfPending
    {
        cDynamicsUnit& mUnit;
        ~sWakeIfPending() { mUnit.WakeIfPending(); }
    };
    bool HasPendingWork() const;
    void WakeIfPending();
    // Storage and values.
    void StorePoint(UBYTE point, UWORD value) { mPoints[point].Set(value); }
    void SetAllPending();
    bool IsThreeBand() const { return mType.Get() == DYNAMICS_TYPE_MBC_3_BAND; }
    bool IsPointOn(UBYTE point) const { return cDynamicsProgramDefines::IsSwitchOn(GetPointValue(point)); }
    int GetPointSelector(UBYTE point) const { return cDynamicsProgramDefines::GetSelector(GetPointValue(point)); }
    double GetPointFrequency(UBYTE point) const;
    void StoreSideChain(const sDynamicsSideChain& sideChain);

    // Messages and records.
    void HandlePointMessage(cKVNetMessage& message, UBYTE point);
    void HandleSideChainMessage(cKVNetMessage& message);
    void ApplyStatus(const cKVNetMessage& record, UWORD senderConnectionId, UWORD senderHandle);
    void CreateStatusMessage(cKVNetMessage& message) const;
    void WriteSideChainRecord(cKVNetMessage& message, UWORD offset) const;
    void InformOtherObjectsOfNewParameterSetting(UBYTE point);
    void UpdateFrontEnd();
    void WarnUIOfSetStatus();
    // Informs mMessage, as prepared, under the method to every link but the sender.
    void InformExcept(UWORD method, UWORD senderConnectionId, UWORD senderHandle);

    // Range rules: the point clamped to its type, then band 3 of a three-band unit kept off and
    // the crossovers kept apart. Neighbours that move are stored, marked and, when asked,
    // announced; true when the point itself moved.
    bool ForceParameterIntoRange(UBYTE point, bool announce = true);
    void MoveNeighbour(UBYTE point, double frequency, bool announce);
    void KeepCrossoversApart(UBYTE point, bool announce);

    // Writing.
    void FlushParamToDriver(UBYTE point);
    void ClearPending(UBYTE first, UBYTE last);
    void WriteWord(UWORD word, ULONG value);
    void WriteSection(UBYTE section, const sBiquadCoefficients& coefficients);
    void SetPelmoTrim();
    void SetPelmoBypass();
    void SendBypassCoeffs();

    // Pair copies.
    void SetRHSTypeFromLHS(eDynamicsType type);
    void SetRHSValueFromLHS(UBYTE point, UWORD value);
    void SetRHSSideChainSourceFromLHS(const sDynamicsSideChain& sideChain);

    // The threshold word of both halves from a half-dB value: the natural log of the
    // threshold's linear level, less 7690/256 dB, divided by 16.
    static ULONG ThresholdWord(UWORD value);

    // Multiband compressor.
    void MultiBCompSetThreshold(UBYTE point);
    void MultiBCompSetRatio(UBYTE point);
    void MultiBCompSetGainAndBandIn();
    void MultiBCompSetSoftKnee();
    void MultiBCompSetAttackReleaseType(UBYTE band);
    void MultiBCompSetFrequencyAndSlope();
    void WriteBiquadCoeffs();
    void RefreshMBCSideChainFilters();
    void RefreshMBC4SideChainFilters();
    void RefreshMBC3SideChainFilters();
    sBiquadCoefficients MBCSideChainSection(UBYTE band, bool highPass, UBYTE point) const;
    void CalculateMBCMakupGainCoeff(bool bandIn, UWORD gain, ULONG& gainWord, ULONG& outWord) const;
    void SetTempMBCompBand1And2Bypass(bool on);
    void WriteLowBandGains(ULONG gain0, ULONG out0, ULONG gain1, ULONG out1);

    // Dynamic EQ.
    void DynEQSetCutBoostAndEQ(UBYTE band);
    void DynEQSetThreshold(UBYTE point);
    void DynEQSetEQIn();
    void RefreshDynEQSideChainFilter(UBYTE band);
    sBiquadCoefficients DynEQBandShape(UBYTE band) const;

    UBYTE mIndex;
    cFPGADynProc& mFPGA;
    cChannelMapper* mChannelMapper;
    sPelmoParamAddressList mAddresses;

    cStoredSentinels mSentinels;
    tStoredValue<UBYTE> mVersion;
    tStoredValue<ULONG> mType;
    tStoredValue<UBYTE> mMBCSelf[NUMBER_OF_PELMO_BANDS];
    tStoredValue<UBYTE> mDynEQSelf[NUMBER_OF_PELMO_BANDS];
    tStoredValue<UBYTE> mMBCWide[NUMBER_OF_PELMO_BANDS];
    tStoredValue<UBYTE> mDynEQWide[NUMBER_OF_PELMO_BANDS];
    tStoredValue<ULONG> mSideChainStripType;
    tStoredValue<UBYTE> mSideChainNumber;
    tStoredValue<UWORD> mPoints[NUMBER_OF_PELMO_PARAM_POINTS];

    bool mLHS;
    cDynamicsUnit* mPaired = nullptr;
    bool mStereo = false;
    bool mRHSFollower = false;
    bool mCopyToRHS = false;

    bool mTypePending = false;
    bool mPointPending[NUMBER_OF_PELMO_PARAM_POINTS] = {};
    bool mAllBandsOut = false;
    bool mFirstSlopeChange = true;
    bool mCrossoverWritePending = false;
    UBYTE mCrossoverCounter = 0;
    bool mTempBypass = false;
    UBYTE mTempBypassCounter = 0;
    bool mLowBandMute = false;
    UBYTE mLowBandMuteCounter = 0;
};
