#pragma once

#include "Surface/Core/Strips/StripPreAmps.h"
#include "Surface/Core/Strips/StripSendsChannel.h"

class cChannelMapperDiscovery;
class cQSnakeStatusManager;

// The strip of one input channel, or of a stereo input pair by its left channel. Besides the
// base's level, mute, pan and DCA state it follows the channel's processing the surface shows
// (compressor threshold, high-pass frequency, direct output, automatic mic mixer priority) and
// its sends to every mix, so that the selected mix's send is shown and changed on the fader, the
// rotaries, the on and pre keys. Its gain rotary reaches the preamp of the channel's source or
// the channel's digital trim, relinked as the patch, the preamp option, virtual soundcheck, the
// expanders and the surface's link port change.
class cStripInputChannel : public cStripSendsChannel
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
    // as a source without a card).
    cStripInputChannel(const char* name, const sStripConfig& config, cBankSwitcherManager* manager,
                       const cStageBoxDiscoveryObjectBase* rackDiscovery, const cChannelMapperDiscovery* channelMapper,
                       const cQSnakeStatusManager* surfaceStatus, const cQSnakeStatusManager* rackStatus,
                       const cQSnakeStatusManager* const surfacePortStatus[2],
                       const cQSnakeStatusManager* const rackPortStatus[3]);
    ~cStripInputChannel() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void Connect(cChannelListener* listener) override;
    void NewRotaryMode(eCustomRotaryId rotary) override;
    void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber) override;
    void SurfaceGainRotary(UWORD value, cChannelListener* source) override;
    void SurfaceCustomRotaryValue(eCustomRotaryId rotary, UWORD value, cChannelListener* source) override;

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
    void ShowRotaryFunction(cChannelListener* only) override;
    // The surface-side part of the preamp links, for a source on one of the surface's sockets.
    using cChannelStripControl::LinkSurfacePreAmps;

private:
    void CreateAssignments(UBYTE remove);
    // False for a method of none of the processing parameters.
    bool HandleProcessingMessage(const cKVNetMessage& message);
    void CreateChannelMeterAssignments(UBYTE remove);
    void NewMeterSource(const cKVNetMessage& message, bool automaticMicMixer);
    void NewAMMActiveInput(bool on);
    void RelinkPreAmp(bool& flag, bool value);
    eVeloxConnection CurrentConnection() const;
    sStripPreAmpContext PreAmpContext(eVeloxConnection connection) const;
    void NewPreAmpTrimLevel(UWORD gain);
    bool IsAMMPriorityUsable() const { return mAMMActiveInput && !mAMMMode; }
    void ShowCustomRotary(eCustomRotaryId rotary, cChannelListener* only);
    void ShowCustomRotaryRange(eCustomRotaryId rotary, cChannelListener* only);
    // The custom rotary modes of an input beyond the channel level the base handles.
    void PerformOwnCustomRotary(eCustomRotaryId rotary, cChannelListener* source, UWORD value);

    const cChannelMapperDiscovery* mChannelMapperDiscovery;
    const cQSnakeStatusManager* mSurfaceQSnakeStatus;
    const cQSnakeStatusManager* mStageBoxQSnakeStatus;
    const cQSnakeStatusManager* mSurfacePortQSnakeStatus[2] = {};
    const cQSnakeStatusManager* mStageBoxPortQSnakeStatus[3] = {};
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
