#pragma once

#include "Surface/Core/Strips/MixStrip.h"

// The strip of one mono or stereo group. Inputs and FX returns are assigned to a group by a
// switch; a group is routed to the mains like an input and sends to auxes, FX sends and
// matrices like one. With an input or FX return selected the on key switches its assignment;
// with an aux or FX send selected the fader, keys and pan act on the group's send to it; with the
// group itself selected the on key assigns or removes every input and FX return at once.
class cStripGroupChannel : public cMixStrip
{
public:
    enum eParameter : UWORD {
        P_INPUT_ASSIGN = 0x127A, // + input 0 to 127
        P_FX_RETURN_ASSIGN = 0x12FA, // + FX return leg 0 to 31
        P_AUX_SEND_ON = 0x131A, // + aux or FX send mix number
        P_AUX_SEND_PRE = 0x135A,
        P_AUX_SEND_LEVEL = 0x139A,
        P_AUX_SEND_PAN = 0x13DA,
    };
    static constexpr UWORD kNumberOfParameters = 1050;

    cStripGroupChannel(const char* name, const sStripConfig& config, cBankSwitcherManager* manager,
                       const cStageBoxDiscoveryObjectBase* rackDiscovery, const cChannelMapperDiscovery* channelMapper,
                       const cQSnakeStatusManager* surfaceStatus, const cQSnakeStatusManager* rackStatus,
                       const cQSnakeStatusManager* const surfacePortStatus[2],
                       const cQSnakeStatusManager* const rackPortStatus[3]);
    ~cStripGroupChannel() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void SurfacePanRotary(UWORD value, cChannelListener* source) override;
    void ToggleOn(cChannelListener* source) override;
    void TogglePre() override;
    void UpdateMainOn() override;
    bool IsMainPan() override;
    bool IsAuxPan() const;
    bool SetMatrixPan(UWORD pan, UBYTE matrix) override;
    bool GetPanValue(UWORD& pan) const override;

    bool GetInputAssign(UBYTE input) const { return input < NUMBER_OF_INPUT_CHANNELS && mInputAssign[input]; }
    void SetInputAssign(bool on, UBYTE input);
    bool GetFXReturnAssign(UBYTE leg) const { return leg < NUMBER_OF_FX_RETURN_LEGS && mFXReturnAssign[leg]; }
    void SetFXReturnAssign(bool on, UBYTE leg);
    void SetAuxGain(UWORD gain, UBYTE mix);
    // False, with the stored pan sent again, while the mix follows the main pan.
    bool SetAuxPan(UWORD pan, UBYTE mix);
    // Every input and then every FX return assignment that differs is set and sent.
    void SetGlobalAssign(bool on);

protected:
    bool SelectedSend(sSend& send) override;
    bool CustomRotarySendOf(eCustomRotaryId rotary, sSend& send, sChannelStripKey& key) override;
    void ShowKeys(cChannelListener* listener) override;

private:
    void CreateAssignments();
    bool HandleGroupMessage(const cKVNetMessage& message);
    bool IsAuxSelected() const;
    void SendOf(UBYTE mix, sSend& send);

    bool mInputAssign[NUMBER_OF_INPUT_CHANNELS] = {};
    bool mFXReturnAssign[NUMBER_OF_FX_RETURN_LEGS] = {};
    UWORD mAuxSendGain[NUMBER_OF_MIX_NUMBERS] = {};
    UWORD mAuxSendPan[NUMBER_OF_MIX_NUMBERS] = {};
    bool mAuxSendOn[NUMBER_OF_MIX_NUMBERS] = {};
    bool mAuxSendPre[NUMBER_OF_MIX_NUMBERS] = {};
    bool mNextGlobalAssign = true;
};
