#pragma once

#include "Surface/Core/Strips/ChannelStripControl.h"
#include "Surface/Core/Strips/StripMessageRows.h"

// The sends of a channel strip to every mix, as the input and FX return strips show them: its
// group assignments and its sends to every aux, FX send and matrix (on, pre, level, pan), by mix
// number. The selected mix's send is shown and changed on the fader (unless "No Sends On Faders"
// is on or the rotaries show the sends), the sends rotary, the on and pre keys and the pan
// rotary. It works on the tables and the state of the strip it belongs to, and sends and tells
// the listeners through that strip; the two strips differ in where their matrix sends lie and in
// what their rotaries show.
class cStripSends
{
public:
    enum eParameter : UWORD {
        P_GROUP_ASSIGN = 0x1037, // + mix
        P_AUX_ON = 0x1077,
        P_AUX_PRE = 0x10B7,
        P_AUX_LEVEL = 0x10F7,
        P_AUX_PAN = 0x1137,
    };
    using tFlags = bool[NUMBER_OF_MIX_NUMBERS];
    using tWords = UWORD[NUMBER_OF_MIX_NUMBERS];
    // The strip's own tables, each indexed by mix number.
    struct sTables
    {
        tFlags& mGroupAssign;
        tFlags& mAuxOn;
        tFlags& mAuxPre;
        tWords& mAuxGain;
        tWords& mAuxPan;
        tFlags& mMatrixOn;
        tFlags& mMatrixPre;
        tWords& mMatrixGain;
        tWords& mMatrixPan;
    };
    // The first of the 64 parameters of each matrix send value.
    struct sMatrixParameters
    {
        UWORD mOn;
        UWORD mPre;
        UWORD mLevel;
        UWORD mPan;
    };
    // The sends of the configuration's groups, auxes, FX sends and matrices on the rack object,
    // by the first parameter of each kind there (the matrix sends' object may differ).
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

    // customBarLevelType: whether a send-level custom rotary's bar counts its level as a level
    // (its low four bits cleared first) when the rotary shows it, is turned or follows the rack.
    cStripSends(cChannelStripControl& strip, const sTables& tables, const sMatrixParameters& matrix,
                bool customBarLevelType);

    // --- Values from the rack, their payloads checked by the strip's dispatch (kStripSendRows) ----
    void NewGroupSwitch(const cKVNetMessage& message);
    void NewAuxOnSwitch(const cKVNetMessage& message);
    void NewAuxPreSwitch(const cKVNetMessage& message);
    void NewAuxGain(const cKVNetMessage& message);
    void NewAuxPan(const cKVNetMessage& message);
    void NewMatrixOnSwitch(const cKVNetMessage& message);
    void NewMatrixPreSwitch(const cKVNetMessage& message);
    void NewMatrixGain(const cKVNetMessage& message);
    void NewMatrixPan(const cKVNetMessage& message);

    // --- Links ----------------------------------------------------------------------------------
    // The group and aux links, and the matrix links; an input strip makes its other links between
    // the two.
    void LinkGroupAndAuxSends(const sRackSends& rack, UBYTE channel, UBYTE remove);
    void LinkMatrixSends(const sRackSends& rack, UBYTE channel, UBYTE remove);

    // --- Setters; those of switches send only a change -----------------------------------------
    void SetGroupAssign(bool on, UBYTE mix);
    void SetAuxAssign(bool on, UBYTE mix);
    void SetAuxGain(UWORD gain, UBYTE mix);
    // False, with the stored pan sent again, while the mix follows the main pan.
    bool SetAuxPan(UWORD pan, UBYTE mix);
    void SetMatrixAssign(bool on, UBYTE mix);
    void SetMatrixGain(UWORD gain, UBYTE mix);
    bool SetMatrixPan(UWORD pan, UBYTE mix);

    bool GetGroupAssign(UBYTE mix) const { return mix < NUMBER_OF_MIX_NUMBERS && mTables.mGroupAssign[mix]; }
    bool GetAuxAssign(UBYTE mix) const { return mix < NUMBER_OF_MIX_NUMBERS && mTables.mAuxOn[mix]; }
    UWORD GetAuxGain(UBYTE mix) const { return mix < NUMBER_OF_MIX_NUMBERS ? mTables.mAuxGain[mix] : 0; }
    UWORD GetAuxPan(UBYTE mix) const { return mix < NUMBER_OF_MIX_NUMBERS ? mTables.mAuxPan[mix] : 0; }
    bool GetMatrixAssign(UBYTE mix) const { return mix < NUMBER_OF_MIX_NUMBERS && mTables.mMatrixOn[mix]; }
    UWORD GetMatrixGain(UBYTE mix) const { return mix < NUMBER_OF_MIX_NUMBERS ? mTables.mMatrixGain[mix] : 0; }
    UWORD GetMatrixPan(UBYTE mix) const { return mix < NUMBER_OF_MIX_NUMBERS ? mTables.mMatrixPan[mix] : 0; }

    // --- The selected mix's pan ------------------------------------------------------------------
    bool IsMainPan() const;
    bool IsAuxPan() const;
    bool IsMatrixPan() const;
    // The selected mix's pan the rotary shows; false when it has none.
    bool GetPanValue(UWORD& pan) const;

    // --- What the strip shows (StripSendsDisplay.cpp) ---------------------------------------------
    // After the base's selection: the pan rotary, the sends or pan rotary and the keys and fader on
    // every listener; see ShowKeys for mainOnShown.
    void ShowSelectedMix(bool mainOnShown);
    // The keys and fader for the selected mix on one listener. With a selection that is none of
    // the strip's sends and no main, DCA or monitor, the on key shows the main assignment only
    // when mainOnShown.
    void ShowKeys(cChannelListener* listener, bool mainOnShown);
    void UpdateMainOn();
    // The fader after a change of the rotary function.
    void SetFaderSource();
    void NoSendsOnFadersChanged();
    void ChannelColoursChanged();
    // The rotary bar and type for the sends or pan rotary function.
    void ShowSendOrPanRotary(cChannelListener* only);
    // The send-level custom rotary's send: its value, or false when its mix does not exist.
    bool CustomSendLevel(eCustomRotaryId rotary, UWORD& level) const;
    bool ShowCustomSendRotary(eCustomRotaryId rotary, cChannelListener* only);

    // --- Surface events (StripSendsSurface.cpp) ------------------------------------------------------
    // After the base's fader.
    void SurfaceFader(UWORD value);
    void SurfaceSORRotary(UWORD value, cChannelListener* source);
    void SurfacePanRotary(UWORD value, cChannelListener* source);
    // A send-level custom rotary turned on the surface.
    void PerformSendCustomRotary(eCustomRotaryId rotary, cChannelListener* source, UWORD value);
    void ToggleOn(cChannelListener* source);
    void TogglePre();

private:
    enum eSendKind { SEND_NONE, SEND_AUX, SEND_MATRIX };

    static bool IsMatrixKey(const sChannelStripKey& key)
    {
        return key.mChannelStripType == CST_MONO_MATRIX || key.mChannelStripType == CST_STEREO_MATRIX;
    }

    void SendSwitchFromRack(eSendKind kind, bool pre, UBYTE mix, bool flag);
    void SendLevelFromRack(eSendKind kind, UBYTE mix, UWORD level);
    void SendPanFromRack(eSendKind kind, UBYTE mix, UWORD pan);
    eSendKind SelectedSendKind() const;
    bool IsSelectedSend(eSendKind kind, UBYTE mix) const;
    UWORD SelectedSendLevel() const;
    void StoreSendLevel(eSendKind kind, UBYTE mix, UWORD value);

    cChannelStripControl& mStrip;
    sTables mTables;
    sMatrixParameters mMatrix;
    bool mCustomBarLevelType;
};

// The rows of the sends in a strip's table of the rack's values, each to the strip's own handler
// of its range, which is one call into its cStripSends; the strip's matrix sends lie at its own
// parameters.
template <class tStrip>
inline constexpr sStripMessageRow<tStrip> kStripSendRows[] = {
    {cStripSends::P_GROUP_ASSIGN, NUMBER_OF_MIX_NUMBERS, 1, &tStrip::StageBoxNewGroupSwitch},
    {cStripSends::P_AUX_ON, NUMBER_OF_MIX_NUMBERS, 1, &tStrip::StageBoxNewAuxOnSwitch},
    {cStripSends::P_AUX_PRE, NUMBER_OF_MIX_NUMBERS, 1, &tStrip::StageBoxNewAuxPreSwitch},
    {cStripSends::P_AUX_LEVEL, NUMBER_OF_MIX_NUMBERS, 2, &tStrip::StageBoxNewAuxGain},
    {cStripSends::P_AUX_PAN, NUMBER_OF_MIX_NUMBERS, 2, &tStrip::StageBoxNewAuxPan},
    {tStrip::P_MATRIX_ON, NUMBER_OF_MIX_NUMBERS, 1, &tStrip::StageBoxNewMatrixOnSwitch},
    {tStrip::P_MATRIX_PRE, NUMBER_OF_MIX_NUMBERS, 1, &tStrip::StageBoxNewMatrixPreSwitch},
    {tStrip::P_MATRIX_LEVEL, NUMBER_OF_MIX_NUMBERS, 2, &tStrip::StageBoxNewMatrixGain},
    {tStrip::P_MATRIX_PAN, NUMBER_OF_MIX_NUMBERS, 2, &tStrip::StageBoxNewMatrixPan},
};
