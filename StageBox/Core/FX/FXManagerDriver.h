#pragma once

#include "KVNet/Core/AudioDriver.h"
#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/FX/FXUnitAccess.h"

class cDSPM5637x;
class cFXGlobalTapTempo;
class cFXManagerNetObject;
class cMonitorManager;
class cNonVolatileStorageManager;
struct sBiquadCoefficients;
struct sPEQValues;
namespace FXSpeakerMatrix
{
struct sCrossover;
}
namespace FXReverb
{
struct sTap;
}
namespace FXTransientDesigner
{
struct sChannelWords;
}

// The hardware end of one FX unit: where the unit lives on its FX DSP core, its program code,
// the code update guarded by the core's status word, the return mute, the wet and dry gains and
// the ramp steps of gliding changes. It creates and owns the unit object "FX Manager %02d".
// Without a DSP core every write is skipped and every read gives 0.
class cFXManagerDriver : public cAudioDriver
{
public:
    static constexpr UBYTE kNumberOfFXUnits = 16;
    static constexpr UWORD kProgramCodeWords = 1024;

    cFXManagerDriver(cDSPM5637x* dsp, UBYTE fxUnit, cFXGlobalTapTempo* tapTempo, cNonVolatileStorageManager& storage,
                     cMonitorManager* monitorManager);
    // Nothing in the program builds this one: the family tests do, to run the families'
    // handlers and operations on a recorded unit. It has no core, and its family operations read
    // and write through that unit instead of its own unit object (which it still creates).
    cFXManagerDriver(cFXUnitAccess& unit, cNonVolatileStorageManager& storage);
    ~cFXManagerDriver() override;

    cFXManagerDriver(const cFXManagerDriver&) = delete;
    cFXManagerDriver& operator=(const cFXManagerDriver&) = delete;

    // The unit's addresses; a unit above 15 is traced and takes those of unit 15.
    static sFXUnitAddresses AddressesOf(UBYTE fxUnit);

    cFXManagerNetObject* GetNetObject() const { return mNetObject; }
    // The unit whose values and words the family operations use: the unit object, or the unit
    // this driver was made over.
    cFXUnitAccess& Unit() const { return *mUnit; }
    cDSPM5637x* GetDSP() const { return mDSP; }
    UBYTE GetFXUnit() const { return mFXUnit; }
    const sFXUnitAddresses& GetAddresses() const { return mAddresses; }

    // The scene safe of the unit.
    void SetRecallFilter(bool safe);
    bool GetRecallFilter() const;

    // On while the unit is not inserted: it then returns only its effect (dry off, wet unity).
    // Off re-applies the unit's stored gains.
    void BypassWetDry(bool bypass);
    bool IsWetDryBypassed() const { return mWetDryBypassed; }
    // Gains in 1/256 dB; ignored while bypassed.
    void WetDry(GAIN dry, GAIN wet);

    bool WriteX(ULONG address, ULONG value);
    bool WriteY(ULONG address, ULONG value);
    ULONG ReadX(ULONG address) const;
    ULONG ReadY(ULONG address) const;

    void LoadDSPCode(const ULONG* image, ULONG address, UWORD count);
    ULONG GetDSPFXCodeUpdateStatus() const;
    void SetDSPFXCodeUpdateStatus(ULONG value);
    // Stops (Begin) or restarts (End) this unit's program: its bit of the core's status word.
    void BeginDSPFXCodeUpdate(UBYTE fxUnit);
    void EndDSPFXCodeUpdate(UBYTE fxUnit);
    void MuteDSPFXReturn();
    void UnMuteDSPFXReturn();
    void CleanRampedMemory();
    eRampState NewOffsetRampState();

    // --- the family operations: the constants at program load and the parameter writes of
    // each family, one FXManagerDriver family file each ---
    // "Deesser" (FXManagerDriverDeEsser.cpp).
    void DeesserParameterChange();
    void DeesserConstIni();
    // "Echo" (FXManagerDriverEcho.cpp).
    void EchoParamChanged();
    void EchoConstIni();
    // "Dimension Chorus" (FXManagerDriverDimensionChorus.cpp).
    void DimensionModeChanged();
    void DimensionDirectSignalChanged();
    void DimensionConstIni();
    // "Sub Harmonic Synth" (FXManagerDriverNonReverb.cpp).
    void SubHarmonicLevelsPhaseType();
    void SubHarmonicSynthConstIni();
    // "Bucket Brigade" (FXManagerDriverBBDelay.cpp).
    void BBDelayParamChanged();
    void BBDelayConstIni();
    // "Tape Delay" (FXManagerDriverTapeDelay.cpp).
    void TapeDelayParamChanged();
    void TapeDelayConstIni();
    // "Transient" (FXManagerDriverTransientDesigner.cpp).
    void TransientDesignerParamChanged();
    void TransientDesignerConstIni();
    // "VocalShift", "PitchDoubler" (FXManagerDriverPitch.cpp).
    // Shift ratios and modulation depths of both sides, from every pitch and LFO parameter.
    void PitchShiftFactorChange();
    void PitchShiftDelayChange(ULONG side);
    void PitchShiftLevelChange(ULONG side);
    void PitchShiftOutputWidth();
    void PitchShiftLFOSpeedChange(ULONG side);
    void PitchShiftConstIni();
    // "Rotator" (FXManagerDriverRotarySpeaker.cpp).
    void RotarySpeakerSpeedControl();
    void RotarySpeakerMainsChange();
    void RotarySpeakerMainsWeightChange();
    void RotarySpeakerBalanceChange();
    void RotarySpeakerWidthChange();
    void RotarySpeakerBackPanelChange();
    void RotarySpeakerDiffuserChange();
    void RotarySpeakerMicrophonesChange();
    void RotarySpeakerMicrophoneSeparationChange();
    void RotarySpeakerDriveChange();
    void RotarySpeakerConstIni();
    // "Dynamic EQ 4" (FXManagerDriverDynEQ.cpp).
    void DynEQSetThreshold(eIFXDSPParamSubType subType);
    void DynEQSetCutBoostAndEQ(eIFXDSPParamSubType subType);
    void DynEQSetEQInBypassTrim();
    void DynEQSetSideChain();
    void DynEQ4ConstIni();
    // "GatedVerb", "GatedRes" (FXManagerDriverGatedVerb.cpp).
    void GatedVerbPreDelay();
    void GatedVerbReflectionWeights();
    void GatedVerbWidth();
    void GatedVerbDiffusion();
    void GatedResonatorFreq();
    void GatedVerbConstIni();
    void GatedResonatorConstIni();
    // "SpkrMatrix" (FXManagerDriverExIO.cpp).
    void SpkrMatrixInputType();
    void SpkrMatrixCoefType();
    void SpkrMatrixDelayOffset(eIFXDSPParamSubType subType);
    void SpkrMatrixChannelMutes(eIFXDSPParamSubType subType);
    void SpkrMatrixXoverSwitch();
    void SpkrMatrixXoverLeftRight();
    void SpkrMatrixXoverSubHighPass();
    void SpkrMatrixXoverSubLowPass();
    void SpkrMatrixConstIni();
    // "StereoDelay", "Delay" (FXManagerDriverStereoDelay.cpp).
    void StereoDelayTime();
    void StereoDelayRegen();
    void StereoDelayOutputWidth();
    void StereoBeatDelayParamChanged();
    void StereoDelayConstIni();
    void StereoBeatDelayConstIni();
    // "TwoTapDelay", "TwoTapDelaySubTs" (FXManagerDriverNonReverb.cpp).
    void StdDelayTime();
    void StdDelayRegen();
    void StdDelayOutputWidth();
    void StdDelaySubTsTime();
    void StdDelaySubTsRegen();
    void StdDelaySubTsOutputWidth();
    void StdDelayConstIni();
    void StdDelaySubTsConstIni();
    // Forgets the sub-Ts delay's divider before its code image is loaded: the next time change
    // then finds no valid mode and writes the divider it needs.
    void InvalidateSubTsMode();
    // The sub-Ts delay's sample divider in use: 1 or 2, 0xFF while unknown.
    UBYTE GetSubTsMode() const { return mSubTsMode; }
    // "Classic", "Hall", "EMT", "Room" (FXManagerDriverReverb.cpp, FXManagerDriverReverbModels.cpp).
    void Decay();
    void Levels();
    void EchoTimes();
    void Shape();
    void RefDetail();
    void DecayDiffusion();
    void SourceDiffusion();
    void RevModulation();
    void RevConstIni();
    void ReflectionModelPlate();
    void ReflectionModelHall();
    void ReflectionModelEMT();
    void ReflectionModelRoom();
    // True while a reflection rewrite must wait: the first call mutes the return and starts
    // the wait, later calls answer true until the wait is over.
    bool ParameterStateMachineIsWaiting();
    // The wait alone; when it is over, this unit's program is stopped for the rewrite.
    bool ReflectionModelStartServices();
    // A tap below 8190 samples writes its length and gain, a longer one zero to both; answers
    // whether it was written.
    bool SizeLimitedLoad(UWORD lengthWord, UWORD gainWord, SLONG length, SLONG gain);
    // "MultiBC Four", "MultiBCThree" (FXManagerDriverMultiBComp.cpp).
    void MultiBCompSetThreshold(eIFXDSPParamSubType subType);
    void MultiBCompSetAttackReleaseType(eIFXDSPParamSubType subType);
    void MultiBCompSetGain(eIFXDSPParamSubType subType);
    void MultiBCompSetRatio(eIFXDSPParamSubType subType);
    void MultiBCompFourSetFrequency(eIFXDSPParamType type);
    void MultiBCompThreeSetFrequency(eIFXDSPParamType type);
    void MultiBCompSetSlope();
    void MultiBCompSetSoftKnee(bool allBands);
    void MultiBCompSetBypassed();
    void MultiBCompSetTrim();
    void MultiBCompConstIni();
    // "Flanger", "Chorus", "Doubler", "Tremolo", "Phaser" (FXManagerDriverNonReverb.cpp).
    void StdModLFOSpeed();
    void StdModLFOSelector(eIFXDSPParamType type);
    void StdModLFOPhaseSplit();
    void StdModPan();
    void StdModMultiVoice();
    void StdModDelayPtrs();
    void StdModRegen();
    void StdModModeType();
    void StdModManualLFO();
    void PhaserModFiltersAB();
    void PhaserDepthOffset();
    void PhaserDistortionGain();
    void StdModConstIni();
    void StdTremConstIni();
    void PhaserModConstIni();
    // The programs without effect parameters (FXManagerDriverUtility.cpp).
    void NullConstIni();
    void BypassConstIni();
    void SDRAMTestConstIni();
    void SDRAMTestV2ConstIni();
    void SDRAMTestV3ConstIni();
    void SDRAMTestV4ConstIni();

private:
    // The utility programs' words; false once a write finds no DSP core.
    bool WriteUtilityProgramRunWord();
    bool WriteUtilityK(ULONG n, ULONG value);
    bool WriteUtilityP(ULONG n, ULONG value);
    bool WriteUtilityKZeros(ULONG from, ULONG to);

    // --- the words the family operations share (FXManagerDriverFamilyWords.cpp) ---
    UWORD Value(eIFXDSPParamType type, eIFXDSPParamSubType subType) const
    {
        return Unit().GetParameterValue(type, subType);
    }
    int Step(eIFXDSPParamType type, eIFXDSPParamSubType subType) const
    {
        return IFXOffsetStep(Unit().GetParameterValue(type, subType));
    }
    void Clear(eIFXDSPParamType type, eIFXDSPParamSubType subType) { Unit().ClearParameterChanged(type, subType); }

    ULONG Address(eFXWordBlock block, UWORD offset) const;
    void WriteXWord(eFXWordBlock block, UWORD offset, ULONG value) { Unit().WriteX(Address(block, offset), value); }
    void WriteYWord(eFXWordBlock block, UWORD offset, ULONG value) { Unit().WriteY(Address(block, offset), value); }
    void WriteProgramRunWord(ULONG value) { Unit().WriteX(Unit().GetAddresses().mProgramRunWord, value); }

    // Region word 1 to 7 handed to the program through K; 0 for any other number.
    ULONG RegionWord(UBYTE word) const;
    ULONG RegionStart() const { return Unit().GetAddresses().mExternalRegionStart; }
    ULONG RegionEnd() const { return Unit().GetAddresses().mExternalRegionEnd; }
    ULONG R2Address() const { return Unit().GetAddresses().mSecondRampBlock; }
    // The K head the bucket brigade and echo delays share: the run word cleared, the unit's side,
    // the second ramp block, region words 3 to 7 with zeros at 2 and 4, and 9 to 12 cleared.
    void WriteDelayKHead();

    // This unit's bit of the core's code-update status word: while it is clear the unit's
    // program stops, so a rewrite of many words is never heard half done.
    void ClearCodeUpdateBit();
    void SetCodeUpdateBit();

    // Where a delay pair glides: the P offsets of the two pointer pairs it fades between and of
    // the fade words, R+0 for the left side and R+1 for the right.
    struct sDelayGlideWords
    {
        UWORD mFirstLeft;
        UWORD mFirstRight;
        UWORD mSecondLeft;
        UWORD mSecondRight;
    };
    // One step of a delay pair's glide: the first ramp tick points the first pair and fades to it,
    // the third points the second pair and fades back, an immediate change points both. False
    // while the glide still runs; true once the pointers stand, for the caller's own words.
    bool GlideDelayPair(eRampState ramp, ULONG left, ULONG right, const sDelayGlideWords& words);

    // Program-run word 0, K+0 the unit's side of the core, K+1 the second ramp block, K+2 to K+8
    // the region words, K+9 to K+12 zero.
    void WriteStandardConfiguration();

    cDSPM5637x* mDSP;
    UBYTE mFXUnit;
    sFXUnitAddresses mAddresses;
    bool mWetDryBypassed = true;
    eRampState mRampState = RAMP_STATE_IMMEDIATE;
    void SetBBDelayDampingBand(UBYTE band, int mode, UBYTE shelfType);
    FXTransientDesigner::sChannelWords TransientChannelWords(eIFXDSPParamSubType channel) const;
    void WriteTransientChannel(UBYTE channel, const FXTransientDesigner::sChannelWords& words, ULONG linkFlag);
    void WriteRotaryFilterSection(UWORD offset, const sBiquadCoefficients& section);
    void WriteDynEQBandWord(UBYTE band, UWORD offset, ULONG value);
    void ApplySpkrMatrixCrossover(const FXSpeakerMatrix::sCrossover& crossover);
    void LoadSpkrMatrixBands(const sPEQValues* rows, UBYTE firstBand, UBYTE count);
    void WriteStereoRegeneration(int step);
    void WriteStereoWidth(int step);
    // Unity into Y:R+4 when the tap belongs on the first word, else into Y:R+5.
    void WriteStereoFeedbackTap(bool first);
    void WriteStdDelayRegeneration(UWORD word);
    void WriteStdDelayWidth(UWORD directWord);
    // The feedback tap sits on the longer side, or on the shorter one in the other mode; equal
    // delays take the second word.
    void WriteStdDelayFeedbackTap(UWORD firstWord, ULONG left, ULONG right);
    void WriteStdDelayDividerSelect();
    void WriteReverbDiffuser(UWORD totalWord, const SLONG lengths[4]);
    void WriteReverbTaps(const FXReverb::sTap* taps, int count);
    void FinishReverbReflections(const SLONG outputDiffuser[4]);
    void ClearReverbReflectionConfiguration();
    int ReverbPredelaySamples(ULONG subType);
    int ReverbSizeStep(ULONG subType);
    // When the reverb's reflection wait began (wall clock, ms).
    int64_t mReverbWaitStartMs = 0;
    // Clears a band's parameter; an unknown band, which reads and writes band 0 as a whole so
    // that no stray value lands there, clears both.
    void ClearMultiBCompBand(eIFXDSPParamType type, eIFXDSPParamSubType subType, UBYTE band);
    // Y:M+offset, the band blocks of the dynamics programs.
    void WriteMultiBCompBandWord(UWORD offset, ULONG value);
    void SetMultiBCompFrequencyBands(eIFXDSPParamType type, const UBYTE (&bands)[4]);
    void WriteModulationYRun(eFXWordBlock block, UWORD first, const ULONG* values, UWORD count);
    void WriteModulationRampHead();
    // The flanger's shelving bands of a pre-delay step; false for a step without them.
    bool SetFlangerShelves(int step);
    cFXManagerNetObject* mNetObject = nullptr;
    cFXUnitAccess* mUnit = nullptr;
    // The sub-Ts delay's divider-change-pending flag and its sample divider (0xFF unknown).
    UBYTE mSubTsFlag = 0;
    UBYTE mSubTsMode = 0xFF;
};
