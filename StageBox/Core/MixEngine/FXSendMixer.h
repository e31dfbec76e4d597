#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/StageBox/StageBoxSceneSafeRecallFilters.h"
#include "StageBox/Core/MixEngine/ControlGroupMember.h"
#include "StageBox/Core/MixEngine/FXSendAttributes.h"

class cDCALevelsAndMutes;
class cFXSendMixerDriver;
class cNonVolatileStorageManager;
class cStageBoxMIDIManager;
class cStageBoxSceneSafesOrRecallFilter;

// The rack's "FX Send Mixer": the master section of the 16 FX sends, FX send s feeding effects
// unit s. The sends are summed into their buses by the channel and mix mixers; this object holds
// what follows the bus: the master level (with crossfades), the mute, the membership of the 32
// DCA and mute groups, the listens per PAFL bus and the wedge and IEM listen switches. From its
// records and the DCA object's group state it works out each send's total gain and its feeds to
// PAFL buses 0 and 1, which its driver writes to the FX DSPs.
//
// Among the listen sources it is an output-side one: the DCA object stashes its listens while an
// input-side listen is on and restores them when the last one ends.
//
// Every public operation refuses a send, control group or PAFL bus that does not exist with an
// error trace and changes nothing.
class cFXSendMixer : public cNetObject, public cControlGroupMember
{
public:
    static constexpr UBYTE kNumberOfFXSends = 16;
    static constexpr UBYTE kNumberOfControlGroups = 32;
    static constexpr UBYTE kMaximumNumberOfPAFLBuses = 10;
    // The driver feeds these listen buses only.
    static constexpr UBYTE kNumberOfDrivenPAFLBuses = 2;

    static constexpr UWORD kGainBaseMethod = 0x1000;
    static constexpr UWORD kMuteBaseMethod = 0x1010;
    // + 10 * send + PAFL bus
    static constexpr UWORD kPAFLStateBaseMethod = 0x1020;
    // + 16 * group + send
    static constexpr UWORD kDCAGroupAssignBaseMethod = 0x10C0;
    // Sent only: the send is muted through a group it belongs to.
    static constexpr UWORD kMutedByDCABaseMethod = 0x12C0;
    static constexpr UWORD kWedgeOnBaseMethod = 0x12D0;
    static constexpr UWORD kIEMOnBaseMethod = 0x12E0;
    static constexpr UWORD kNumberOfParameters = 752;

    static constexpr UWORD kStartSentinel = 26404;
    static constexpr UWORD kEndSentinel = 29747;

    static constexpr UBYTE kStatusRecordVersion = 1;
    // Per send: current gain (SWORD), mute, wedge on, IEM on, 32 group memberships.
    static constexpr int kStatusRecordSendLength = 37;
    static constexpr int kStatusRecordLength = 1 + kNumberOfFXSends * kStatusRecordSendLength;

    // Links itself into the DCA object, loads its records (the defaults when the storage block
    // is new or damaged) and gives the driver every send's level and listen feeds.
    cFXSendMixer(cNonVolatileStorageManager& storage, cFXSendMixerDriver* driver, cDCALevelsAndMutes* dcaLevelsAndMutes,
                 const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                 const cStageBoxSceneSafesOrRecallFilter& updateFilter,
                 const sMixerConfigurationSettings& mixerConfiguration);
    ~cFXSendMixer() override;

    // Parameters and the store protocol; everything else goes to the base.
    void EntrypointMessage(cKVNetMessage& message) override;
    // Carries out running crossfades, one step on every fourth tick.
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Until the MIDI manager links itself in, nothing is reported to MIDI.
    void SetMIDIManager(cStageBoxMIDIManager* midiManager) { mMIDIManager = midiManager; }
    // While set (the editor mirrors a live system) crossfades do not run.
    void SetSuppressEditorLocalDependencies(bool suppress) { mSuppressEditorLocalDependencies = suppress; }

    // --- Setters reached from messages ----------------------------------------------------------
    // The level in message form, with a crossfade of that many frames.
    void SetFXSendGain(UBYTE send, UWORD value, UWORD frames);
    void SetFXSendMute(UBYTE send, bool mute, bool fromMessage);
    // Listens on buses the configuration does not have, and repeated states, are ignored.
    void SetFXSendPAFL(UBYTE send, UBYTE paflBus, bool on);
    void SetDCAGroupAssign(UBYTE dca, UBYTE send, bool assign);
    void SetWedgeOnSwitch(UBYTE send, bool on);
    void SetIEMOnSwitch(UBYTE send, bool on);

    // --- Pushed in by the DCA object ------------------------------------------------------------
    void SetDCAGroupGain(UBYTE dca, GAIN gain) override;
    void SetDCAGroupMute(UBYTE dca, bool mute) override;
    void SetDCAGroupPAFLState(UBYTE dca, UBYTE paflBus, bool on) override;
    // Output AFL mode of the bus: after-fade (true) or pre-fade listen.
    void SetAFLMode(bool afl, UBYTE paflBus);
    // Clears the group listen mirrors of the bus and every send's listen on it (with force every
    // send's listen parameter is reported, whatever it was).
    void CancelPAFLs(UBYTE paflBus, bool force) override;
    // Puts the sends' listens on the bus aside and clears them, and brings them back.
    void StashAndClearMixPAFLS(UBYTE paflBus) override;
    void RestoreMixPAFLS(UBYTE paflBus) override;
    bool GetGlobalPAFLActive(UBYTE paflBus) const;
    // The sends are heard on the output side of the listen buses.
    void SetOutputAFLMode(bool afl, UBYTE paflBus) override { SetAFLMode(afl, paflBus); }
    bool IsOutputSidePAFLActive(UBYTE paflBus) const override { return GetGlobalPAFLActive(paflBus); }

    // From the monitor manager.
    void MutePAFLBuss(bool mute, UBYTE paflBus);

    // From the MIDI manager: applied and reported to the links, never back to MIDI.
    void MIDISetMainGain(UBYTE send, UWORD value);
    void MIDISetMainMute(UBYTE send, bool mute);
    void MIDISetDCAGroupAssign(UBYTE dca, UBYTE send, bool assign);

    // --- For the driver -------------------------------------------------------------------------
    // Gives the driver the send's total gain.
    void SetSendLevel(UBYTE send);
    // Gives the driver the send's feed to listen bus 0 or 1.
    void SetPAFLLevel(UBYTE send, UBYTE paflBus);
    // After the rack's mixer configuration changed: every send is reset, silently.
    void NewMixerConfiguration();

    // --- Queries --------------------------------------------------------------------------------
    // A send beyond the last reads as a reset record.
    const sFXSendAttributes& GetFXSendAttributes(UBYTE send) const;
    bool IsChannelMutedByDCA(UBYTE send) const;
    bool AreAnyFXSendsInDCAGroup(UBYTE dca) const;
    // The level plus the levels of the send's groups; off when any of them is off or muted. The
    // send's own mute is not counted.
    GAIN CalculateTotalMainGain(UBYTE send) const;
    // The total gain, off while the send is muted.
    GAIN CalculateTotalGain(UBYTE send) const;
    // The send listens on the bus itself or through one of its groups.
    bool IsPAFLActive(UBYTE send, UBYTE paflBus) const;
    // The listen buses the configuration has (at most 10).
    UBYTE GetNumberOfPAFLBuses() const;
    bool IsCrossFadeActive() const { return mCrossFadeActive; }
    // A crossfade has targets to ramp to: the ticks step it from the next one on. Between
    // crossfades the object rests.
    void StartCrossFade()
    {
        mCrossFadeActive = true;
        WakeForTicks();
    }
    bool GetTrackingChanges() const { return mTrackingChanges; }

    // --- Scene records --------------------------------------------------------------------------
    // The filter a record is applied with: the recall filter for a live recall; for an update the
    // tracking filter while tracking is on, else the update filter.
    const sFXSendSceneSafeRecallFilter& GetFXSendSceneSafeRecallFilter(bool forUpdate, UBYTE send) const;
    // Replies M_REPLY_OK with the record of the given attributes to the request's sender.
    void GetStatus(const sFXSendAttributes* attributes, const cKVNetMessage& request);
    // Applies the record at offset to the 16 attributes (live: the mixer's own, reported and
    // written; scratch: a copy, silently). Returns the offset past the record, or 0 when it is
    // refused (unknown version, or shorter than a record), changing nothing.
    int SetStatus(sFXSendAttributes* attributes, const cKVNetMessage& message, bool scratch, bool ignoreSafes, int offset);
    void UpdateAbsoluteStatus(const cKVNetMessage& message);
    void UpdateRelativeStatus(const cKVNetMessage& message);
    void SetTrackingChanges(const cKVNetMessage& message);
    // current = stored + (current - reference) for the levels the update filter takes.
    void PerformRelativeSceneUpdate(const sFXSendAttributes* reference, const sFXSendAttributes* stored,
                                    sFXSendAttributes* current) const;
    static GAIN AddRelativeGain(GAIN reference, GAIN stored, GAIN current);

    // Report the send's mute / muted-by-DCA state on its parameter.
    void MuteChanged(UBYTE send);
    void MutedByDCAChanged(UBYTE send, bool mutedByDCA);

private:
    bool IsSendValid(UBYTE send) const;
    bool IsControlGroupValid(UBYTE dca) const;
    bool IsPAFLBusValid(UBYTE paflBus) const;

    // Returns false when the message is not one this object handles (then it is not passed on).
    bool HandleParameter(const cKVNetMessage& message);
    GAIN CalculatePAFLLevel(UBYTE send, UBYTE paflBus) const;
    // Total gain to the driver, then the listen feeds of the buses in AFL mode.
    void RefreshSend(UBYTE send);
    // Total gain and both listen feeds to the driver.
    void WriteSendAndFeeds(UBYTE send);
    void SetPAFLLevelOfAllSends(UBYTE paflBus);
    bool AnyChangesTracked() const;
    bool ReadStatusRecordHeader(const cKVNetMessage& message, int offset) const;
    void PackStatusRecord(const sFXSendAttributes* attributes, cKVNetMessage& message) const;

    void SendParameterUBYTE(UWORD method, UBYTE value);
    void SendParameterUWORD(UWORD method, UWORD value);
    void SendGainAndFrames(UWORD method, GAIN gain, UWORD frames);

    cStageBoxMIDIManager* mMIDIManager;
    cDCALevelsAndMutes* mDCALevelsAndMutes;
    cFXSendMixerDriver* mDriver;
    UWORD* mStartSentinel;
    sFXSendAttributes* mAttributes;
    UWORD* mEndSentinel;
    GAIN mDCAGain[kNumberOfControlGroups];
    bool mDCAMute[kNumberOfControlGroups];
    bool mDCAPAFL[kNumberOfControlGroups][kMaximumNumberOfPAFLBuses];
    bool mAFLMode[kMaximumNumberOfPAFLBuses];
    bool mStash[kNumberOfFXSends][kMaximumNumberOfPAFLBuses];
    bool mPAFLBussMuted[kMaximumNumberOfPAFLBuses];
    bool mCrossFadeActive;
    UBYTE mCrossFadeTickCount;
    const cStageBoxSceneSafesOrRecallFilter& mRecallFilter;
    const cStageBoxSceneSafesOrRecallFilter& mUpdateFilter;
    const sMixerConfigurationSettings& mMixerConfiguration;
    sFXSendSceneSafeRecallFilter mTrackedChanges[kNumberOfFXSends];
    bool mTrackingChanges;
    bool mSuppressEditorLocalDependencies;
};
