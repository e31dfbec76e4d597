#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/MIDIManager.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>

class cNonVolatileStorageManager;
class cStageBoxMIDIControls;
struct sMixerConfigurationSettings;

// The rack's MIDI control, "MIDI Manager". It has no port: MIDI reaches it from other nodes
// (the MIDI-over-TCP connections, the surface, the machine-control mediator, the scene custom
// MIDI) and everything it sends goes out on 0x1001 to all of them. Notes, NRPNs and SysEx on the
// five channels from the base channel set mutes, levels, assignments, send levels, names,
// colours and preamps; program changes recall scenes and recalls go out as program changes;
// MIDI clock sets the tempo. The mixers call the Send operations after each change they make.
//
// Changes that arrive as MIDI are kept pending and applied together on the next tick, the last
// value of each item winning; so are program changes, only the last of a tick recalling its
// scene.
class cStageBoxMIDIManager : public cMIDIManager
{
public:
    static constexpr const char* kObjectName = "MIDI Manager";
    static constexpr const char* kSceneManagerName = "StageBox Scene Manager";
    static constexpr UWORD kNumberOfParameters = 5;
    static constexpr UWORD kTempoParameter = 0x1003;
    static constexpr UWORD kSceneRecallParameter = 0x1004;
    static constexpr UWORD kSceneManagerRecallParameter = 0x1000;
    static constexpr UBYTE kHighestBaseChannel = 11;
    static constexpr UWORD kNumberOfScenes = 500;
    static constexpr UBYTE kNumberOfProgramBanks = 4;
    static constexpr UWORD kStorageFrontSentinel = 0xFEC2;
    static constexpr UWORD kStorageBackSentinel = 0x203A;
    // The system's SysEx identifier: the non-commercial manufacturer ID, then a product code.
    static constexpr std::array<UBYTE, 5> kSysExIdentifier = {0x7D, 0x00, 0x00, 0x4F, 0x56};
    static constexpr UBYTE kClocksPerTempo = 24;

    // NRPN parameters.
    static constexpr UBYTE kNRPNLevel = 0x17;
    static constexpr UBYTE kNRPNMainOn = 0x18;
    static constexpr UBYTE kNRPNPreampGain = 0x19;
    static constexpr UBYTE kNRPNDCAAssign = 0x40;

    // Wall-clock milliseconds, as the clock's arrival times are kept.
    using tClock = std::function<int64_t()>;

    // Without controls nothing MIDI asks for is applied; without storage the base channel is not
    // kept. A scene manager name links its recall parameter to 0x1004 both ways; null makes no
    // link.
    cStageBoxMIDIManager(const char* name, cStageBoxMIDIControls* controls, cNonVolatileStorageManager* storage,
                         const char* sceneManagerName = kSceneManagerName);
    ~cStageBoxMIDIManager() override;

    // Links the scene manager of that name to 0x1004 both ways, synchronised.
    void CreateAssignments(const char* sceneManagerName);
    // Registers this manager with the mixers again.
    void SetAsMainMIDIManager();
    void SetClock(tClock clock) { mClock = std::move(clock); }

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Called by the mixers after they made a change.
    void SendInputMute(UBYTE input, bool mute);
    void SendInputMainGain(UBYTE input, UWORD value);
    void SendInputDCAGroupAssign(UBYTE input, UBYTE dca, bool assigned);
    void SendInputMainOn(UBYTE input, bool on);
    void SendInputSendGain(UBYTE input, UBYTE mix, UWORD value);

    void SendMixMute(UBYTE mix, bool mute);
    void SendMixMainGain(UBYTE mix, UWORD value);
    void SendMixDCAGroupAssign(UBYTE mix, UBYTE dca, bool assigned);
    void SendMixMainOn(UBYTE mix, bool on);
    void SendMixSendGain(UBYTE mix, UBYTE destinationMix, UWORD value);

    void SendDCAMute(UBYTE dca, bool mute);
    void SendDCAGain(UBYTE dca, UWORD value);

    void SendFXSendMute(UBYTE fxSend, bool mute);
    void SendFXSendGain(UBYTE fxSend, UWORD value);
    void SendFXSendDCAGroupAssign(UBYTE fxSend, UBYTE dca, bool assigned);

    void SendFXReturnMute(UBYTE fxReturn, bool mute);
    void SendFXReturnGain(UBYTE fxReturn, UWORD value);
    void SendFXReturnDCAGroupAssign(UBYTE fxReturn, UBYTE dca, bool assigned);
    void SendFXReturnMainOn(UBYTE fxReturn, bool on);
    void SendFXReturnSendGain(UBYTE fxReturn, UBYTE mix, UWORD value);

    UBYTE GetProgramBank() const { return mProgramBank; }
    UWORD GetTempo() const { return mTempo; }

protected:
    // Also while a value or a scene recall waits for the tick.
    bool HasTickWork() const override;
    bool ProcessNoteOn(UBYTE channel, UBYTE note, UBYTE velocity) override;
    bool ProcessControlChange(UBYTE channel, UBYTE controller, UBYTE value, bool fromAnotherNode) override;
    bool ProcessProgramChange(UBYTE program) override;
    bool ProcessPitchChange(UBYTE channel, UBYTE data1, UBYTE data2) override;
    bool SystemRealtime(UBYTE status) override;
    bool ProcessSysex() override;
    bool MIDIChannelIsValid(UBYTE status) const override;

private:
    struct sPendingValue
    {
        UBYTE mValue = 0;
        bool mPending = false;
    };
    // Every item a strip may have; each kind of strip uses its own share.
    struct sPendingStrip
    {
        sPendingValue mMute;
        sPendingValue mLevel;
        sPendingValue mMainOn;
        std::array<sPendingValue, 32> mDCAAssign;
        std::array<sPendingValue, 64> mSendLevel;
    };
    enum ePendingItem { PI_MUTE, PI_LEVEL, PI_MAIN_ON, PI_DCA_ASSIGN, PI_SEND_LEVEL };
    struct sNRPNState
    {
        UBYTE mParameter = 0;
        UBYTE mNumber = 0;
    };

    const sMixerConfigurationSettings& Configuration() const;
    void LoadBaseChannel(cNonVolatileStorageManager* storage);
    void StoreBaseChannel();
    void Link(const char* sceneManagerName);

    // Incoming MIDI.
    bool ApplyDataEntry(UBYTE channel, const sNRPNState& nrpn, UBYTE value);
    // The pending strip a mute, level or assignment of the strip goes to; null for none.
    sPendingStrip* PendingStripOf(const sChannelStripKey& strip);
    // Sets the item on the strip and, for a main of a stereo pair, on its other main.
    bool SetPending(const sChannelStripKey& strip, ePendingItem item, UBYTE index, UBYTE value);
    void SetPendingValue(sPendingValue& item, UBYTE value);
    void SetPendingItem(sPendingStrip& pending, ePendingItem item, UBYTE index, UBYTE value);
    bool SetPendingSendLevel(const sChannelStripKey& source, const sChannelStripKey& destination, UBYTE value);
    void SceneRecalled(const cKVNetMessage& message);
    // Asks the scene manager to recall the last program's scene, for role 0.
    void RecallPendingScene();
    void ClockArrived();

    // SysEx.
    // The channels the rack answers to: the base channel and those of its further strips.
    bool IsChannelInRange(UBYTE channel) const;
    bool ProcessSysexBytes(const UBYTE* message, UWORD length);
    bool ProcessSysexMessage(UBYTE channel, UBYTE type, const UBYTE* data, UWORD dataLength);
    bool SetNameFromSysex(UBYTE channel, const sChannelStripKey& strip, const UBYTE* characters, UWORD count);
    void SendSysex(UBYTE channel, UBYTE type, std::initializer_list<UBYTE> data, const UBYTE* more = nullptr,
                   UWORD moreLength = 0);

    // Outgoing MIDI.
    void SendStripMute(const sChannelStripKey& strip, bool mute);
    void SendNRPN(UBYTE channel, UBYTE number, UBYTE parameter, UBYTE value);
    void SendStripNRPN(const sChannelStripKey& strip, UBYTE parameter, UBYTE value);
    void SendSendLevel(const sChannelStripKey& source, const sChannelStripKey& destination, UWORD level);
    void DropPending(sPendingValue& item) { item.mPending = false; }
    sChannelStripKey MixStrip(UBYTE mix) const;
    sChannelStripKey FXSendStrip(UBYTE fxSend) const;

    // Applying.
    void ApplyPending();
    void ApplyInput(UBYTE input, sPendingStrip& pending);
    void ApplyMix(UBYTE mix, sPendingStrip& pending);
    void ApplyDCA(UBYTE dca, sPendingStrip& pending);
    void ApplyFXReturn(UBYTE fxReturn, sPendingStrip& pending);
    void ApplyFXSend(UBYTE fxSend, sPendingStrip& pending);

    cStageBoxMIDIControls* mControls;
    UWORD* mStoredFrontSentinel = nullptr;
    UBYTE* mStoredBaseChannel = nullptr;
    UWORD* mStoredBackSentinel = nullptr;

    bool mAnythingPending = false;
    std::array<sPendingStrip, 128> mInputs;
    std::array<sPendingStrip, 64> mMixes;
    std::array<sPendingStrip, 32> mDCAs;
    std::array<sPendingStrip, 16> mFXReturns;
    std::array<sPendingStrip, 16> mFXSends;
    // One pair for this unit's own port, one for MIDI from other nodes.
    std::array<sNRPNState, 2> mNRPN;

    UBYTE mProgramBank = 0;
    UWORD mPendingScene = 0;
    bool mSceneRecallPending = false;
    UBYTE mClockCount = 0;
    std::deque<int64_t> mClockTimes;
    UWORD mTempo = 0;
    tClock mClock;
};
