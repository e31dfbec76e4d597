#pragma once

#include "KVNet/Core/NetObject.h"
#include "StageBox/Core/FX/FXPEQBands.h"
#include "StageBox/Core/FX/FXUnitAccess.h"

class cDSPM5637x;
class cFXGlobalTapTempo;
class cFXManagerDriver;
class cMonitorManager;
class cNonVolatileStorageManager;

// One FX unit, "FX Manager %02d": what the unit is set to (program, name, 48 values, wet/dry)
// in storage, the load of a new program in a muted, guarded code update, and every changed
// value turned into DSP words by the handler of the program's family on the unit's next idle
// tick. Every value is held to its slot's range where it is received. Created and owned by its
// driver; syscall thread only.
class cFXManagerNetObject : public cNetObject, public cFXUnitAccess
{
public:
    static constexpr UWORD kNumberOfParameters = 104;
    static constexpr UWORD kStatusRecordLength = 124;
    static constexpr UBYTE kMaximumNameLength = 18;
    static constexpr UBYTE kNumberOfWetDryPositions = 45;
    static constexpr UBYTE kNoProgram = IFX_NUMBER_OF_PROG_TYPES;
    static constexpr int64_t kMutingWaitMs = 120;
    static constexpr int64_t kCodeUpdateWaitMs = 80;

    // Parameter methods.
    static constexpr UWORD kProgramTypeMethod = 0x1000;
    static constexpr UWORD kProgramNameMethod = 0x1001;
    static constexpr UWORD kFirstValueMethod = 0x1002;
    static constexpr UWORD kFirstRangeMethod = 0x1032;
    static constexpr UWORD kWetDryPositionMethod = 0x1062;
    static constexpr UWORD kWetGainMethod = 0x1063;
    static constexpr UWORD kDryGainMethod = 0x1064;
    static constexpr UWORD kFirstListenMethod = 0x1065;
    static constexpr UWORD kStatusRecordMethod = 0x1067;

    cFXManagerNetObject(const char* name, cFXManagerDriver* driver, cDSPM5637x* dsp, UBYTE fxNum,
                        cFXGlobalTapTempo* tapTempo, cNonVolatileStorageManager& storage,
                        cMonitorManager* monitorManager);
    ~cFXManagerNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetRecallFilter(bool safe) { mRecallFilter = safe; }
    bool GetRecallFilter() const { return mRecallFilter; }

    // --- what the unit is set to ---
    ULONG GetStoredProgramType() const;
    UWORD GetStoredValue(UBYTE slot) const;
    const char* GetStoredName() const { return mName; }
    UWORD GetWetDryPosition() const;
    GAIN GetWetGain() const;
    GAIN GetDryGain() const;
    UBYTE GetStoredVersion() const { return *mVersion; }
    ULONG GetActiveProgramType() const { return mActiveProgramTypeIndex; }
    UBYTE GetCodeLoadState() const { return mCodeLoadState; }
    const cFXPEQBands& GetBands() const { return mBands; }

    // The dB gain of a wet/dry position; a position beyond the table reads as fully wet.
    static GAIN WetDryLawGain(UBYTE position);

    // --- code-update access shared by all sixteen units ---
    // Sets up the partner tables shared by all units; the first unit constructed does it.
    static void CalculateScrubbingAccessLogic();
    static bool RequestScrubbingAccess(UBYTE unit);
    static void ReleaseScrubbingAccess(UBYTE unit);
    static bool HasScrubbingAccess(UBYTE unit);

    // --- the family handlers (the end of FXManager.cpp and the FXManagerDriver family
    // files): each takes up one parameter of its family's programs through the driver's family
    // operations ---
    // The handler of the program's family; a program without one is traced.
    void ProcessFamilyParameters(ULONG program, sIFXCCParameter parameter);
    // The family constants of a DSP configuration, at program load; one without is traced.
    void WriteFamilyConstants(ULONG config);
    static bool HasFamilyHandler(ULONG program);
    // The empty slot, the bypass, the test rack and the memory tests: constants only.
    static bool IsProgramWithoutParameters(ULONG program);

    void ProcessBBDelayParameters(sIFXCCParameter parameter);
    void ProcessDeesserParameters(sIFXCCParameter parameter);
    void ProcessDimensionParameters(sIFXCCParameter parameter);
    void ProcessDynamicEQ4Parameters(sIFXCCParameter parameter);
    void ProcessEchoParameters(sIFXCCParameter parameter);
    void ProcessSpkrMatrixParameters(sIFXCCParameter parameter);
    void ProcessGatedVerbParameters(sIFXCCParameter parameter);
    void ProcessMultiBCompFourParameters(sIFXCCParameter parameter);
    void ProcessMultiBCompThreeParameters(sIFXCCParameter parameter);
    void ProcessStdDelayParameters(sIFXCCParameter parameter);
    void ProcessStdDelaySubTsParameters(sIFXCCParameter parameter);
    void ProcessStdModParameters(sIFXCCParameter parameter);
    void ProcessSubHarmonicSynthParameters(sIFXCCParameter parameter);
    void ProcessPitchShiftParameters(sIFXCCParameter parameter);
    void ProcessRevParameters(sIFXCCParameter parameter);
    void ProcessRotarySpeakerParameters(sIFXCCParameter parameter);
    void ProcessStereoDelayParameters(sIFXCCParameter parameter);
    void ProcessStereoBeatDelayParameters(sIFXCCParameter parameter);
    void ProcessTapeDelayParameters(sIFXCCParameter parameter);
    void ProcessTransientDesignerParameters(sIFXCCParameter parameter);

    // --- cFXUnitAccess ---
    UBYTE GetFXNum() const override { return mFXNum; }
    ULONG GetProgType() const override { return mActiveProgramTypeIndex; }
    eFXProgramState GetIFXProgramState() const override { return mProgramState; }
    const sFXUnitAddresses& GetAddresses() const override;
    UWORD GetParameterValue(eIFXDSPParamType type, eIFXDSPParamSubType subType) const override;
    void ClearParameterChanged(eIFXDSPParamType type, eIFXDSPParamSubType subType) override;
    eIFXDSPParamSubType GetParameterSubType(eIFXDSPParamType type) const override;
    void InformOtherObjectsOfNewFXParameterSetting(UBYTE slot) override;
    void SetStoredParameterValue(UBYTE slot, UWORD value) override;
    void EnableParameterLoadingIfIdle() override;
    void ConditionalIdle() override;
    void ConditionalUnmuteAndIdle() override;
    eRampState NewOffsetRampState() override;
    bool HasDSP() const override { return mDSP != nullptr; }
    bool WriteX(ULONG address, ULONG value) override;
    bool WriteY(ULONG address, ULONG value) override;
    ULONG ReadX(ULONG address) const override;
    ULONG ReadY(ULONG address) const override;
    void MuteDSPFXReturn() override;
    void UnMuteDSPFXReturn() override;
    void RestoreWetDry() override;
    void SetPEQGain(UBYTE band, UWORD value) override { mBands.SetPEQGain(band, value); }
    void SetPEQFreq(UBYTE band, UWORD value) override { mBands.SetPEQFreq(band, value); }
    void SetPEQQ(UBYTE band, UWORD value) override { mBands.SetPEQQ(band, value); }
    void SetPEQType(UBYTE band, ULONG type) override { mBands.SetPEQType(band, type); }
    UWORD GetGlobalTapMs() const override;
    int64_t GetTimeMs() const override;

private:
    struct sListenSlot
    {
        ULONG mPoint = 0;
        UBYTE mFXUnit = 0;
    };

    void AllocateStorage(cNonVolatileStorageManager& storage);
    void LoadDefaults();
    void LimitStoredValues();

    // Messages.
    void SetStatus(const cKVNetMessage& message, UWORD connectionId, UWORD handle);
    void WriteStatusRecord(cKVNetMessage& message) const;
    void ReplyStatus(const cKVNetMessage& request);
    void SetProgramName(const cKVNetMessage& message, int offset);
    void ReceiveParameterValue(cKVNetMessage& message, UBYTE slot);
    void InformRange(UBYTE slot, UWORD connectionId, UWORD handle);
    void InformUWORD(UWORD method, UWORD value, UWORD connectionId, UWORD handle);
    void InformName(UWORD connectionId, UWORD handle);
    void InformStatusRecord(UWORD connectionId, UWORD handle, const cKVNetMessage* received);
    void MarkChanged() { mChangedSinceTracking = true; }

    // Range forcing; true when the stored value changed.
    bool ForceParameterIntoRange(UBYTE slot);
    bool ForceGatedVerbTimes(UBYTE slot, eIFXDSPParamType type);
    // The neighbours it moves are sent to the links.
    bool ForceCrossoverRatio(eIFXDSPParamType type);
    bool ForceNotesIntoTempo(UBYTE slot, eIFXDSPParamType type, eIFXDSPParamSubType subType);
    void SetStoredValueAndInform(UBYTE slot, UWORD value);

    // Ticks and loads.
    void TakeUpChangedSlots();
    void RestIfSettled();
    void LoadFXDSPProgram();
    void CompleteLoadFXDSPProgram();
    void ConfigureBandsAndConstants();
    void ProcessFXParameter(UBYTE slot);
    bool ProcessBandParameter(UBYTE slot, eIFXDSPParamType type, UWORD value);
    void UpdateFXGlobalTapTempo(ULONG program);
    UBYTE SlotOf(eIFXDSPParamType type, eIFXDSPParamSubType subType) const;
    // The unit the family operations work on (this object but for a driver made over another).
    cFXUnitAccess& FamilyUnit() const;
    void ProcessMultiBCompParameters(sIFXCCParameter parameter, bool fourBand);
    int FamilyStep(eIFXDSPParamType type, eIFXDSPParamSubType subType) const
    {
        return IFXOffsetStep(FamilyUnit().GetParameterValue(type, subType));
    }

    cFXManagerDriver* mDriver;
    cDSPM5637x* mDSP;
    UBYTE mFXNum;
    cFXGlobalTapTempo* mTapTempo;
    cMonitorManager* mMonitorManager;

    // Stored part.
    UWORD* mStartSentinel = nullptr;
    UBYTE* mProgramType = nullptr;      // 4 bytes, native order
    UBYTE* mValues = nullptr;           // 48 UWORDs, native order
    char* mName = nullptr;              // 19 bytes
    UBYTE* mPosition = nullptr;         // UWORD
    UBYTE* mWetGain = nullptr;          // SWORD
    UBYTE* mDryGain = nullptr;          // SWORD
    UBYTE* mVersion = nullptr;
    UWORD* mEndSentinel = nullptr;

    // Working part.
    ULONG mActiveProgramTypeIndex = kNoProgram;
    ULONG mPendingProgram = kNoProgram;
    bool mProgramChange = true;
    eFXProgramState mProgramState = PROGRAM_IDLE;
    UBYTE mCodeLoadState = 0;
    int64_t mLoadStepTimeMs = 0;
    bool mChangedFlags[IFX_NUMBER_OF_SLOTS];
    bool mParameterPendingChange[IFX_NUMBER_OF_SLOTS];
    UWORD mPendingValues[IFX_NUMBER_OF_SLOTS];
    UBYTE mParameterLoadingSlot = 0;
    UWORD mLastGlobalTapMs = 0;
    cFXPEQBands mBands;
    sListenSlot mListen[2];
    bool mRecallFilter = false;
    bool mTrackingChanges = false;
    bool mChangedSinceTracking = false;
};
