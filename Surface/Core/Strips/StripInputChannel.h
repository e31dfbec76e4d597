#pragma once

#include "Surface/Core/Strips/ChannelStripControl.h"
#include "Surface/Core/Strips/StripPreAmps.h"
#include "Surface/Core/Strips/StripSends.h"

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
    // as a source without a card). The mirror is the surface's channel mapper mirror, taken by
    // its discovery base: the mirror's own class lies in a library above the strips'.
    cStripInputChannel(const char* name, const sStripConfig& config, cBankSwitcherManager* manager,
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
    void NoSendsOnFadersChanged() override { mSends.NoSendsOnFadersChanged(); }
    void ChannelColoursChanged() override { mSends.ChannelColoursChanged(); }
    void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber) override;
    void SurfaceGainRotary(UWORD value, cChannelListener* source) override;
    void SurfacePanRotary(UWORD value, cChannelListener* source) override { mSends.SurfacePanRotary(value, source); }
    void SurfaceSORRotary(UWORD value, cChannelListener* source) override { mSends.SurfaceSORRotary(value, source); }
    void SurfaceFader(UWORD value, cChannelListener* source) override;
    void ToggleOn(cChannelListener* source) override { mSends.ToggleOn(source); }
    void TogglePre() override { mSends.TogglePre(); }
    void UpdateMainOn() override { mSends.UpdateMainOn(); }
    bool IsMainPan() override { return mSends.IsMainPan(); }

    // --- Sends; the setters of switches send only a change ------------------------------------
    void SetGroupAssign(bool on, UBYTE mix) { mSends.SetGroupAssign(on, mix); }
    void SetAuxAssign(bool on, UBYTE mix) { mSends.SetAuxAssign(on, mix); }
    void SetAuxGain(UWORD gain, UBYTE mix) { mSends.SetAuxGain(gain, mix); }
    // False, with the stored pan sent again, while the mix follows the main pan.
    bool SetAuxPan(UWORD pan, UBYTE mix) { return mSends.SetAuxPan(pan, mix); }
    void SetMatrixAssign(bool on, UBYTE mix) { mSends.SetMatrixAssign(on, mix); }
    void SetMatrixGain(UWORD gain, UBYTE mix) { mSends.SetMatrixGain(gain, mix); }
    bool SetMatrixPan(UWORD pan, UBYTE mix) { return mSends.SetMatrixPan(pan, mix); }
    bool GetGroupAssign(UBYTE mix) const { return mSends.GetGroupAssign(mix); }
    bool GetAuxAssign(UBYTE mix) const { return mSends.GetAuxAssign(mix); }
    UWORD GetAuxGain(UBYTE mix) const { return mSends.GetAuxGain(mix); }
    UWORD GetAuxPan(UBYTE mix) const { return mSends.GetAuxPan(mix); }
    bool GetMatrixAssign(UBYTE mix) const { return mSends.GetMatrixAssign(mix); }
    UWORD GetMatrixGain(UBYTE mix) const { return mSends.GetMatrixGain(mix); }
    UWORD GetMatrixPan(UBYTE mix) const { return mSends.GetMatrixPan(mix); }
    bool IsAuxPan() const { return mSends.IsAuxPan(); }
    bool IsMatrixPan() const { return mSends.IsMatrixPan(); }
    // The selected mix's pan the rotary shows; false when it has none.
    bool GetPanValue(UWORD& pan) const { return mSends.GetPanValue(pan); }

    // --- The rack's send values; each takes its mix from the method ----------------------------
    void StageBoxNewGroupSwitch(const cKVNetMessage& message) { mSends.NewGroupSwitch(message); }
    void StageBoxNewAuxOnSwitch(const cKVNetMessage& message) { mSends.NewAuxOnSwitch(message); }
    void StageBoxNewAuxPreSwitch(const cKVNetMessage& message) { mSends.NewAuxPreSwitch(message); }
    void StageBoxNewAuxGain(const cKVNetMessage& message) { mSends.NewAuxGain(message); }
    void StageBoxNewAuxPan(const cKVNetMessage& message) { mSends.NewAuxPan(message); }
    void StageBoxNewMatrixOnSwitch(const cKVNetMessage& message) { mSends.NewMatrixOnSwitch(message); }
    void StageBoxNewMatrixPreSwitch(const cKVNetMessage& message) { mSends.NewMatrixPreSwitch(message); }
    void StageBoxNewMatrixGain(const cKVNetMessage& message) { mSends.NewMatrixGain(message); }
    void StageBoxNewMatrixPan(const cKVNetMessage& message) { mSends.NewMatrixPan(message); }

    // --- The rack's processing values (StripInputChannelMessages.cpp) ---------------------------
    void NewPreAmpTrimLevel(const cKVNetMessage& message);
    void NewPreAmpPad(const cKVNetMessage& message);
    void StageBoxNewCompressorThreshold(const cKVNetMessage& message);
    void StageBoxNewDirectOutLevel(const cKVNetMessage& message);
    // The preamp links are made again for the rack's preamp option.
    void TrimOnSurface(const cKVNetMessage& message);
    void StageBoxNewHPFFrequency(const cKVNetMessage& message);
    // The meter links follow the metering repeater's block of the meter source type (2 to 5).
    void NewMeterSource(const cKVNetMessage& message);
    void StageBoxNewAMMPriority(const cKVNetMessage& message);
    void StageBoxNewAMMMode(const cKVNetMessage& message);
    // The meter links follow, as the automatic mic mixer's meter source is taken or left.
    void StageBoxNewAMMActiveInput(const cKVNetMessage& message);
    void NewAMMMeterSource(const cKVNetMessage& message);

    // --- Setters of the processing values ---------------------------------------------------
    void SetDirectOut(UWORD level);
    void SetCompressorThreshold(UWORD threshold);
    void SetHPFFrequency(UWORD frequency);
    void SetAMMPriorityGain(UWORD priority);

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

protected:
    // The surface-side part of the preamp links, for a source on one of the surface's sockets.
    using cChannelStripControl::LinkSurfacePreAmps;
    // The channel level, as the base does, and the custom rotary modes of an input beyond it.
    void PerformCustomRotaryFunction(eCustomRotaryId rotary, cChannelListener* source, UWORD value) override;

private:
    // The bar and type of the current rotary function, on one listener or all, with the colour
    // and name.
    void ShowRotaryFunction(cChannelListener* only);
    // Whether the on key shows the main assignment while a selection without a send of this
    // channel is made: only in a main mix mode, or on connecting while an input or FX return is
    // selected.
    bool MainOnShown(bool connecting) const;
    void CreateAssignments(UBYTE remove);
    void CreateChannelMeterAssignments(UBYTE remove);
    // Moves the meter links to the base of the message's meter source type, stored in base; a
    // type 2 takes typeTwoBase.
    void MoveMeterSource(const cKVNetMessage& message, UWORD& base, UWORD typeTwoBase);
    // Every custom rotary in the mode shows the value, and the selected one the bar when
    // withBar; the bar's type and segments are given for the value.
    void CustomRotariesFollow(eCustomRotaryMode mode, UWORD value, bool withBar, eLowerDisplayType bar,
                              UBYTE segments);
    // The preamp links removed, the flag set to the value, the links made again and the view
    // redrawn.
    void RelinkPreAmp(bool& flag, bool value);
    eVeloxConnection CurrentConnection() const;
    sStripPreAmpContext PreAmpContext(eVeloxConnection connection) const;
    bool IsAMMPriorityUsable() const { return mAMMActiveInput && !mAMMMode; }
    void ShowCustomRotary(eCustomRotaryId rotary, cChannelListener* only);
    void ShowCustomRotaryRange(eCustomRotaryId rotary, cChannelListener* only);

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
    // Works on the send tables above.
    cStripSends mSends;
};
