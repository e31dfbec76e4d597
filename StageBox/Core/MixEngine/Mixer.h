#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/StageBox/InputSceneSafeRecallFilter.h"
#include "StageBox/Core/MixEngine/ControlGroupMember.h"
#include "StageBox/Core/MixEngine/FollowPanSettingsListener.h"
#include "StageBox/Core/MixEngine/InputAttributes.h"
#include "StageBox/Core/MixEngine/MixerMethodBases.h"
#include "StageBox/Core/MixEngine/MixerParameterDecoder.h"
#include "StageBox/Core/MixEngine/MixerSection.h"
#include "StageBox/Core/MixEngine/MixerStatusRecord.h"
#include "QRVCommon/MixType.h"
#include "StageBox/Core/MixEngine/PanLookupTable.h"

#include <vector>

class cDCALevelsAndMutes;
class cFollowPanSettings;
class cMixerDriver;
class cNonVolatileStorageManager;
class cStageBoxSceneSafesOrRecallFilter;
struct sMixerGainMessage;
struct sMixerPanMessage;

// The common base of the rack's channel mixers (the input mixer and the FX return mixer): N
// inputs by 64 mix buses. Per input it keeps an attribute record in non-volatile storage; from
// the records, the DCA levels and mutes and the listen (PAFL) state it calculates one gain per
// crosspoint, hands every changed crosspoint to its driver and reports it to its links. It also
// writes and applies the mixers' scene record and carries out crossfades on the action tick.
//
// The derived mixers give the parameter numbers (a table of the families' first methods) and
// what they do beyond the common handling of a message: copies to a gang and MIDI reports. The
// base decodes and range-checks the methods; the public operations check their indexes once more
// and refuse an input, bus, control group or listen bus that does not exist with an error trace.
class cMixer : public cNetObject, public cFollowPanSettingsListener, public cControlGroupMember
{
public:
    static constexpr UBYTE kNumberOfMixes = 64;
    static constexpr UBYTE kMaximumNumberOfPAFLBuses = 10;
    static constexpr UBYTE kNumberOfControlGroups = 32;
    static constexpr UWORD kStartSentinel = 0xBFBC;
    static constexpr UWORD kEndSentinel = 0xC0B0;
    static constexpr UBYTE kStatusRecordVersion = cMixerStatusRecord::kVersion;
    static constexpr int kStatusRecordMainBlockLength = cMixerStatusRecord::kMainBlockLength;

    cMixer(const char* name, UWORD numberOfParameters, const sMixerMethodBases& methodBases,
           cNonVolatileStorageManager& storage, UBYTE numberOfInputs,
           cMixerDriver* driver, const sMixerConfigurationSettings& mixerConfiguration,
           cDCALevelsAndMutes* dcaLevelsAndMutes, const cStageBoxSceneSafesOrRecallFilter& recallFilter,
           const cStageBoxSceneSafesOrRecallFilter& updateFilter, cFollowPanSettings* followPanSettings);
    ~cMixer() override;

    // The store requests (10, 11, 14) on the live records, scene updates (15, 19) and change
    // tracking (18); everything else goes to the base.
    void EntrypointMessage(cKVNetMessage& message) override;
    // Carries out running crossfades, one step on every fourth tick.
    void ActionTick() override;

    // --- What a derived mixer supplies -----------------------------------------------------
    void SyncFollowPans(UWORD frames) override = 0;
    // Sets mStereo and mLeftOfPair of every record (and the defaults of a changed pairing).
    virtual void ConfigureInputStereoStatus() = 0;
    // Report the input's mute, muted-by-DCA state and crosspoint on this object's parameters.
    virtual void MuteChanged(UBYTE input);
    virtual void MutedByDCAChanged(UBYTE input, bool mutedByDCA);
    virtual void InformObjectsOfNewMatrixPanSetting(UBYTE input, UBYTE bus, const sPanXFade& pan, UWORD frames);
    virtual void InformObjectsOfNewRawGain(UBYTE input, UBYTE bus);
    // Sends every setting after a new mixer configuration.
    virtual void InformObjectsOfNewSettings() = 0;
    // Called whenever an input's total main gain changes; nothing here.
    virtual void InformObjectsOfNewTotalGain(UBYTE input);
    virtual void InformObjectsOfNewMatrixOnSetting(UBYTE input, UBYTE bus, bool on);
    virtual void InformObjectsOfNewMatrixPreSetting(UBYTE input, UBYTE bus, bool pre);
    virtual void InformObjectsOfNewMatrixGainSetting(UBYTE input, UBYTE bus, GAIN gain, UWORD frames);
    // The input's flags within a rack filter, in the layout of the change marks. Called with
    // inputs below the mixer's count only.
    virtual const sInputSceneSafeRecallFilterBase& GetSceneSafesRecallFilters(const cStageBoxSceneSafesOrRecallFilter& filter,
                                                                              UBYTE input) const = 0;

    // The method number of the first parameter of each family (0 for one not on this object).
    const sMixerMethodBases& GetMethodBases() const { return mMethodBases; }
    UWORD GetPAFLStateBaseMethod() const { return mMethodBases.mPAFLState; }
    UWORD GetGroupOnBaseMethod() const { return mMethodBases.mGroupOn; }
    UWORD GetAuxOnBaseMethod() const { return mMethodBases.mAuxOn; }
    UWORD GetAuxPreBaseMethod() const { return mMethodBases.mAuxPre; }
    UWORD GetAuxGainBaseMethod() const { return mMethodBases.mAuxGain; }
    UWORD GetAuxPanBaseMethod() const { return mMethodBases.mAuxPan; }
    UWORD GetMainOnBaseMethod() const { return mMethodBases.mMainOn; }
    UWORD GetMainMonoOnBaseMethod() const { return mMethodBases.mMainMonoOn; }
    UWORD GetMuteBaseMethod() const { return mMethodBases.mMute; }
    UWORD GetMainGainBaseMethod() const { return mMethodBases.mMainGain; }
    UWORD GetImageControl1BaseMethod() const { return mMethodBases.mImageControl1; }
    UWORD GetImageControl2BaseMethod() const { return mMethodBases.mImageControl2; }
    UWORD GetLCRModeBaseMethod() const { return mMethodBases.mLCRMode; }
    UWORD GetDivergenceBaseMethod() const { return mMethodBases.mDivergence; }
    UWORD GetLFESendBaseMethod() const { return mMethodBases.mLFESend; }
    UWORD GetNonLFELevelBaseMethod() const { return mMethodBases.mNonLFELevel; }
    UWORD GetWedgeBaseMethod() const { return mMethodBases.mWedge; }
    UWORD GetIEMBaseMethod() const { return mMethodBases.mIEM; }
    UWORD GetInDCAGroupBaseMethod() const { return mMethodBases.mInDCAGroup; }
    UWORD GetMatrixOnBaseMethod() const { return mMethodBases.mMatrixOn; }
    UWORD GetMatrixPreBaseMethod() const { return mMethodBases.mMatrixPre; }
    UWORD GetMatrixGainBaseMethod() const { return mMethodBases.mMatrixGain; }
    UWORD GetMatrixPanBaseMethod() const { return mMethodBases.mMatrixPan; }

    // --- Model -----------------------------------------------------------------------------
    // After the rack's mixer configuration changed in place: every record is reset, every
    // crosspoint is reported off, then the bus layout, stereo pairing and settings follow.
    void NewMixerConfiguration();
    // Writes every crosspoint that calculates to something else than it holds to the driver and
    // the links: the stored crosspoints are all off when a mixer is built.
    void ConfigureGainsOnStartUp();

    UBYTE GetNumberOfInputs() const { return mNumberOfInputs; }
    // MT_UNUSED for a bus beyond the last.
    UBYTE GetMixType(UWORD bus) const;
    UBYTE GetStartOfPAFLBusNumber() const { return mPAFLStartBus; }
    // The listen buses the layout holds (the configuration's count, at most 10).
    UBYTE GetNumberOfPAFLBuses() const { return mNumberOfPAFLBuses; }
    // An input beyond the last reads as a reset record.
    const sInputAttributes& GetInputAttributes(UBYTE input) const;
    GAIN GetRawGain(UBYTE input, UBYTE bus) const;
    bool GetInputMute(UBYTE input) const;
    bool IsChannelMuted(UBYTE input) const;
    bool IsChannelMutedByDCA(UBYTE input) const;
    bool AreAnyInputsInDCAGroup(UBYTE dca) const;
    bool SuppressEditorLocalDependencies() const;
    bool IsCrossFadeActive() const { return mCrossFadeActive; }
    // A crossfade has targets to ramp to: the ticks step it from the next one on. Between
    // crossfades the object rests.
    void StartCrossFade()
    {
        mCrossFadeActive = true;
        WakeForTicks();
    }

    // Crosspoints set directly. SetRawGain and SetRawGainAndInform write only a changed value.
    void SetRawGain(UBYTE input, UBYTE bus, GAIN gain);
    void SetRawGainAndInform(UBYTE input, UBYTE bus, GAIN gain);
    void SetRawGainAlwaysAndInform(UBYTE input, UBYTE bus, GAIN gain);

    // --- Setters: store, mark changed, copy into the right leg of a pair, recalculate ---------
    void SetMainGain(UBYTE input, GAIN gain, UWORD frames);
    void SetMainMute(UBYTE input, bool mute);
    void SetMainOnSwitch(UBYTE input, bool on);
    void SetMainMonoOnSwitch(UBYTE input, bool on);
    void SetGroupSwitch(UBYTE input, UBYTE bus, bool on);
    void SetAuxOnSwitch(UBYTE input, UBYTE bus, bool on);
    void SetAuxPreSwitch(UBYTE input, UBYTE bus, bool pre);
    void SetAuxGain(UBYTE input, UBYTE bus, GAIN gain, UWORD frames);
    void SetMatrixOnSwitch(UBYTE input, UBYTE bus, bool on);
    void SetMatrixPreSwitch(UBYTE input, UBYTE bus, bool pre);
    void SetMatrixGain(UBYTE input, UBYTE bus, GAIN gain, UWORD frames);
    void SetWedgeOnSwitch(UBYTE input, bool on);
    void SetIEMOnSwitch(UBYTE input, bool on);
    void SetMainLFESend(UBYTE input, GAIN gain);
    void SetMainNonLFELevel(UBYTE input, GAIN gain);
    void SetDCAGroupAssign(UBYTE dca, UBYTE input, bool assign);
    // The pan and image setters work on the given attribute array (the live one, or a scratch
    // copy while a scene update is worked out). Positions carry the pan index in the high byte;
    // an index beyond 74 is refused. The image setters update the image gains only: the caller
    // applies the input with SetThisInputsGains.
    void SetAuxPan(sInputAttributes* attributes, UBYTE input, UBYTE bus, UWORD position, UWORD frames, bool noRecalculation);
    void SetMatrixPan(sInputAttributes* attributes, UBYTE input, UBYTE bus, UWORD position, UWORD frames,
                      bool noRecalculation);
    void SetImageControl1(sInputAttributes* attributes, UBYTE input, UWORD position, UWORD frames);
    void SetImageControl2(sInputAttributes* attributes, UBYTE input, UWORD position, UWORD frames);
    void SetLCRMode(sInputAttributes* attributes, UBYTE input, eLCRMode mode);
    void SetMainDivergence(sInputAttributes* attributes, UBYTE input, UWORD position, bool calculateImageGains);

    // --- Gains -----------------------------------------------------------------------------
    // The main fader plus the levels of the DCAs the input belongs to; off when any of them is
    // off or muted. Reports the total when it changes.
    GAIN CalculateTotalMainGain(UBYTE input);
    GAIN CalculateGain(UBYTE input, UBYTE bus, GAIN total) const;
    // Recalculates all 64 crosspoints of the input and, for the left leg of a pair, of the right
    // leg with the left leg's total.
    void SetThisInputsGains(UBYTE input);
    // Recalculates one send: (input, bus) and, as the flags say, the right leg and/or right bus.
    void CalculateAndSetGains(UBYTE input, UBYTE bus, bool stereoInput, bool stereoBus);
    // Rewrites every crosspoint that is not off.
    void RefreshMixer();
    void SetImageControlGains(sInputAttributes* attributes, UBYTE input);
    void Calculate5P1Surround(sInputAttributes* attributes, UBYTE input);
    void UpdateFollowPan(UBYTE input, const sPanXFade& imagePan, UWORD frames);
    void SyncFollowPans(UWORD frames, UWORD count);
    bool IsMixNumberFollowPanOn(UBYTE bus) const;

    // --- DCA groups, pushed in by the DCA object --------------------------------------------
    void SetDCAGroupGain(UBYTE dca, GAIN gain) override;
    void SetDCAGroupMute(UBYTE dca, bool mute) override;
    void SetDCAGroupPAFLState(UBYTE dca, UBYTE paflBus, bool on) override;
    // The inputs are heard on the input side of the listen buses.
    void SetInputAFLMode(bool afl, UBYTE paflBus) override { SetAFLMode(afl, paflBus); }
    bool IsInputSidePAFLActive(UBYTE paflBus) const override { return GetGlobalPAFLActive(paflBus); }
    bool AreAnyInputSideChannelsInDCAGroup(UBYTE dca) const override { return AreAnyInputsInDCAGroup(dca); }

    // --- Listening -------------------------------------------------------------------------
    void SetPAFLState(UBYTE input, UBYTE paflBus, bool on);
    // Clears every listen on the bus (with force: reports every input and crosspoint whatever
    // it was) and the whole DCA listen mirror.
    void CancelPAFLs(UBYTE paflBus, bool force) override;
    void SetAFLMode(bool afl, UBYTE paflBus);
    void SetAFLTrim(GAIN trim, UBYTE paflBus);
    void MutePAFLBuss(bool mute, UBYTE paflBus);
    bool IsPAFLActive(UBYTE input, UBYTE paflBus) const;
    bool GetGlobalPAFLActive(UBYTE paflBus) const;

    // --- Scene records (worked by the mixer's cMixerStatusRecord) ---------------------------
    // Replies M_REPLY_OK with the record of the given attribute array to the request's sender.
    void GetStatus(const sInputAttributes* attributes, const cKVNetMessage& request);
    // Applies the record at offset; returns the offset past it, or 0 when it is refused (unknown
    // version, impossible configuration, or shorter than its header says), changing nothing.
    int SetStatus(sInputAttributes* attributes, const cKVNetMessage& message, bool updateMode, bool ignoreFilter, int offset);
    void UpdateAbsoluteStatus(const cKVNetMessage& message);
    void UpdateRelativeStatus(const cKVNetMessage& message);
    void SetTrackingChanges(const cKVNetMessage& message);
    bool GetTrackingChanges() const { return mTrackingChanges; }
    bool GetDirty() const;
    const sInputSceneSafeRecallFilterBase& GetInputSceneSafeRecallFilterBase(bool update, UBYTE input) const;
    void PerformRelativeSceneUpdate(const sInputAttributes* reference, const sInputAttributes* stored,
                                    sInputAttributes* current);
    static GAIN AddRelativeGain(GAIN reference, GAIN stored, GAIN current);
    // The record length for a configuration; 0 for one whose counts cannot exist.
    static int GetStatusRecordLength(const sMixerConfigurationSettings& mixerConfiguration, UBYTE numberOfInputs);

    // --- Reports on this mixer's parameters ----------------------------------------------------
    void InformObjectsOfNewGroupOnSetting(UBYTE input, UBYTE bus, bool on);
    void InformObjectsOfNewAuxOnSetting(UBYTE input, UBYTE bus, bool on);
    void InformObjectsOfNewAuxPreSetting(UBYTE input, UBYTE bus, bool pre);
    void InformObjectsOfNewAuxGainSetting(UBYTE input, UBYTE bus, GAIN gain, UWORD frames);
    void InformObjectsOfNewAuxPanSetting(UBYTE input, UBYTE bus, const sPanXFade& pan, UWORD frames);
    void InformObjectsOfNewMainOnSetting(UBYTE input, bool on);
    void InformObjectsOfNewMainMonoOnSetting(UBYTE input, bool on);
    void InformObjectsOfNewMuteSetting(UBYTE input, bool mute);
    void InformObjectsOfNewMainGainSetting(UBYTE input, GAIN gain, UWORD frames);
    void InformObjectsOfNewImageControl1Setting(UBYTE input, const sPanXFade& pan, UWORD frames);
    void InformObjectsOfNewImageControl2Setting(UBYTE input, const sPanXFade& pan, UWORD frames);
    void InformObjectsOfNewLCRModeSetting(UBYTE input, eLCRMode mode);
    void InformObjectsOfNewDivergenceSetting(UBYTE input, UBYTE index);
    void InformObjectsOfNewLFESendSetting(UBYTE input, GAIN gain);
    void InformObjectsOfNewNonLFELevelSetting(UBYTE input, GAIN gain);
    void InformObjectsOfNewWedgeSetting(UBYTE input, bool on);
    void InformObjectsOfNewIEMSetting(UBYTE input, bool on);
    void InformObjectsOfNewInDCAGroupSetting(UBYTE input, UBYTE dca, bool assigned);

    // --- Changes from MIDI: applied (on the left input of a pair) and sent, not reported back ----
    void MIDISetMainGain(UBYTE input, UWORD value);
    void MIDISetAuxGain(UBYTE input, UBYTE bus, UWORD value);
    void MIDISetMainMute(UBYTE input, bool mute);
    void MIDISetMainOnSwitch(UBYTE input, bool on);
    void MIDISetDCAGroupAssign(UBYTE dca, UBYTE input, bool assign);

protected:
    // True when the method is one of the families on this object's parameters (other than the
    // muted-by-DCA reports); then the message is handled: applied to the addressed input, handed
    // to the derived mixer's hook below and passed on to the other links.
    bool HandleParameterMessage(cKVNetMessage& message);
    // Answers a newly linked object with the current value of one of the families; false for a
    // method outside them.
    bool AnswerNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod);
    // A value of the given length (1 or 2 bytes) to one newly linked object.
    void SendToObject(UWORD connectionId, UWORD handle, UWORD method, UWORD length, UWORD value);
    // Every setting of one input on this object's parameters; the image mode and the LFE levels
    // only when asked for.
    void SendInputSettings(UBYTE input, bool mutedByDCA, bool withLCRModeAndLFELevels);
    // The left input of a stereo pair stands for the pair.
    UBYTE LeftInputOf(UBYTE input) const;

    // --- What a message changed, for the derived mixer to pass on ------------------------------
    // Each is called once the change is applied to the addressed input, before the message goes
    // on to the links. Nothing here.
    virtual void MainGainMessageApplied(UBYTE input, const sMixerGainMessage& gain);
    virtual void MuteMessageApplied(UBYTE input, UBYTE received, bool mute, bool muteChanged);
    // Main on, main mono on, wedge and IEM.
    virtual void SwitchMessageApplied(eMixerFamily family, UBYTE input, UBYTE received, bool on);
    // The image controls; not the divergence.
    virtual void ImageControlMessageApplied(eMixerFamily family, UBYTE input, const sMixerPanMessage& pan);
    virtual void DivergenceMessageApplied(UBYTE input, const sMixerPanMessage& pan);
    // The LFE send and the non-LFE level.
    virtual void LevelMessageApplied(eMixerFamily family, UBYTE input, UWORD value);
    // Group, aux and matrix on and pre switches.
    virtual void BusSwitchMessageApplied(eMixerFamily family, UBYTE input, UBYTE bus, UBYTE received, bool on);
    virtual void SendGainMessageApplied(eMixerFamily family, UBYTE input, UBYTE bus, const sMixerGainMessage& gain);
    // Not called for a pan refused because the bus follows the input's pan.
    virtual void SendPanMessageApplied(eMixerFamily family, UBYTE input, UBYTE bus, const sMixerPanMessage& pan);
    virtual void DCAAssignMessageApplied(UBYTE input, UBYTE dca, UBYTE received, bool assigned);
    // How a switch byte of the family reads: through UBYTEToBool here (a byte other than 0 and 1
    // is on, with a trace).
    virtual bool SwitchOnFromByte(eMixerFamily family, UBYTE received) const;
    // The byte an all-inputs switch reports on each input it changes: 0 or 1 here.
    virtual UBYTE SwitchByteToForward(UBYTE received, bool on) const;
    // An image control set on the live records, the input's gains recalculated and, for the
    // first control, the buses following its pan moved.
    void ApplyImageControl(eMixerFamily family, UBYTE input, UWORD position, UWORD frames);

    // The live records, mNumberOfInputs of them.
    sInputAttributes* GetAttributes() { return mInputAttributes; }
    cMixerDriver* GetDriver() const { return mDriver; }
    cDCALevelsAndMutes* GetDCALevelsAndMutes() const { return mDCALevelsAndMutes; }
    cFollowPanSettings* GetFollowPanSettings() const { return mFollowPanSettings; }
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }

    // Index checks for operations reached from messages: false, with a trace, when out of range.
    bool IsInputValid(UBYTE input) const;
    bool IsBusValid(UBYTE bus) const;
    bool IsControlGroupValid(UBYTE dca) const;
    bool IsPAFLBusValid(UBYTE paflBus) const;

    // Sends one parameter of this object to every link.
    void SendParameterUBYTE(UWORD method, UBYTE value);
    void SendParameterUWORD(UWORD method, UWORD value);
    // Two UWORDs (a gain or pan and a crossfade time).
    void SendParameterUWORDPair(UWORD method, UWORD first, UWORD second);

private:
    // The scene record and the parameter messages are worked by classes of their own that reach
    // into the layout, records and reports of their mixer.
    friend class cMixerStatusRecord;
    friend class cMixerParameterDecoder;

    void SetUpMixAttributes();
    UBYTE SetupSection(eMixerSection section, int count, bool stereo, eMixType leftType, eMixType rightType, UBYTE bus);
    // Each lays out one section from the given bus and returns the next free bus.
    UBYTE SetupMonoGroupAttribs(UBYTE bus);
    UBYTE SetupStereoGroupAttribs(UBYTE bus);
    UBYTE SetupMonoAuxAttribs(UBYTE bus);
    UBYTE SetupStereoAuxAttribs(UBYTE bus);
    UBYTE SetupMainsAttribs(UBYTE bus);
    UBYTE SetupPAFLAttribs(UBYTE bus);
    UBYTE SetupMonoMatrixAttribs(UBYTE bus);
    UBYTE SetupStereoMatrixAttribs(UBYTE bus);

    bool IsLeftLeg(const sInputAttributes* attributes, UBYTE input) const;
    bool IsLive(const sInputAttributes* attributes) const { return attributes == mInputAttributes; }
    sInputSceneSafeRecallFilterBase* ChangeMarks(const sInputAttributes* attributes, UBYTE input);
    GAIN& RawGain(UBYTE input, UBYTE bus) { return mRawGain[size_t(bus) * mNumberOfInputs + input]; }
    GAIN RawGainAt(UBYTE input, UBYTE bus) const { return mRawGain[size_t(bus) * mNumberOfInputs + input]; }
    // Stores, writes and reports a crosspoint when it changed.
    void ApplyCrosspoint(UBYTE input, UBYTE bus, GAIN gain);
    // Stores, writes and reports off unless the crosspoint is off already.
    void ForceCrosspointOff(UBYTE input, UBYTE bus);
    void ApplyAllBuses(UBYTE input, GAIN total);
    void RecalculatePAFLPair(UBYTE input, UBYTE paflBus);
    void RecalculatePAFLPair(UBYTE input, UBYTE paflBus, GAIN total);
    bool IsAssignedToMutedDCA(const sInputAttributes& attributes) const;
    void SetImageControl(sInputAttributes* attributes, UBYTE input, sPanXFade sInputAttributes::*control, UWORD position,
                         UWORD frames);
    // An aux send's pan (matrix false) or a matrix send's, and the gains it gives.
    void SetSendPan(sInputAttributes* attributes, UBYTE input, UBYTE bus, UWORD position, UWORD frames,
                    bool noRecalculation, bool matrix);
    void SetSendPanGains(sInputAttributes* attributes, UBYTE input, UBYTE bus, bool matrix, bool recalculate);
    void SetImageGainsOfLeg(sInputAttributes& attributes);
    void SendPan(UWORD method, const sPanXFade& pan, UWORD frames);
    void SendGainAndFrames(UWORD method, GAIN gain, UWORD frames);

    bool CrossFadeInput(UBYTE input);

    const sMixerMethodBases& mMethodBases;
    cPanLookup mPanLookup;
    eMixType mMixType[kNumberOfMixes];
    bool mPAFLBussMuted[kMaximumNumberOfPAFLBuses];
    cDCALevelsAndMutes* mDCALevelsAndMutes;
    UBYTE mNumberOfInputs;
    const sMixerConfigurationSettings& mMixerConfiguration;
    cMixerDriver* mDriver;
    UWORD* mStartSentinel;
    sInputAttributes* mInputAttributes;
    UWORD* mEndSentinel;
    // Holds the records only when the storage could give none.
    std::vector<sInputAttributes> mOwnAttributes;
    std::vector<sInputSceneSafeRecallFilterBase> mTrackedChanges;
    bool mTrackingChanges;
    GAIN mDCAGain[kNumberOfControlGroups];
    bool mDCAMute[kNumberOfControlGroups];
    bool mDCAPAFL[kNumberOfControlGroups][kMaximumNumberOfPAFLBuses];
    // Bus-major: all inputs of bus 0, then of bus 1, ...
    std::vector<GAIN> mRawGain;
    bool mAFLMode[kMaximumNumberOfPAFLBuses];
    GAIN mAFLTrim[kMaximumNumberOfPAFLBuses];
    bool mCrossFadeActive;
    UBYTE mCrossFadeTickCount;
    const cStageBoxSceneSafesOrRecallFilter& mRecallFilter;
    const cStageBoxSceneSafesOrRecallFilter& mUpdateFilter;
    UBYTE mPAFLStartBus;
    UBYTE mNumberOfPAFLBuses;
    cFollowPanSettings* mFollowPanSettings;
    sMixerSection mSections[MS_NUMBER_OF_SECTIONS];
    cMixerStatusRecord mStatusRecord;
    cMixerParameterDecoder mParameterDecoder;
};
