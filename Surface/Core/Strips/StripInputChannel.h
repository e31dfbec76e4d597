#pragma once

#include "Surface/Core/Strips/ChannelStripControl.h"
#include "Surface/Core/Strips/StripPreAmps.h"

class cChannelMapperDiscovery;
class cQSnakeStatusManager;

// The strip of one input channel, or of a stereo input pair by its left channel. Besides the
// base's level, mute, pan and DCA state it follows the channel's processing the surface shows
// (compressor threshold, high-pass frequency, direct output, automatic mic mixer priority) and
// its sends to every mix, so that the selected mix's send is shown and changed on the fader, the
// rotaries, the on and pre keys. Its gain rotary reaches the preamp of the channel's source or
// the channel's digital trim, relinked as the patch, the preamp option, virtual soundcheck, the
// expanders and the surface's link port change.
class cStripInputChannel : public cChannelStripControl
{
public:
    enum eParameter : UWORD {
        P_GROUP_ASSIGN = 0x1037, // + mix
        P_AUX_ON = 0x1077,
        P_AUX_PRE = 0x10B7,
        P_AUX_LEVEL = 0x10F7,
        P_AUX_PAN = 0x1137,
        P_DIRECT_OUT = 0x1177,
        P_PREAMP_TRIM_ON_SURFACE = 0x1178,
        P_HPF_FREQUENCY = 0x1179,
        P_METER_SOURCE = 0x117A,
        P_AMM_PRIORITY = 0x117B,
        P_AMM_MODE = 0x117C,
        P_AMM_ACTIVE_INPUT = 0x117D,
        P_MATRIX_ON = 0x117E, // + mix
        P_MATRIX_PRE = 0x11BE,
        P_MATRIX_LEVEL = 0x11FE,
        P_MATRIX_PAN = 0x123E,
        P_AMM_METER_SOURCE = 0x127E,
    };
    static constexpr UWORD kNumberOfParameters = 639;

    // The expander status managers and the mirror may be null (then every source is treated
    // as a source without a card).
    cStripInputChannel(const char* name, const sStripConfig& config, cStripManagerInterface* manager,
                       const cStageBoxDiscoveryObjectBase* rackDiscovery, const cChannelMapperDiscovery* channelMapper,
                       const cQSnakeStatusManager* surfaceStatus, const cQSnakeStatusManager* rackStatus,
                       const cQSnakeStatusManager* const surfacePortStatus[2],
                       const cQSnakeStatusManager* const rackPortStatus[3]);
    ~cStripInputChannel() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE index) override;
    void RotaryFunctionChange() override;
    void NewRotaryMode(eCustomRotaryId rotary) override;
    void NoSendsOnFadersChanged() override;
    void ChannelColoursChanged() override;
    void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber) override;
    void SurfaceGainRotary(UWORD value, cChannelListener* source) override;
    void SurfacePanRotary(UWORD value, cChannelListener* source) override;
    void SurfaceCustomRotaryValue(eCustomRotaryId rotary, UWORD value, cChannelListener* source) override;
    void SurfaceSORRotary(UWORD value, cChannelListener* source) override;
    void SurfaceFader(UWORD value, cChannelListener* source) override;
    void ToggleOn(cChannelListener* source) override;
    void TogglePre() override;
    void UpdateMainOn() override;
    bool IsMainPan() override;

    // --- Setters; those of switches send only a change ----------------------------------------
    void SetGroupAssign(bool on, UBYTE mix);
    void SetAuxAssign(bool on, UBYTE mix);
    void SetAuxGain(UWORD gain, UBYTE mix);
    // False, with the stored pan sent again, while the mix follows the main pan.
    bool SetAuxPan(UWORD pan, UBYTE mix);
    void SetMatrixAssign(bool on, UBYTE mix);
    void SetMatrixGain(UWORD gain, UBYTE mix);
    bool SetMatrixPan(UWORD pan, UBYTE mix);
    void SetDirectOut(UWORD level);
    void SetCompressorThreshold(UWORD threshold);
    void SetHPFFrequency(UWORD frequency);
    void SetAMMPriorityGain(UWORD priority);

    bool GetGroupAssign(UBYTE mix) const { return mix < NUMBER_OF_MIX_NUMBERS && mGroupAssign[mix]; }
    bool GetAuxAssign(UBYTE mix) const { return mix < NUMBER_OF_MIX_NUMBERS && mAuxOn[mix]; }
    UWORD GetAuxGain(UBYTE mix) const { return mix < NUMBER_OF_MIX_NUMBERS ? mAuxGain[mix] : 0; }
    UWORD GetAuxPan(UBYTE mix) const { return mix < NUMBER_OF_MIX_NUMBERS ? mAuxPan[mix] : 0; }
    bool GetMatrixAssign(UBYTE mix) const { return mix < NUMBER_OF_MIX_NUMBERS && mMatrixOn[mix]; }
    UWORD GetMatrixGain(UBYTE mix) const { return mix < NUMBER_OF_MIX_NUMBERS ? mMatrixGain[mix] : 0; }
    bool HasMicPreAmpGain() const { return mHasMicPreAmpGain; }
    bool HasNoPreAmp() const { return mNoPreAmp; }
    const char* GetSocketText() const { return mSocketText; }

    // --- Patch and preamp changes -------------------------------------------------------------
    void SetSocketIDString();
    void NewIPChannelPatch() { SetSocketIDString(); }
    void CreatePreAmpAssignments(UBYTE remove, eVeloxConnection connection);
    // Around a change of the channel's source (remove, then 0), or an expander's status (255).
    void LinkInputPreAmp(eVeloxConnection connection, UBYTE remove);
    // Around a change of the surface link's far end, for a source on the rack or its ports.
    void LinkSurfacePreAmps(eVeloxConnection connection, UBYTE remove);
    void VirtualSoundCheckActiveChanged();
    // The selected mix's pan the rotary shows; false when it has none.
    bool GetPanValue(UWORD& pan) const;

private:
    enum eSendKind { SEND_NONE, SEND_AUX, SEND_MATRIX };

    void CreateAssignments(UBYTE remove);
    void CreateChannelMeterAssignments(UBYTE remove);
    void NewMeterSource(const cKVNetMessage& message, bool automaticMicMixer);
    void NewAMMActiveInput(bool on);
    void RelinkPreAmp(bool& flag, bool value);
    eVeloxConnection CurrentConnection() const;
    sStripPreAmpContext PreAmpContext(eVeloxConnection connection) const;
    // Handlers of the own parameters; false for a method of the base.
    bool HandleSendMessage(const cKVNetMessage& message);
    bool HandleProcessingMessage(const cKVNetMessage& message);
    void NewPreAmpTrimLevel(UWORD gain);
    void SendLevelFromRack(eSendKind kind, UBYTE mix, UWORD level);
    void SendPanFromRack(eSendKind kind, UBYTE mix, UWORD pan);
    // The kind of send the selected mix is, with its levels.
    eSendKind SelectedSendKind() const;
    bool IsSelectedSend(eSendKind kind, UBYTE mix) const;
    UWORD SelectedSendLevel() const;
    bool IsAuxPan() const;
    bool IsMatrixPan() const;
    bool IsAMMPriorityUsable() const { return mAMMActiveInput && !mAMMMode; }
    // The bar and type of the current rotary function, on one listener or all.
    void ShowRotaryFunction(cChannelListener* only);
    void ShowSendOrPanRotary(cChannelListener* only);
    void ShowCustomRotary(eCustomRotaryId rotary, cChannelListener* only);
    void ShowCustomRotaryRange(eCustomRotaryId rotary, cChannelListener* only);
    void ShowKeys(cChannelListener* listener);
    void SetFaderSource();
    // A send level set on the surface: stored, sent, and shown where the send shows.
    void SurfaceSendLevel(eSendKind kind, UBYTE mix, UWORD value);
    void StoreSendLevel(eSendKind kind, UBYTE mix, UWORD value);
    // The custom rotary modes of an input beyond the channel level the base handles.
    void PerformOwnCustomRotary(eCustomRotaryId rotary, cChannelListener* source, UWORD value);

    const cChannelMapperDiscovery* mChannelMapperDiscovery;
    const cQSnakeStatusManager* mSurfaceQSnakeStatus;
    const cQSnakeStatusManager* mStageBoxQSnakeStatus;
    const cQSnakeStatusManager* mSurfacePortQSnakeStatus[2] = {};
    const cQSnakeStatusManager* mStageBoxPortQSnakeStatus[3] = {};
    UWORD mAuxGain[NUMBER_OF_MIX_NUMBERS] = {};
    UWORD mAuxPan[NUMBER_OF_MIX_NUMBERS] = {};
    bool mAuxOn[NUMBER_OF_MIX_NUMBERS] = {};
    bool mAuxPre[NUMBER_OF_MIX_NUMBERS] = {};
    bool mGroupAssign[NUMBER_OF_MIX_NUMBERS] = {};
    UWORD mMatrixGain[NUMBER_OF_MIX_NUMBERS] = {};
    UWORD mMatrixPan[NUMBER_OF_MIX_NUMBERS] = {};
    bool mMatrixOn[NUMBER_OF_MIX_NUMBERS] = {};
    bool mMatrixPre[NUMBER_OF_MIX_NUMBERS] = {};
    bool mPreAmpTrimOnSurface = false;
    bool mVirtualSoundCheckActive = false;
    UWORD mCompressorThreshold = 0x5200;
    UWORD mHPFFrequency = 10699;
    UWORD mAMMPriority = 0x7100;
    bool mAMMMode = false;
    bool mAMMActiveInput = false;
    UWORD mMeterSourceBase = 0x1206;
    UWORD mAMMMeterSourceBase = 0x1006;
    // The preamp the links were made to, removed with the same names.
    sStripPreAmp mLinkedPreAmp;
    bool mPreAmpLinked = false;
};
