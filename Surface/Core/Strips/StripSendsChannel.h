#pragma once

#include "Surface/Core/Strips/ChannelStripControl.h"

// A channel that sends to the mixes: its group assignments, its sends to every aux, FX send and
// matrix (on, pre, level, pan), by mix number. The selected mix's send is shown and changed on
// the fader (unless "No Sends On Faders" is on or the rotaries show the sends), the sends
// rotary, the on and pre keys and the pan rotary. The input and FX return strips are such
// channels; they differ in where their matrix sends lie and in what their rotaries show.
class cStripSendsChannel : public cChannelStripControl
{
public:
    enum eParameter : UWORD {
        P_GROUP_ASSIGN = 0x1037, // + mix
        P_AUX_ON = 0x1077,
        P_AUX_PRE = 0x10B7,
        P_AUX_LEVEL = 0x10F7,
        P_AUX_PAN = 0x1137,
    };
    // The first of the 64 parameters of each matrix send value.
    struct sMatrixParameters
    {
        UWORD mOn;
        UWORD mPre;
        UWORD mLevel;
        UWORD mPan;
    };

    cStripSendsChannel(const char* name, UWORD numberOfParameters, const sStripConfig& config,
                       cBankSwitcherManager* manager, const cStageBoxDiscoveryObjectBase* rackDiscovery,
                       const sMatrixParameters& matrix);
    ~cStripSendsChannel() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE index) override;
    void RotaryFunctionChange() override;
    void NoSendsOnFadersChanged() override;
    void ChannelColoursChanged() override;
    void SurfacePanRotary(UWORD value, cChannelListener* source) override;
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

    bool GetGroupAssign(UBYTE mix) const { return mix < NUMBER_OF_MIX_NUMBERS && mGroupAssign[mix]; }
    bool GetAuxAssign(UBYTE mix) const { return mix < NUMBER_OF_MIX_NUMBERS && mAuxOn[mix]; }
    UWORD GetAuxGain(UBYTE mix) const { return mix < NUMBER_OF_MIX_NUMBERS ? mAuxGain[mix] : 0; }
    UWORD GetAuxPan(UBYTE mix) const { return mix < NUMBER_OF_MIX_NUMBERS ? mAuxPan[mix] : 0; }
    bool GetMatrixAssign(UBYTE mix) const { return mix < NUMBER_OF_MIX_NUMBERS && mMatrixOn[mix]; }
    UWORD GetMatrixGain(UBYTE mix) const { return mix < NUMBER_OF_MIX_NUMBERS ? mMatrixGain[mix] : 0; }
    UWORD GetMatrixPan(UBYTE mix) const { return mix < NUMBER_OF_MIX_NUMBERS ? mMatrixPan[mix] : 0; }
    // The selected mix's pan the rotary shows; false when it has none.
    bool GetPanValue(UWORD& pan) const;

protected:
    enum eSendKind { SEND_NONE, SEND_AUX, SEND_MATRIX };

    // The bar and type of the current rotary function, on one listener or all, with the colour
    // and name.
    virtual void ShowRotaryFunction(cChannelListener* only) = 0;
    // Whether a send-level custom rotary's bar counts its level as a level (its low four bits
    // cleared first) when the rotary shows it, is turned or follows the rack.
    virtual bool SendRotaryBarLevelType() const { return true; }
    // Links the sends of the configuration's groups, auxes, FX sends and matrices from the rack
    // object, by the first parameter of each kind there (the matrix sends' object may differ).
    struct sRackSends
    {
        const char* mObject;
        UWORD mGroupAssign;
        UWORD mAuxLevel;
        UWORD mAuxOn;
        UWORD mAuxPre;
        UWORD mAuxPan;
        const char* mMatrixObject;
        UWORD mMatrixLevel;
        UWORD mMatrixOn;
        UWORD mMatrixPre;
        UWORD mMatrixPan;
        // Each source parameter is base + stride × channel + mix.
        UWORD mStride;
    };
    // The group and aux links, then the matrix links; an input strip makes its other links between
    // the two, so it calls both halves itself.
    void LinkSends(const sRackSends& rack, UBYTE channel, UBYTE remove);
    void LinkGroupAndAuxSends(const sRackSends& rack, UBYTE channel, UBYTE remove);
    void LinkMatrixSends(const sRackSends& rack, UBYTE channel, UBYTE remove);
    // False for a message of none of the send ranges; one of them goes to its handler below,
    // which takes the send's mix from the method.
    bool HandleSendMessage(const cKVNetMessage& message);
    void StageBoxNewGroupSwitch(const cKVNetMessage& message);
    void StageBoxNewAuxOnSwitch(const cKVNetMessage& message);
    void StageBoxNewAuxPreSwitch(const cKVNetMessage& message);
    void StageBoxNewAuxGain(const cKVNetMessage& message);
    void StageBoxNewAuxPan(const cKVNetMessage& message);
    void StageBoxNewMatrixOnSwitch(const cKVNetMessage& message);
    void StageBoxNewMatrixPreSwitch(const cKVNetMessage& message);
    void StageBoxNewMatrixGain(const cKVNetMessage& message);
    void StageBoxNewMatrixPan(const cKVNetMessage& message);
    void ShowSendOrPanRotary(cChannelListener* only);
    // The send-level custom rotary's send: its value, or false when its mix does not exist.
    bool CustomSendLevel(eCustomRotaryId rotary, UWORD& level) const;
    bool ShowCustomSendRotary(eCustomRotaryId rotary, cChannelListener* only);
    // A send-level custom rotary turned on the surface.
    void PerformSendCustomRotary(eCustomRotaryId rotary, cChannelListener* source, UWORD value);
    // The keys and fader for the selected mix on one listener; connecting, it is told its main
    // assignment for a selected input or FX return whatever the main mix mode.
    void ShowKeys(cChannelListener* listener, bool connecting = false);
    void SetFaderSource();
    eSendKind SelectedSendKind() const;
    bool IsSelectedSend(eSendKind kind, UBYTE mix) const;
    UWORD SelectedSendLevel() const;
    bool IsAuxPan() const;
    bool IsMatrixPan() const;
    void StoreSendLevel(eSendKind kind, UBYTE mix, UWORD value);

    UWORD mAuxGain[NUMBER_OF_MIX_NUMBERS] = {};
    UWORD mAuxPan[NUMBER_OF_MIX_NUMBERS] = {};
    bool mAuxOn[NUMBER_OF_MIX_NUMBERS] = {};
    bool mAuxPre[NUMBER_OF_MIX_NUMBERS] = {};
    bool mGroupAssign[NUMBER_OF_MIX_NUMBERS] = {};
    UWORD mMatrixGain[NUMBER_OF_MIX_NUMBERS] = {};
    UWORD mMatrixPan[NUMBER_OF_MIX_NUMBERS] = {};
    bool mMatrixOn[NUMBER_OF_MIX_NUMBERS] = {};
    bool mMatrixPre[NUMBER_OF_MIX_NUMBERS] = {};

private:
    void SendSwitchFromRack(eSendKind kind, bool pre, UBYTE mix, bool flag);
    void SendLevelFromRack(eSendKind kind, UBYTE mix, UWORD level);
    void SendPanFromRack(eSendKind kind, UBYTE mix, UWORD pan);

    sMatrixParameters mMatrix;
};
