#pragma once

#include "Surface/Core/Strips/ChannelStripControl.h"
#include "Surface/Core/Strips/StripSends.h"

// The strip of one stereo FX return: strip n drives the rack's FX return channels 2n and 2n + 1
// through the left one. Besides the base's level, routing, pan and DCA state it keeps the FX
// return's sends to every mix and shows the selected mix's send.
class cStripFXReturnChannel : public cChannelStripControl
{
public:
    enum eParameter : UWORD {
        P_MATRIX_ON = 0x1177, // + mix
        P_MATRIX_PRE = 0x11B7,
        P_MATRIX_LEVEL = 0x11F7,
        P_MATRIX_PAN = 0x1237,
    };
    static constexpr UWORD kNumberOfParameters = 631;

    cStripFXReturnChannel(const char* name, const sStripConfig& config, cBankSwitcherManager* manager,
                          const cStageBoxDiscoveryObjectBase* rackDiscovery);
    ~cStripFXReturnChannel() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE index) override;
    void RotaryFunctionChange() override;
    void NewRotaryMode(eCustomRotaryId rotary) override;
    void NoSendsOnFadersChanged() override { mSends.NoSendsOnFadersChanged(); }
    void ChannelColoursChanged() override { mSends.ChannelColoursChanged(); }
    void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber) override;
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

protected:
    // The channel level, as the base does, and a send-level rotary's send.
    void PerformCustomRotaryFunction(eCustomRotaryId rotary, cChannelListener* source, UWORD value) override;

private:
    void CreateAssignments();
    // The bar and type of the current rotary function, on one listener or all, with the colour
    // and name.
    void ShowRotaryFunction(cChannelListener* only);
    void ShowCustomRotary(eCustomRotaryId rotary, cChannelListener* only);

    bool mGroupAssign[NUMBER_OF_MIX_NUMBERS] = {};
    bool mAuxSendOn[NUMBER_OF_MIX_NUMBERS] = {};
    bool mAuxSendPre[NUMBER_OF_MIX_NUMBERS] = {};
    UWORD mAuxSendGain[NUMBER_OF_MIX_NUMBERS] = {};
    UWORD mAuxSendPan[NUMBER_OF_MIX_NUMBERS] = {};
    bool mMatrixSendOn[NUMBER_OF_MIX_NUMBERS] = {};
    bool mMatrixSendPre[NUMBER_OF_MIX_NUMBERS] = {};
    UWORD mMatrixSendGain[NUMBER_OF_MIX_NUMBERS] = {};
    UWORD mMatrixSendPan[NUMBER_OF_MIX_NUMBERS] = {};
    // Works on the send tables above; a send-level custom rotary's bar counts the plain value.
    cStripSends mSends;
};
