#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/StageBox/MixSceneSafeRecallFilter.h"
#include "StageBox/Core/MixEngine/ControlGroupMember.h"
#include "StageBox/Core/MixEngine/FollowPanSettingsListener.h"
#include "StageBox/Core/MixEngine/MixAttributes.h"
#include "StageBox/Core/MixEngine/MixMixerNeighbours.h"
#include "StageBox/Core/MixEngine/MixMixerParameterDecoder.h"
#include "StageBox/Core/MixEngine/MixMixerStatusRecord.h"
#include "StageBox/Core/MixEngine/PanLookupTable.h"

#include <memory>

class cDCALevelsAndMutes;
class cFollowPanSettings;
class cMixMixerDriver;
class cNonVolatileStorageManager;
class cStageBoxMIDIManager;
class cStageBoxSceneSafesOrRecallFilter;

// The rack's "Mix Mixer": the bus side of the mix engine. Every group, aux, FX send, main
// channel, PAFL bus and matrix of the mixer configuration is one of 64 numbered mixes; for each
// the object keeps its master level, mute, pans, routing to the mains, sends to auxes, FX sends
// and matrices, control group assignments and listens, computes the gain from every mix into
// every other and every mix's output gain for its driver, answers the scene store protocol,
// runs crossfades and follows control groups, gangs and follow pans.
//
// Runs on the syscall thread only; it has no lock of its own. The implementation is split by
// job: MixMixer.cpp (model, numbering, answers to new links, the store protocol's entry points),
// MixMixerGains.cpp (gain law), MixMixerListening.cpp (PAFL and crossfades), MixMixerSetters.cpp
// (the writes shared by messages, gangs, MIDI and scenes, and control groups) and
// MixMixerGangsAndFollowPan.cpp (gang synchronisation, MIDI and follow pan). The parameter
// messages are taken apart by a cMixMixerParameterDecoder and the status record is written and
// applied by a cMixMixerStatusRecord, each reaching into this object's state.
class cMixMixer : public cNetObject, public cFollowPanSettingsListener, public cControlGroupMember
{
public:
    static constexpr UBYTE kNumberOfMixes = sMixAttributes::kNumberOfMixes;
    static constexpr UBYTE kNumberOfPAFLBuses = sMixAttributes::kNumberOfPAFLBuses;
    static constexpr UBYTE kNumberOfControlGroups = sMixAttributes::kNumberOfControlGroups;
    static constexpr UBYTE kNumberOfMainChannels = 6;
    static constexpr UBYTE kNoMix = 255;

    // Parameter methods: base + index as each comment says.
    static constexpr UWORD kRawGain = 0x1000;           // + source + 64 * destination
    static constexpr UWORD kMixGain = 0x2000;           // + mix
    static constexpr UWORD kMixMute = 0x2040;           // + mix
    static constexpr UWORD kMainOn = 0x2080;            // + mix
    static constexpr UWORD kMainMonoOn = 0x20C0;        // + mix
    static constexpr UWORD kImageControl1 = 0x2100;     // + mix
    static constexpr UWORD kImageControl2 = 0x2140;     // + mix
    static constexpr UWORD kLCRMode = 0x2180;           // + mix
    static constexpr UWORD kDivergence = 0x21C0;        // + mix
    static constexpr UWORD kLFESend = 0x2200;           // + mix
    static constexpr UWORD kNonLFELevel = 0x2240;       // + mix
    static constexpr UWORD kAuxOn = 0x2280;             // + 64 * source + destination
    static constexpr UWORD kAuxPre = 0x3280;            // + 64 * source + destination
    static constexpr UWORD kAuxGain = 0x4280;           // + 64 * source + destination
    static constexpr UWORD kAuxPan = 0x5280;            // + 64 * source + destination
    static constexpr UWORD kMatrixOn = 0x6280;          // + 64 * source + destination
    static constexpr UWORD kMatrixPre = 0x7280;         // + 64 * source + destination
    static constexpr UWORD kMatrixGain = 0x8280;        // + 64 * source + destination
    static constexpr UWORD kMatrixPan = 0x9280;         // + 64 * source + destination
    static constexpr UWORD kPAFLState = 0xA280;         // + 10 * mix + PAFL bus
    static constexpr UWORD kDCAAssign = 0xA500;         // + 64 * group + mix
    static constexpr UWORD kMainPAFLLeftGain = 0xAD00;  // + 10 * main channel + PAFL bus
    static constexpr UWORD kMainPAFLRightGain = 0xAD3C; // + 10 * main channel + PAFL bus
    static constexpr UWORD kMutedByDCA = 0xAD78;        // + mix, sent only
    static constexpr UWORD kWedgeOn = 0xADB8;           // + mix
    static constexpr UWORD kIEMOn = 0xADF8;             // + mix
    static constexpr UWORD kAllAuxOn = 0xAE38;          // + destination
    static constexpr UWORD kAllMatrixOn = 0xAE78;       // + destination
    static constexpr UWORD kAllAuxPre = 0xAEB8;         // + destination
    static constexpr UWORD kAllMatrixPre = 0xAEF8;      // + destination
    static constexpr UWORD kOutputBalance = 0xAF38;     // + mix
    static constexpr UWORD kEndOfParameters = 0xAF78;
    static constexpr UWORD kNumberOfParameters = kEndOfParameters - PARAMETER_BASE;

    // The sentinels framing the 64 mix records in non-volatile storage.
    static constexpr UWORD kStartSentinel = 0x7FEF;
    static constexpr UWORD kEndSentinel = 0xBFBE;

    // Where each run of mixes begins, and how many of each kind the configuration placed (runs
    // that would pass mix 63 are cut short).
    struct sLayout
    {
        UBYTE mMonoGroups;
        UBYTE mStereoGroups;
        UBYTE mMonoFXSends;
        UBYTE mMonoAuxes;
        UBYTE mStereoFXSends;
        UBYTE mStereoAuxes;
        UBYTE mMains;
        UBYTE mActiveMains;
        UBYTE mPAFLBuses;
        UBYTE mMonoMatrices;
        UBYTE mStereoMatrices;
        UBYTE mFirstMonoFXSend;
        UBYTE mFirstMonoAux;
        UBYTE mFirstStereoFXSend;
        UBYTE mFirstStereoAux;
        UBYTE mFirstMain;
        UBYTE mFirstPAFL;
        UBYTE mFirstMonoMatrix;
        UBYTE mFirstStereoMatrix;
        UBYTE mEnd;
    };

    cMixMixer(cMixMixerDriver& driver, cNonVolatileStorageManager& storage,
              const sMixerConfigurationSettings& configuration, cDCALevelsAndMutes* dcaLevelsAndMutes,
              cMixMixerGangs* gangs, const cStageBoxSceneSafesOrRecallFilter& recallFilter,
              const cStageBoxSceneSafesOrRecallFilter& updateFilter, cFollowPanSettings* followPanSettings);
    ~cMixMixer() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    // The crossfade step.
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void SyncFollowPans(UWORD frames) override;

    // The rack identity holds a new mixer configuration: every mix is reset and renumbered.
    void NewMixerConfiguration();
    // The MIDI manager installs itself; from then on message changes are reported to it.
    void SetMIDIManager(cStageBoxMIDIManager* midiManager) { mMIDIManager = midiManager; }

    // Read access.
    const sLayout& GetLayout() const { return mLayout; }
    // The record of a mix; a mix beyond the last is reported and gives mix 0's record.
    const sMixAttributes& GetMixAttributes(UBYTE mix) const;
    // The gain last set from source into destination; off for numbers beyond the last mix.
    GAIN GetRawGain(UBYTE source, UBYTE destination) const;
    bool GetMixMute(UBYTE mix) const;
    void GetMixBussNumberFromMixOutputNumberAndStereo(UBYTE mix, UBYTE& outMix, bool& outStereo) const;
    bool CanSourceMixNumberHaveFollowPan(UBYTE mix) const;
    bool IsMixNumberFollowPanOn(UBYTE mix, UBYTE destination) const;
    bool SuppressEditorLocalDependencies() const;
    // True when any change was tracked since tracking was last switched.
    bool GetDirty() const;
    bool IsCrossfadeActive() const { return mCrossfadeActive; }
    // A crossfade has targets to ramp to: the ticks step it from the next one on. Between
    // crossfades the object rests.
    void StartCrossfade()
    {
        mCrossfadeActive = true;
        WakeForTicks();
    }

    // Gain law.
    GAIN CalculateTotalMainGain(UBYTE mix) const;
    GAIN CalculateGain(UBYTE source, UBYTE destination, GAIN total) const;
    // Writes the master output gain of a mix to the driver.
    void SetMixGain(UBYTE mix);
    // Recomputes every raw gain whose source is the mix (or its stereo pair).
    void SetThisMixsGains(UBYTE mix);
    void SetRawGain(UBYTE source, UBYTE destination, GAIN gain);

    // Control groups ("DCA Levels and Mutes").
    void SetDCAGroupGain(UBYTE group, GAIN gain) override;
    void SetDCAGroupMute(UBYTE group, bool mute) override;
    void SetDCAGroupPAFLState(UBYTE group, UBYTE paflBus, bool listen) override;
    bool AreAnyGroupsInDCAGroup(UBYTE group) const;
    // The groups are heard on the input side of the listen buses, every other mix on the output side.
    bool AreAnyInputSideChannelsInDCAGroup(UBYTE group) const override { return AreAnyGroupsInDCAGroup(group); }
    bool AreAnyMixesInDCAGroup(UBYTE group) const;
    bool IsChannelMutedByDCA(UBYTE mix) const;
    // Left a scene preview: the next live recall turns every bus's default main PAFL back on.
    void SetPendingDefaultMainPAFL() override { mPendingDefaultMainPAFL = true; }

    // Listening.
    void CancelPAFLs(UBYTE paflBus, bool force) override;
    void SetOutputAFLMode(bool afl, UBYTE paflBus) override;
    void SetInputAFLMode(bool afl, UBYTE paflBus) override;
    bool GetGlobalPAFLActive(UBYTE paflBus) const;
    bool GetGroupPAFLActive(UBYTE paflBus) const;
    bool IsInputSidePAFLActive(UBYTE paflBus) const override { return GetGroupPAFLActive(paflBus); }
    bool IsOutputSidePAFLActive(UBYTE paflBus) const override { return GetGlobalPAFLActive(paflBus); }
    bool IsPAFLActive(UBYTE mix, UBYTE paflBus) const;
    void StashAndClearMixPAFLS(UBYTE paflBus) override;
    void RestoreMixPAFLS(UBYTE paflBus) override;
    void SetDefaultMainPAFL(UBYTE paflBus, bool on) override;
    // From the monitor manager while a listen point feeds the bus instead.
    void MutePAFLBuss(bool mute, UBYTE paflBus);

    // Gang synchronisation: copies a setting of mix from onto mix to.
    void SyncMainGain(UBYTE from, UBYTE to);
    void SyncMainMute(UBYTE from, UBYTE to);
    void SyncImageControl1(UBYTE from, UBYTE to);
    void SyncImageControl2(UBYTE from, UBYTE to);
    void SyncMainDivergence(UBYTE from, UBYTE to);
    void SyncMainRouting(UBYTE from, UBYTE to);
    void SyncMainOn(UBYTE from, UBYTE to);
    void SyncMainMonoOn(UBYTE from, UBYTE to);
    void SyncMainLFESend(UBYTE from, UBYTE to);
    void SyncMainNonLFELevel(UBYTE from, UBYTE to);
    void SyncAuxOnSwitches(UBYTE from, UBYTE to);
    void SyncAuxPreSwitches(UBYTE from, UBYTE to);
    void SyncAuxGains(UBYTE from, UBYTE to);
    void SyncDCAGroupSwitches(UBYTE from, UBYTE to);
    void SyncAuxPans(UBYTE from, UBYTE to);
    void SyncMatrix(UBYTE from, UBYTE to);
    void SyncMatrixOnSwitches(UBYTE from, UBYTE to);
    void SyncMatrixPreSwitches(UBYTE from, UBYTE to);
    void SyncMatrixGains(UBYTE from, UBYTE to);
    void SyncMatrixPans(UBYTE from, UBYTE to);

    // Incoming MIDI: applied without gang spreading, change marks or a report back.
    void MIDISetMixGain(UBYTE mix, UWORD value);
    void MIDISetMixMute(UBYTE mix, bool mute);
    void MIDISetMainOnSwitch(UBYTE mix, bool on);
    void MIDISetDCAGroupAssign(UBYTE group, UBYTE mix, bool assigned);
    void MIDISetAuxGain(UBYTE mix, UBYTE destination, UWORD value);
    void MIDISetMatrixGain(UBYTE mix, UBYTE destination, UWORD value);

    // Follow pan: a group's pan drives the pans of its sends to the stereo buses that follow it.
    void UpdateFollowPan(UBYTE mix, const sPanXFade& imageControl, UWORD frames);

    // Scene records.
    // Applies the record at offset to the attribute set; returns the offset after it, 0 when
    // the record is refused (unknown version, or shorter than its counts say).
    UWORD SetStatus(sMixAttributes* attributes, const cKVNetMessage& message, bool ignoreSafes, UWORD offset);
    // The record of an attribute set as the payload of message (length set to fit).
    bool BuildStatus(const sMixAttributes* attributes, cKVNetMessage& message) const;
    const sMixSceneSafeRecallFilter& GetMixSceneSafeRecallFilter(UBYTE mix) const;

private:
    friend class cMixMixerParameterDecoder;
    friend class cMixMixerStatusRecord;

    // MixMixer.cpp: model and numbering.
    void SetUpMixAttributes();
    void ResetAllRecords();
    void SetUpPanBalanceLevels();
    void InformObjectsOfNewSettings();
    void CreateAssignments();
    bool IsMix(UBYTE mix) const { return mix < kNumberOfMixes; }
    bool IsLeftHalf(UBYTE mix) const { return mix + 1 < kNumberOfMixes && mAttributes[mix].IsLeftHalf(); }
    bool IsGroup(UBYTE mix) const;
    bool IsInputSide(UBYTE mix) const { return mix < mLayout.mFirstMonoAux; }
    bool IsLive(const sMixAttributes* attributes) const { return attributes == mAttributes; }
    sMixSceneSafeRecallFilter& Track(UBYTE mix) { return mTrackingFilters[mix]; }

    // Sending one parameter of the object to every linked object (nothing while scratch is set).
    void SendUBYTE(UWORD method, UBYTE value);
    void SendUWORD(UWORD method, UWORD value);
    void SendGain(UWORD method, GAIN gain);
    void SendGainAndFrames(UWORD method, GAIN gain, UWORD frames);
    void SendPosition(UWORD method, const sPanXFade& position, UWORD frames);
    void InformObjectsOfNewWedgeMemberSetting(UBYTE mix, bool on);
    void InformObjectsOfNewIEMMemberSetting(UBYTE mix, bool on);
    void InformObjectsOfNewOutputBalanceSetting(UBYTE mix, UBYTE position);

    // MixMixerGains.cpp.
    void SetRawGainAlways(UBYTE source, UBYTE destination, GAIN gain);
    void InformObjectsOfNewRawGain(UBYTE source, UBYTE destination);
    void SetImageControlGains(sMixAttributes* attributes, UBYTE mix);
    void Calculate5P1Surround(sMixAttributes* attributes, UBYTE mix);
    void SetAuxPanGains(sMixAttributes* attributes, UBYTE mix, UBYTE destination);
    void SetMatrixPanGains(sMixAttributes* attributes, UBYTE mix, UBYTE destination);
    void GetLawGains(const sMixAttributes& attributes, UBYTE index, GAIN& left, GAIN& right) const;
    void GetLCRFrontGains(UWORD position, GAIN& left, GAIN& centre, GAIN& right) const;
    GAIN SendIntoBus(const sMixAttributes& source, bool on, bool pre, GAIN send, GAIN total) const;
    GAIN GainIntoPAFL(UBYTE source, UBYTE destination, GAIN total) const;
    GAIN GainIntoMatrix(UBYTE source, UBYTE destination, GAIN total) const;
    void RecomputeSourceInto(UBYTE source, UBYTE firstDestination, UBYTE endDestination, GAIN total);
    void RecomputePAFLBus(UBYTE mix, UBYTE paflBus, GAIN total);
    bool IsStereoDestinationLeft(UBYTE destination) const;

    // MixMixerListening.cpp.
    bool OnPAFLStateMessage(const cKVNetMessage& message);
    bool OnMainPAFLGainMessage(const cKVNetMessage& message, bool right);
    void RecomputeForPAFLBus(UBYTE mix, UBYTE paflBus);
    void RecomputeEveryMixForPAFLBus(UBYTE paflBus, UBYTE firstMix, UBYTE endMix);
    bool IsPAFLBusValid(UBYTE paflBus, const char* operation) const;
    UBYTE GetPAFLMix(UBYTE paflBus) const { return UBYTE(mLayout.mFirstPAFL + 2 * paflBus); }
    bool RampMix(UBYTE mix);
    bool RampSends(UBYTE mix, bool matrices);

    // MixMixerSetters.cpp: the writes shared by messages, gang spreading, gang synchronisation,
    // MIDI and scene recall.
    bool ApplyMixGain(UBYTE mix, GAIN gain, UWORD frames, bool track);
    void ApplyMixMute(UBYTE mix, bool mute, bool track);
    void ApplyMainOn(UBYTE mix, bool on, bool mono, bool track);
    void ApplyImageControl(UBYTE mix, bool second, UWORD target, UWORD frames);
    void ApplyLCRMode(UBYTE mix, eLCRMode mode);
    void ApplyDivergence(UBYTE mix, UWORD position);
    void ApplyMainLevel(UBYTE mix, bool nonLFE, GAIN gain);
    void ApplySendSwitch(UBYTE mix, UBYTE destination, bool matrix, bool pre, bool value, bool track);
    void ApplySendGain(UBYTE mix, UBYTE destination, bool matrix, GAIN gain, UWORD frames, bool track);
    void SetAuxPan(sMixAttributes* attributes, UBYTE mix, UBYTE destination, UWORD target, UWORD frames);
    void SetMatrixPan(sMixAttributes* attributes, UBYTE mix, UBYTE destination, UWORD target, UWORD frames);
    void ApplyDCAAssign(UBYTE group, UBYTE mix, bool assigned, bool track);
    void ApplyMonitorSwitch(UBYTE mix, bool iem, bool on);
    void ApplyOutputBalance(sMixAttributes* attributes, UBYTE mix, UBYTE position);
    void SendMutedByDCA(UBYTE mix);
    bool WritesSourceRightHalf(UBYTE mix, bool matrix) const;
    bool WritesDestinationRightHalf(UBYTE destination, bool matrix) const;

    // MixMixerGangsAndFollowPan.cpp.
    bool CheckSyncMixes(UBYTE from, UBYTE to, const char* operation) const;

    // The store protocol.
    void GetStatus(const sMixAttributes* attributes, const cKVNetMessage& request);
    void UpdateAbsoluteStatus(const cKVNetMessage& message);
    void UpdateRelativeStatus(const cKVNetMessage& message);
    void SetTrackingChanges(const cKVNetMessage& message);

    cMixMixerDriver& mDriver;
    const sMixerConfigurationSettings& mConfiguration;
    cDCALevelsAndMutes* mDCALevelsAndMutes;
    cMixMixerGangs* mGangs;
    cStageBoxMIDIManager* mMIDIManager;
    const cStageBoxSceneSafesOrRecallFilter& mRecallFilter;
    const cStageBoxSceneSafesOrRecallFilter& mUpdateFilter;
    cFollowPanSettings* mFollowPanSettings;
    cPanLookup mPanLookup;

    UWORD* mStartSentinel;
    sMixAttributes* mAttributes;
    UWORD* mEndSentinel;
    // Records kept in memory when the storage block is not aligned for them.
    std::unique_ptr<sMixAttributes[]> mUnalignedFallback;
    sLayout mLayout;

    GAIN mRawGain[kNumberOfMixes][kNumberOfMixes];
    GAIN mControlGroupLevel[kNumberOfControlGroups];
    bool mControlGroupMute[kNumberOfControlGroups];
    bool mControlGroupListen[kNumberOfControlGroups][kNumberOfPAFLBuses];
    bool mOutputAFLMode[kNumberOfPAFLBuses];
    bool mInputAFLMode[kNumberOfPAFLBuses];
    bool mPAFLBusMuted[kNumberOfPAFLBuses];
    bool mDefaultMainPAFL[kNumberOfPAFLBuses];
    GAIN mMainPAFLGainLeft[kNumberOfMainChannels][kNumberOfPAFLBuses];
    GAIN mMainPAFLGainRight[kNumberOfMainChannels][kNumberOfPAFLBuses];
    bool mPAFLStash[kNumberOfMixes][kNumberOfPAFLBuses];

    sMixSceneSafeRecallFilter mTrackingFilters[kNumberOfMixes];
    bool mTrackingOn;
    bool mScratch;
    bool mPendingDefaultMainPAFL;
    bool mCrossfadeActive;
    UBYTE mTickDivider;
    cMixMixerStatusRecord mStatusRecord;
    cMixMixerParameterDecoder mParameterDecoder;
};
