#pragma once

#include "QRVCommon/ChannelMapperBase.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "QRVCommon/StageBox/StageBoxSceneSafeRecallFilters.h"
#include "StageBox/Core/ChannelMapper/RouterStructures.h"

#include <array>
#include <memory>
#include <mutex>

class cChannelMapperListener;
class cChannelMapperSceneRecord;
class cChannelMapperStereoRules;
class cChannelSelectorLinks;
class cNonVolatileStorageManager;
class cOutputPolarity;
class cQSnakeStatusManager;
class cStageBoxSceneSafesOrRecallFilter;

// One change flag per entry of the scene record, in record order: what changed since a scene
// update began to track.
struct sChannelMapperSceneDirtyFlags
{
    bool mInputPatch[NUMBER_OF_PATCH_INPUT_CHANNELS];
    bool mVirtualInputPatch[NUMBER_OF_PATCH_INPUT_CHANNELS];
    bool mVirtualSoundCheckOutputs[NUMBER_OF_PATCH_INPUT_CHANNELS];
    bool mVirtualInputActive[NUMBER_OF_PATCH_INPUT_CHANNELS];
    bool mVirtualSoundCheckPort;
    bool mVirtualSoundCheckRange;
    bool mInsertAReturns[NUMBER_OF_PATCH_INPUT_CHANNELS];
    bool mInsertBReturns[NUMBER_OF_PATCH_INPUT_CHANNELS];
    bool mVLXOutputs[NUMBER_OF_PATCH_VLX_OUTPUTS];
    bool mMonoGroupExternalInputs[64];
    bool mStereoGroupExternalInputs[32];
    bool mMonoAuxExternalInputs[64];
    bool mStereoAuxExternalInputs[32];
    bool mMainExternalInputs[6];
    bool mMonoMatrixExternalInputs[64];
    bool mStereoMatrixExternalInputs[32];
    bool mMonoGroupInsertReturns[64];
    bool mStereoGroupInsertReturns[32];
    bool mMonoAuxInsertReturns[64];
    bool mStereoAuxInsertReturns[32];
    bool mMainInsertReturns[6];
    bool mMonoMatrixInsertReturns[64];
    bool mStereoMatrixInsertReturns[32];
    bool mLocalOutputs[NUMBER_OF_PATCH_LOCAL_OUTPUTS];
    bool mTalkbackSource;
    bool mFXUnitInputs[NUMBER_OF_PATCH_FX_UNIT_INPUTS];
    bool mExternalTalkToPAFL[NUMBER_OF_PATCH_EXTERNAL_TALK_TO_PAFL];
    bool mIOPortOutputs[NUMBER_OF_PATCH_IO_PORTS][NUMBER_OF_PATCH_IO_PORT_OUTPUTS];
    bool mQSnakeOutputs[NUMBER_OF_PATCH_QSNAKE_LINKS][NUMBER_OF_PATCH_QSNAKE_OUTPUTS];
    bool mAuvoOutputs[NUMBER_OF_PATCH_AUVO_OUTPUTS];
    bool mDynamicsUnitInputs[NUMBER_OF_PATCH_DYNAMICS_UNITS];
    bool miMX6Outputs[NUMBER_OF_PATCH_IMX6_OUTPUTS];

    bool* MixExternalInputs(eMixPatchKind kind);
    bool* MixInsertReturns(eMixPatchKind kind);
    void Clear();
};

static_assert(sizeof(sChannelMapperSceneDirtyFlags) == 2501, "one flag per entry of the scene record");

// The rack's "Channel Mapper": every patch of the rack, one source per target, turned into the
// FPGA router's sequence, channel map and coefficient tables. Patch tables arrive as messages
// (one parameter per table), single settings as one-byte parameters; every table is kept in
// non-volatile storage and answered to new links. The talkback and signal generator take over
// mix channels' external inputs through tick-driven changeovers. Stereo rules and the scene
// record are components of their own, friends of this class.
class cChannelMapper : public cChannelMapperBase
{
public:
    static constexpr const char* kObjectName = "Channel Mapper";
    static constexpr UWORD kNumberOfParameters = 331;

    static constexpr UWORD kInputPatchMethod = 0x1000;
    static constexpr UWORD kVirtualSoundCheckPatchMethod = 0x1001;
    static constexpr UWORD kRangeStartMethod = 0x1002;
    static constexpr UWORD kRangeEndMethod = 0x1003;
    static constexpr UWORD kRangeEndPairMethod = 0x1004;
    static constexpr UWORD kRangeStartPairMethod = 0x1005;
    static constexpr UWORD kVirtualInputActiveBaseMethod = 0x1006;
    static constexpr UWORD kVirtualSoundCheckModeMethod = 0x1086;
    static constexpr UWORD kVirtualSoundCheckPortMethod = 0x1087;
    static constexpr UWORD kLocalOutputPatchMethod = 0x1088;
    static constexpr UWORD kInsertAReturnPatchMethod = 0x1089;
    static constexpr UWORD kInsertBReturnPatchMethod = 0x108A;
    static constexpr UWORD kIOPortOutputPatchBaseMethod = 0x108B;
    static constexpr UWORD kVLXOutputPatchMethod = 0x108E;
    static constexpr UWORD kQSnakeOutputPatchBaseMethod = 0x108F;
    static constexpr UWORD kAuvoOutputPatchMethod = 0x1091;
    static constexpr UWORD kMixExternalInputPatchBaseMethod = 0x1092;
    static constexpr UWORD kMixInsertReturnPatchBaseMethod = 0x1099;
    static constexpr UWORD kFXUnitInputPatchMethod = 0x10A0;
    static constexpr UWORD kTalkbackPatchMethod = 0x10A1;
    static constexpr UWORD kTalkbackAssignBaseMethod = 0x10A2;
    static constexpr UWORD kTalkbackAssignClearMethod = 0x10E2;
    static constexpr UWORD kTalkSwitch1Method = 0x10E3;
    static constexpr UWORD kTalkSwitch2Method = 0x10E4;
    static constexpr UWORD kTalkbackActiveMethod = 0x10E5;
    static constexpr UWORD kTalkbackResetMethod = 0x10E6;
    static constexpr UWORD kSignalGeneratorAssignBaseMethod = 0x10E7;
    static constexpr UWORD kFXShortReturnBaseMethod = 0x1127;
    static constexpr UWORD kFXShortSendBaseMethod = 0x1137;
    static constexpr UWORD kExternalTalkToPAFLPatchMethod = 0x1147;
    static constexpr UWORD kSurfaceHeadphonePAFLMethod = 0x1148;
    static constexpr UWORD kDynamicsUnitPatchMethod = 0x1149;
    static constexpr UWORD kiMX6PatchMethod = 0x114A;

    static constexpr UBYTE kNumberOfFXUnits = 16;
    static constexpr UWORD kStartSentinel = 14888;
    static constexpr UWORD kEndSentinel = 46932;
    // The changeover mute of a mix channel's external input.
    static constexpr SWORD kExternalInputChangeoverGain = -16384;

    // The first channel map index past the defined destinations: what an unknown port gives.
    static constexpr UWORD kNumberOfDefinedDestinations = 3633;
    // The router's rows in order; a destination's channel map index is its place in this list.
    static const RouterStructures::sSequenceRow mSequenceRAMDefinition[NUMBER_OF_SEQUENCE_ROWS];

    // portBStatusManagers: the expander status of the three I/O port slots; any may be null,
    // as may the audio core and the rack's expander status manager.
    cChannelMapper(cNonVolatileStorageManager& storage, cChannelMapperListener* audioCore,
                   cQSnakeStatusManager* qsnakeStatusManager,
                   const std::array<cQSnakeStatusManager*, 3>& portBStatusManagers,
                   const cStageBoxSceneSafesOrRecallFilter& updateFilter);
    ~cChannelMapper() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The channel selector manager, told around every change of an input channel's source or a
    // mix's external input source so that the selectors follow the new preamp; null (none) by
    // default. The manager sets itself and clears itself when it goes.
    void SetChannelSelectorManager(cChannelSelectorLinks* manager) { mChannelSelectorManager = manager; }
    cChannelSelectorLinks* GetChannelSelectorManager() const { return mChannelSelectorManager; }

    // Routing tables.
    UWORD GetChannelMapIndex(UBYTE port) const;
    UWORD GetSequenceWord(UWORD index) const;
    // A copy of one entry; a default (muted) entry with a trace beyond the map.
    RouterStructures::sChannelMap GetChannelMapEntry(UWORD index) const;
    RouterStructures::sCoefficient GetCoefficient(UWORD index) const;
    bool IsChannelMapChanged() const { return mChannelMapChanged; }
    bool IsCoefficientTableChanged() const { return mCoefficientsChanged; }
    // Routes one source into one destination. A source beyond its port, or a destination
    // beyond the defined ones, is refused with a trace and the entry stays as it was. True when
    // the entry changed.
    bool ConfigurePatchBay(const sAudioSource& source, UWORD index, UBYTE offset, bool invert);
    bool ConfigurePatchBay(const sAudioSource* sources, UWORD count, UWORD firstIndex, const bool* polarity);
    // Whether ConfigurePatchBay would accept the source at that offset.
    bool IsRoutable(const sAudioSource& source, UBYTE offset) const;
    // Writes the entry when one of its routing fields differs; true when it did.
    bool SetChannelMap(UWORD index, const RouterStructures::sChannelMap& entry);
    // Takes what changed since the last poll: clears every changed flag, coefficients first.
    void ClearChangedFlags();
    // Whether every destination a patch table feeds carries the route of its stored source;
    // the first that does not is traced.
    bool RoutesMatchStoredPatch() const;

    // The patch bays, each rewriting its destinations from the stored tables.
    void ConfigureInputPatchBay();
    void ConfigureInputInsertReturn1PatchBay();
    void ConfigureInputInsertReturn2PatchBay();
    void ConfigureStageBoxOutputPatchBay();
    // port: 0 to 2 for I/O ports 1 to 3.
    void ConfigureIOModuleOutputPatchBay(UBYTE port);
    void ConfigureIOModule1OutputPatchBay() { ConfigureIOModuleOutputPatchBay(0); }
    void ConfigureIOModule2OutputPatchBay() { ConfigureIOModuleOutputPatchBay(1); }
    void ConfigureIOModule3OutputPatchBay() { ConfigureIOModuleOutputPatchBay(2); }
    void ConfigureVLXOutputPatchBay();
    void ConfigureQSnake1OutputPatchBay();
    void ConfigureQSnake2OutputPatchBay();
    void ConfigureAuvoOutputPatchBay();
    void ConfigureMixExternalInputPatchBay();
    void ConfigureMixInsertReturnPatchBay();
    void ConfigureRackInputPatchBay();
    void ConfigureDynamicsInputs();
    void ConfigureiMX6PatchBay();
    void ConfigureExternalTalkToPAFLPatchBay();
    void ConfigureTalkbackPatchBay();
    void ConfigureFixedRouting();
    void ConfigureMixerInputs();
    void ConfigureMixChannelInputs();
    void ConfigureHeadphoneOutput();
    void ConfigureDelays();
    void ConfigureMonitorDSPPAFLInputs();

    // Insert assignments of every channel to the audio core.
    void SetInsertAssignments();
    // Recomputes the FX units' short send, short return and inserted flags and reports them to
    // the audio core and the links.
    void CheckForLongReturnsSendsAndInsertedFX();
    bool FXHasShortReturn(UBYTE fxUnit) const;
    bool FXHasShortSend(UBYTE fxUnit) const;
    bool FXIsInserted(UBYTE fxUnit) const;

    // Side chains: routes a key channel into the detector inputs of a channel's gate or
    // compressor, or of a dynamics unit. Channel kinds are those of eAudioChannelType: 0 an
    // input channel, 2 a mix channel (by mix number); no other kind has a side chain. True when
    // the routes were written; a refused request is traced and leaves the destinations as they
    // were, except that a stereo key whose right side lies beyond the channels keeps its left
    // route.
    static constexpr UBYTE kInputChannelKind = 0;
    static constexpr UBYTE kMixChannelKind = 2;
    bool SetSideChainSelect(bool compressor, UBYTE targetKind, UBYTE target, bool stereo, UBYTE keyKind, UBYTE key);
    bool SetDynamicsSideChainSelect(UBYTE unit, bool stereo, UBYTE keyKind, UBYTE key);

    // Talkback, signal generator and the external input changeovers.
    void SetTalkbackAssignState(UBYTE mixNumber, bool on);
    void SetSignalGeneratorAssignState(UBYTE mixNumber, bool on);
    void TalkbackAssignClear();
    void TalkbackReset();
    // switchNumber 0 or 1.
    void TalkbackTalkChanged(UBYTE switchNumber, bool on);
    void SendTalkbackActive();
    bool GetTalkbackActive() const;
    bool GetTalkbackAssign(UBYTE mixNumber) const;
    bool GetSignalGeneratorAssign(UBYTE mixNumber) const;
    void ChangeExternalInputSource(UBYTE mixNumber);
    // Start the external input changeover of one mix number, each when its signal must move:
    // talkback overrides the signal generator while talk is active.
    void ResetExternalInput(UBYTE mixNumber);
    void SlateTalkback(UBYTE mixNumber);
    void ClearTalkback(UBYTE mixNumber);
    void SlateSignalGenerator(UBYTE mixNumber);
    void ClearSignalGenerator(UBYTE mixNumber);

    // Output polarity: the owned "Output Socket Polarity" object, and the routes it asks for
    // when a flag changes. slot 0 to 2 is I/O port 1 to 3.
    cOutputPolarity& GetOutputPolarity() const { return *mOutputPolarity; }
    void NewLocalOutputPolarity(UBYTE output);
    void NewQSnake1Polarity(UBYTE output);
    void NewQSnake2Polarity(UBYTE output);
    void NewQSnakePortBPolarity(UBYTE slot, UBYTE output);

    // Input trims: the fine rest of an analogue input's gain, in 1/256 dB (0x8001 mutes), as
    // the coefficient of its routes. Rack inputs 0 to 63; expander inputs 0 to 63 on the rack's
    // links or 0 to 383 (128 per slot) behind the I/O ports. An input beyond its range is
    // refused with a trace; while offline nothing is written.
    void SetStageBoxInputGain(UBYTE input, SWORD gain);
    void SetQSnakeInputGain(UWORD input, SWORD gain, bool behindIOPort);
    // A changed expander device: the inputs of its cards that carry no analogue inputs go back
    // to unity.
    void QSnakeDeviceStatusChanged(eQSnakeLocation location, eQSnakeDevice device, eQSnakeUnitType unitType);
    void SetOffline(bool offline) { mOffline = offline; }
    bool IsOffline() const { return mOffline; }

    // Configuration changes from the audio core, through the USB driver.
    void NewMixerConfiguration();
    void NewInputStereoConfiguration();
    const sIPStereoConfigurationData& GetInputStereoConfiguration() const { return mInputStereoConfiguration; }

    // The patch safes of the next recall, from the audio core.
    void SetRecallFilter(const sChannelMapperSceneSafeRecallFilter& filter) { mRecallFilter = filter; }
    const sChannelMapperSceneSafeRecallFilter& GetRecallFilter() const { return mRecallFilter; }
    bool IsTracking() const { return mTracking; }
    const sChannelMapperSceneDirtyFlags& GetSceneDirtyFlags() const { return mSceneDirty; }

    // Read access to the stored tables.
    const sAudioSource& InputPatch(UBYTE input) const;
    sAudioSource StoredSource(eAudioTargetType target, UWORD index) const;
    UBYTE GetVirtualSoundCheckPort() const { return *mVirtualSoundCheckPort; }
    UBYTE GetVirtualSoundCheckRangeStart() const { return *mVirtualSoundCheckRangeStart; }
    UBYTE GetVirtualSoundCheckRangeEnd() const { return *mVirtualSoundCheckRangeEnd; }
    eVirtualSoundCheckMode GetVirtualSoundCheckMode() const { return *mVirtualSoundCheckMode; }
    bool GetVirtualInputActiveFlag(UBYTE input) const;

private:
    friend class cChannelMapperStereoRules;
    friend class cChannelMapperSceneRecord;

    // The output groups whose sockets can invert their polarity.
    enum ePolarityGroup : UBYTE {
        POLARITY_NONE = 0,
        POLARITY_LOCAL_OUTPUTS = 1,
        POLARITY_QSNAKE_1_OUTPUTS = 2,
        POLARITY_QSNAKE_2_OUTPUTS = 3,
        POLARITY_IO_PORT_1_OUTPUTS = 4,
    };

    enum eChangeoverState : ULONG { CHANGEOVER_IDLE = 0, CHANGEOVER_MUTING = 1, CHANGEOVER_UNMUTING = 2 };

    // Construction.
    void ComputeSequenceWords();
    void InitialiseCoefficients();
    void AllocateStorage(cNonVolatileStorageManager& storage);
    void ConfigureDefaultMap();
    void ConfigureAll();
    void InitialiseTalkbackState();

    // Routing.
    bool ResolveRoute(const sAudioSource& source, UBYTE offset, bool invert, RouterStructures::sChannelMap& entry,
                      bool trace) const;
    // As above, with a virtual soundcheck input taken from the given port.
    bool ResolveRoute(const sAudioSource& source, UBYTE offset, bool invert, RouterStructures::sChannelMap& entry,
                      bool trace, UBYTE virtualSoundCheckPort) const;
    UBYTE CurrentVirtualSoundCheckPort() const;
    bool IsDestinationValid(UWORD index) const;
    void SetFixedRoute(UWORD index, UBYTE port, UWORD address);
    void SetMutedFixedRoute(UWORD index);
    bool RouteIOPortOutput(UBYTE port, UWORD output, const sAudioSource& stored);
    bool RouteVLXOutput(UWORD output);
    bool OutputPolarity(UBYTE group, UWORD output) const;
    void RouteMixExternalInput(eMixPatchKind kind, UBYTE number, UBYTE mix);
    void RouteMixInsertReturn(eMixPatchKind kind, UBYTE number, UBYTE mix);

    // Messages.
    bool HasPayload(const cKVNetMessage& message, UWORD length) const;
    // Tracking on or off; every scene dirty flag is cleared.
    void SetTrackingChanges(const cKVNetMessage& message);
    // Tells the links a table after a patch message: the received message passed on when the
    // stored table equals it, else the stored table to every link, the sender too.
    void InformTableAfterPatch(const cKVNetMessage& received, UWORD method, const sAudioSource* table, UWORD count);
    void InformObjectsOfChannelPatch(UWORD method, const sAudioSource* table, UWORD count);
    void FillInMessageData(UWORD offset, const sAudioSource* table, UWORD count);
    void AnnounceByte(UWORD method, UBYTE value);
    bool CanUpdateEvenIfInsertSend(const sAudioSource& stored, const sAudioSource& received) const;
    // Reads one entry of a patch table; false when the received source is refused (traced).
    bool ReadPatchEntry(const cKVNetMessage& message, UWORD position, sAudioSource& source) const;
    bool RouterOutputPatch(const cKVNetMessage& message, UWORD position, sAudioSource* table, bool* dirty, UWORD count,
                           UWORD firstIndex, UBYTE polarityGroup);
    bool IOPortOutputPatch(const cKVNetMessage& message, UBYTE port);
    bool VLXOutputPatch(const cKVNetMessage& message);
    bool InputChannelPatch(const cKVNetMessage& message);
    bool VirtualInputChannelPatch(const cKVNetMessage& message);
    bool VirtualSoundCheckOutputPatch(const cKVNetMessage& message, UWORD position);
    void SetVirtualSoundCheckRangeStart(UWORD value);
    void SetVirtualSoundCheckRangeEnd(UWORD value);
    bool SetVirtualInputActiveState(UBYTE input, bool active);
    bool SetVirtualSoundCheckMode(eVirtualSoundCheckMode mode);
    bool SetVirtualSoundCheckPort(UBYTE port);
    // The routes that depend on the virtual soundcheck state: input channels and the outputs
    // that can record.
    void ConfigureVirtualSoundCheckRoutes();
    // A range change is stored without routing; until the soundcheck routes are made again, a
    // destination the range decides may carry either of its two sources.
    bool mVirtualSoundCheckRangeUnrouted = false;
    bool InsertReturnPatch(const cKVNetMessage& message, bool insertB);
    // One handler per patch table message, each applying the table it names.
    bool LocalOutputPatch(const cKVNetMessage& message);
    bool IPChannelInsertReturn1Patch(const cKVNetMessage& message);
    bool IPChannelInsertReturn2Patch(const cKVNetMessage& message);
    bool IOModule1OutputPatch(const cKVNetMessage& message);
    bool IOModule2OutputPatch(const cKVNetMessage& message);
    bool IOModule3OutputPatch(const cKVNetMessage& message);
    bool QSnake1OutputPatch(const cKVNetMessage& message);
    bool QSnake2OutputPatch(const cKVNetMessage& message);
    bool AuvoOutputPatch(const cKVNetMessage& message);
    bool MonoGroupExternalInputPatch(const cKVNetMessage& message);
    bool StereoGroupExternalInputPatch(const cKVNetMessage& message);
    bool MonoAuxExternalInputPatch(const cKVNetMessage& message);
    bool StereoAuxExternalInputPatch(const cKVNetMessage& message);
    bool MainExternalInputPatch(const cKVNetMessage& message);
    bool MonoMatrixExternalInputPatch(const cKVNetMessage& message);
    bool StereoMatrixExternalInputPatch(const cKVNetMessage& message);
    bool DynamicsUnitPatch(const cKVNetMessage& message);
    bool iMX6Patch(const cKVNetMessage& message);
    bool QSnakeOutputPatch(const cKVNetMessage& message, UBYTE link);
    bool MixExternalInputPatch(const cKVNetMessage& message, eMixPatchKind kind);
    bool MixInsertReturnPatch(const cKVNetMessage& message, eMixPatchKind kind);
    bool RackPatch(const cKVNetMessage& message);
    bool TalkbackPatch(const cKVNetMessage& message);
    bool ExternalTalkToPAFLPatch(const cKVNetMessage& message);
    void LinkMicPreToZerodB(const sAudioSource& source, bool remove);
    void LinkMicPreOnceToZerodB(const sAudioSource& source);
    bool HandleTalkbackMessage(cKVNetMessage& message);
    UWORD PatchTableMessageLength(UWORD method) const;
    // The stored table a patch parameter carries, with its entry count; null for others.
    const sAudioSource* TableOfMethod(UWORD method, UWORD& count) const;

    // Talkback.
    void StartChangeover(UBYTE mixNumber);
    // What the external input of a mix number carries now, and the offset of its side.
    sAudioSource ExternalInputSource(UBYTE mixNumber, UBYTE& offset) const;
    bool IsExternalInputHeld(UBYTE mixNumber) const;
    bool IsMixNumberValid(UBYTE mixNumber) const;

    // Trims.
    void SetTrimCoefficient(UWORD evenEntry, SWORD gain);
    cQSnakeStatusManager* StatusManagerOf(UBYTE location) const;
    void SetSurfaceHeadphonePAFLNumber(const cKVNetMessage& message);

    // Side chains.
    bool WriteSideChain(UWORD leftIndex, UWORD rightIndex, UBYTE port, UWORD base, UWORD count, bool stereo, UBYTE key);

    // Tell the channel selector manager, when there is one.
    void LinkInputMicPre(UBYTE input, UBYTE remove);
    void LinkExternalInput(UBYTE mix, UBYTE remove);

    cChannelMapperListener* mAudioCore;
    cChannelSelectorLinks* mChannelSelectorManager = nullptr;
    cQSnakeStatusManager* mQSnakeStatusManager;
    std::array<cQSnakeStatusManager*, 3> mPortBStatusManagers;
    const cStageBoxSceneSafesOrRecallFilter& mUpdateFilter;

    // Storage.
    UWORD* mStartSentinel = nullptr;
    UWORD* mEndSentinel = nullptr;
    bool* mTalkbackAssigns = nullptr;
    bool* mSignalGeneratorAssigns = nullptr;

    // Routing tables.
    UWORD mSequenceWords[CHANNEL_MAP_SIZE] = {};
    RouterStructures::sChannelMap mChannelMap[CHANNEL_MAP_SIZE];
    // The virtual soundcheck port each destination was last routed under: a new port routes
    // nothing, so until the next routing a destination may still follow an earlier one.
    UBYTE mRoutedUnderPort[CHANNEL_MAP_SIZE] = {};
    bool mChannelMapChanged = false;
    RouterStructures::sCoefficient mCoefficients[NUMBER_OF_COEFFICIENTS];
    bool mCoefficientsChanged = false;
    mutable std::recursive_mutex mMapMutex;
    mutable std::recursive_mutex mCoefficientMutex;

    std::unique_ptr<cOutputPolarity> mOutputPolarity;
    bool mOffline = false;

    bool mFXHasShortReturn[kNumberOfFXUnits] = {};
    bool mFXHasShortSend[kNumberOfFXUnits] = {};
    bool mFXIsInserted[kNumberOfFXUnits] = {};

    bool mTalkSwitch[2] = {};
    bool mTalkActive = false;
    eChangeoverState mChangeoverState[NUMBER_OF_PATCH_MIX_NUMBERS] = {};
    UBYTE mChangeoverCounter[NUMBER_OF_PATCH_MIX_NUMBERS] = {};
    bool mChangeoverPending = false;

    bool mTracking = false;
    sChannelMapperSceneDirtyFlags mSceneDirty = {};
    sChannelMapperSceneSafeRecallFilter mRecallFilter;
    bool mForcedRecall = false;
    bool mRecallInProgress = false;

    std::unique_ptr<cChannelMapperStereoRules> mStereoRules;
    std::unique_ptr<cChannelMapperSceneRecord> mSceneRecord;
};
