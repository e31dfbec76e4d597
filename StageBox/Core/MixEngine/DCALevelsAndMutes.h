#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/StageBox/StageBoxSceneSafeRecallFilters.h"
#include "StageBox/Core/MixEngine/DCAAttributes.h"

#include <memory>
#include <vector>

class cControlGroupMember;
class cMonitorMixer;
class cNonVolatileStorageManager;
class cStageBoxMIDIManager;
class cStageBoxSceneSafesOrRecallFilter;

// The rack's "DCA Levels and Mutes": the level, mute, force to 0 dB and listens of the 32
// control groups (groups 0 to 23 the DCAs, 24 to 31 the mute groups), kept in non-volatile
// storage and pushed into every object that owns member channels (a cControlGroupMember; in the
// rack the input mixer, the FX return mixer, the FX send mixer and the mix mixer, in that order).
// Each member adds the current group levels to its channels' own and silences the channels of a
// muted or off group.
//
// It is also the one arbiter of listening (PAFL) across the mixers: it keeps every PAFL bus's add
// mode and input and output AFL modes, is asked by a mixer before one of its listens turns on,
// puts the listens of mix outputs aside while an input-side listen is on and brings them back when
// the last one ends, and keeps the PAFL active indication of every bus (parameter 0x118A + bus).
//
// The members, the monitor mixer and the MIDI manager link themselves in as they are built and out
// as they go; every use skips one that is not linked. Runs on the syscall thread only; it has no
// lock of its own. The implementation is split by job: DCALevelsAndMutes.cpp (storage, messages,
// levels, mutes, MIDI, crossfades), DCALevelsAndMutesListening.cpp (listen arbitration, AFL
// modes, scene preview) and DCALevelsAndMutesSceneRecords.cpp (the store protocol).
class cDCALevelsAndMutes : public cNetObject
{
public:
    static constexpr UBYTE kNumberOfGroups = 32;
    static constexpr UBYTE kMaximumNumberOfPAFLBuses = sDCAAttributes::kNumberOfPAFLBuses;
    static constexpr UWORD kNumberOfParameters = 466;

    // Parameter methods: base + index as each comment says.
    static constexpr UWORD kGainBaseMethod = 0x1000;           // + group; UWORD gain, optional UWORD frames
    static constexpr UWORD kMuteBaseMethod = 0x1020;           // + group
    static constexpr UWORD kGroupPAFLStateBaseMethod = 0x1040; // + 10 * group + PAFL bus
    static constexpr UWORD kPAFLAddModeBaseMethod = 0x1180;    // + PAFL bus
    static constexpr UWORD kPAFLActiveBaseMethod = 0x118A;     // + PAFL bus, sent only
    static constexpr UWORD kClearPAFLsBaseMethod = 0x1194;     // + PAFL bus, payload ignored
    static constexpr UWORD kInputAFLModeBaseMethod = 0x119E;   // + PAFL bus
    static constexpr UWORD kOutputAFLModeBaseMethod = 0x11A8;  // + PAFL bus
    static constexpr UWORD kForceToZerodBBaseMethod = 0x11B2;  // + group

    static constexpr UWORD kStartSentinel = 6500;
    static constexpr UWORD kEndSentinel = 25617;

    static constexpr UBYTE kStatusRecordVersion = 1;
    // A version byte, then per group: mute, force to 0 dB and the current gain (SWORD).
    static constexpr int kStatusRecordGroupLength = 4;
    static constexpr int kStatusRecordLength = 1 + kNumberOfGroups * kStatusRecordGroupLength;

    // Loads the stored groups and modes (the defaults when the storage block is new or damaged).
    // The filters and the configuration are referenced, not copied.
    cDCALevelsAndMutes(cNonVolatileStorageManager& storage, const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                       const cStageBoxSceneSafesOrRecallFilter& updateFilter,
                       const sMixerConfigurationSettings& mixerConfiguration);
    ~cDCALevelsAndMutes() override;

    // Parameters and the store protocol (10, 11, 14, 15, 18, 19); everything else goes to the base.
    void EntrypointMessage(cKVNetMessage& message) override;
    // Carries out running crossfades, one step on every fourth tick.
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // --- Links, filled in by the objects themselves (null withdraws) --------------------------
    // A member is given the groups' changes after the members added before it; adding one twice,
    // or null, changes nothing.
    void AddControlGroupMember(cControlGroupMember* member);
    void RemoveControlGroupMember(const cControlGroupMember* member);
    void SetMonitorMixer(cMonitorMixer* monitorMixer) { mMonitorMixer = monitorMixer; }
    void SetMIDIManager(cStageBoxMIDIManager* midiManager) { mMIDIManager = midiManager; }
    // While set (the editor mirrors a live system) crossfades do not run.
    void SetSuppressEditorLocalDependencies(bool suppress) { mSuppressEditorLocalDependencies = suppress; }

    // Pushes every group's level, mute and listens and every bus's AFL modes into the mixers,
    // then evaluates every bus. Called once every mixer exists.
    void TellMixersOfSettings();

    // --- Setters reached from messages ------------------------------------------------------
    // The level in message form, with a crossfade of that many frames. A forced group refuses
    // it and puts its senders back to 0 dB; false when the received message is not to be passed on.
    bool SetDCAGroupGain(UBYTE group, UWORD value, UWORD frames);
    void SetDCAGroupMute(UBYTE group, bool mute);
    // Listens on buses the configuration does not have, and repeated states, are ignored.
    void SetDCAGroupPAFLState(UBYTE group, UBYTE paflBus, bool on);
    void SetDCAGroupForceToZerodB(UBYTE group, bool force);
    // 1: a new listen on the bus adds to those already on; 0: it replaces them.
    void SetPAFLAddMode(UBYTE paflBus, bool add);
    // After-fade (1) or pre-fade listen for the input side / for mix outputs and FX sends.
    void InputAFLMode(UBYTE paflBus, bool afl);
    void OutputAFLMode(UBYTE paflBus, bool afl);

    // --- Listen arbitration -----------------------------------------------------------------
    // Re-evaluates every bus of the configuration.
    void SetPAFLActiveLEDS();
    // Re-evaluates one bus: brings back the mix listens put aside once no input-side listen is
    // left, sends the PAFL active indication and sets the bus's default main PAFL and PFL trim.
    void SetPAFLActiveLEDS(UBYTE paflBus);
    // Called by a mixer just before one of its listens on the bus turns on. An input-side listen
    // puts the mix outputs' listens aside; unless the bus adds listens, every other listen on it
    // is cleared.
    void CancelPAFLs(bool inputSide, UBYTE paflBus);
    // A listen on a mix output (not a group) or an FX send turned on: the listens put aside stay
    // put aside.
    void CancelPAFLOverride(UBYTE paflBus);
    // Clears every group listen and every mixer's listens on the bus.
    void ClearPAFLs(UBYTE paflBus);
    // A pre-fade listen is active on the bus, so the monitor mixer applies its PFL trim.
    bool IsPFLTrimActive(UBYTE paflBus) const;
    // The wedge and IEM switches of a channel whose listen on bus 0 turned on, for the monitors.
    void ControlMonitorChannels(bool wedgeOn, bool iemOn);
    // Scene preview on and off. Leaving it clears every listen if any bus was evaluated meanwhile.
    void SetOffline(bool offline);

    // --- From the MIDI manager: applied and reported to the links, never back to MIDI --------
    void MIDISetDCAGroupGain(UBYTE group, UWORD value);
    void MIDISetDCAGroupMute(UBYTE group, bool mute);

    // --- Queries ----------------------------------------------------------------------------
    // A group beyond the last reads as a reset record.
    const sDCAAttributes& GetDCAAttributes(UBYTE group) const;
    bool GetPAFLAddMode(UBYTE paflBus) const;
    bool GetInputAFLMode(UBYTE paflBus) const;
    bool GetOutputAFLMode(UBYTE paflBus) const;
    // Set while the mix outputs' listens on the bus are put aside for an input-side listen.
    bool IsPAFLOverride(UBYTE paflBus) const;
    // The indication last sent for the bus.
    bool IsPAFLActive(UBYTE paflBus) const;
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
    // True when any change was tracked since tracking was last switched.
    bool GetDirty() const;

    // --- Scene records ----------------------------------------------------------------------
    // The filter a record is applied with: the recall filter for a live recall; for an update the
    // tracking filter while tracking is on, else the update filter.
    const sDCASceneSafeRecallFilter& GetDCASceneSafeRecallFilter(bool forUpdate, UBYTE group) const;
    // Replies M_REPLY_OK with the record of the given 32 groups to the request's sender.
    void GetStatus(const sDCAAttributes* attributes, const cKVNetMessage& request);
    // Applies the record at offset to the 32 groups (live: the object's own, given to the mixers
    // and reported; scratch: a copy, silently). Returns the offset past the record, or 0 when it
    // is refused (unknown version, or shorter than a record), changing nothing.
    int SetStatus(sDCAAttributes* attributes, const cKVNetMessage& message, bool scratch, bool ignoreSafes, int offset);
    void UpdateAbsoluteStatus(const cKVNetMessage& message);
    void UpdateRelativeStatus(const cKVNetMessage& message);
    void SetTrackingChanges(const cKVNetMessage& message);
    // current = stored + (current - reference) for the levels the update takes.
    void PerformRelativeSceneUpdate(const sDCAAttributes* reference, const sDCAAttributes* stored,
                                    sDCAAttributes* current) const;
    static GAIN AddRelativeGain(GAIN reference, GAIN stored, GAIN current);

private:
    // The storage image, in this order.
    struct sStoredBlock
    {
        UWORD mStartSentinel;
        sDCAAttributes mGroups[kNumberOfGroups];
        UBYTE mPAFLAddMode[kMaximumNumberOfPAFLBuses];
        UBYTE mInputAFLMode[kMaximumNumberOfPAFLBuses];
        UBYTE mOutputAFLMode[kMaximumNumberOfPAFLBuses];
        UWORD mEndSentinel;
    };
    static_assert(sizeof(sStoredBlock) == 610, "the control groups' storage block is 610 bytes");

    void LoadDefaults();
    bool IsGroupValid(UBYTE group) const;
    bool IsPAFLBusValid(UBYTE paflBus) const;

    bool HandleParameter(const cKVNetMessage& message);

    // Fan-out to the members, in the order they were added.
    void GiveGainToMixers(UBYTE group, GAIN gain);
    void GiveMuteToMixers(UBYTE group, bool mute);
    void GivePAFLStateToMixers(UBYTE group, UBYTE paflBus, bool on);
    void CancelMixersPAFLs(UBYTE paflBus, bool force);
    // Puts the mix outputs' and FX sends' listens on the bus aside, once.
    void OverrideMixListens(UBYTE paflBus);
    void SetMonitorPFLTrim(UBYTE paflBus);

    // Sends one parameter of this object to every link.
    void SendUBYTE(UWORD method, UBYTE value);
    void SendUWORD(UWORD method, UWORD value);
    void SendGainAndFrames(UWORD method, GAIN gain, UWORD frames);

    void PackStatusRecord(const sDCAAttributes* attributes, cKVNetMessage& message) const;
    bool ReadStatusRecordHeader(const cKVNetMessage& message, int offset) const;

    const sMixerConfigurationSettings& mMixerConfiguration;
    std::vector<cControlGroupMember*> mMembers;
    cMonitorMixer* mMonitorMixer = nullptr;
    cStageBoxMIDIManager* mMIDIManager = nullptr;

    sStoredBlock* mStored = nullptr;
    // Holds the block only when the storage could give no aligned one.
    std::unique_ptr<sStoredBlock> mUnalignedFallback;
    sDCAAttributes* mGroups = nullptr;

    // Set while the mix outputs' listens on the bus are put aside for an input-side listen.
    bool mPAFLOverride[kMaximumNumberOfPAFLBuses] = {};
    bool mInputSidePAFLActive[kMaximumNumberOfPAFLBuses] = {};
    bool mOutputSidePAFLActive[kMaximumNumberOfPAFLBuses] = {};
    bool mCrossFadeActive = false;
    UBYTE mCrossFadeTickCount;
    const cStageBoxSceneSafesOrRecallFilter& mRecallFilter;
    const cStageBoxSceneSafesOrRecallFilter& mUpdateFilter;
    sDCASceneSafeRecallFilter mTrackedChanges[kNumberOfGroups];
    bool mTrackingChanges = false;
    // Set by every bus evaluation; leaving a scene preview clears the listens only when set.
    bool mPAFLChanged = false;
    bool mSuppressEditorLocalDependencies = false;
};
