#pragma once

#include "Surface/Core/Strips/MixStrip.h"

// The strip of one aux or FX send. It holds the sends that inputs, groups and FX returns make
// into it, so that with one of those selected the strip shows and changes that channel's send
// to it; with the aux itself selected its on and pre keys switch every send into it at once. An
// FX send lives in the rack's "FX Send Mixer" and has no external input, compressor, talkback,
// matrix sends or socket.
class cStripAuxChannel : public cMixStrip
{
public:
    enum eParameter : UWORD {
        P_INPUT_ON = 0x127A, // + input 0 to 127
        P_INPUT_PRE = 0x12FA,
        P_INPUT_LEVEL = 0x137A,
        P_INPUT_PAN = 0x13FA,
        P_FX_RETURN_ON = 0x147A, // + FX return leg 0 to 31
        P_FX_RETURN_PRE = 0x149A,
        P_FX_RETURN_LEVEL = 0x14BA,
        P_FX_RETURN_PAN = 0x14DA,
        P_GROUP_ON = 0x14FA, // + group mix number
        P_GROUP_PRE = 0x153A,
        P_GROUP_LEVEL = 0x157A,
        P_GROUP_PAN = 0x15BA,
    };
    static constexpr UWORD kNumberOfParameters = 1530;

    cStripAuxChannel(const char* name, const sStripConfig& config, cBankSwitcherManager* manager,
                     const cStageBoxDiscoveryObjectBase* rackDiscovery, const cChannelMapperDiscovery* channelMapper,
                     bool fxSend, const cQSnakeStatusManager* surfaceStatus, const cQSnakeStatusManager* rackStatus,
                     const cQSnakeStatusManager* const surfacePortStatus[2],
                     const cQSnakeStatusManager* const rackPortStatus[3]);
    ~cStripAuxChannel() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber) override;
    void SurfacePanRotary(UWORD value, cChannelListener* source) override;
    void ToggleOn(cChannelListener* source) override;
    void TogglePre() override;
    bool GetPanValue(UWORD& pan) const override;
    bool IsBalance() const override;
    // A stereo aux whose selected mix is an input, a group or an FX return pans its send.
    bool IsInputPan() const { return mStereo && mCurrentMixChannelType == CST_INPUT; }
    bool IsGroupPan() const
    {
        return mStereo && (mCurrentMixChannelType == CST_MONO_GROUP || mCurrentMixChannelType == CST_STEREO_GROUP);
    }
    bool IsFXReturnPan() const { return mStereo && mCurrentMixChannelType == CST_FX_RETURN; }

    // Every send switch into this mix that differs is set and sent; the icons are left alone.
    void SetGlobalAssign(bool on);
    void SetGlobalPre(bool on);
    // For an aux: traced, 0.
    UBYTE GetFXChannelNumber() const;

    bool GetInputAuxAssign(UBYTE input) const { return input < NUMBER_OF_INPUT_CHANNELS && mInputAuxOn[input]; }
    void SetInputAuxAssign(bool on, UBYTE input);
    UWORD GetInputAuxGain(UBYTE input) const { return input < NUMBER_OF_INPUT_CHANNELS ? mInputAuxGain[input] : 0; }
    void SetInputAuxGain(UWORD gain, UBYTE input);
    UWORD GetInputAuxPan(UBYTE input) const { return input < NUMBER_OF_INPUT_CHANNELS ? mInputAuxPan[input] : 0; }
    void SetInputAuxPan(UWORD pan, UBYTE input);
    bool GetGroupAuxAssign(UBYTE group) const { return group < NUMBER_OF_MIX_NUMBERS && mGroupAuxOn[group]; }
    void SetGroupAuxAssign(bool on, UBYTE group);
    UWORD GetGroupAuxGain(UBYTE group) const { return group < NUMBER_OF_MIX_NUMBERS ? mGroupAuxGain[group] : 0; }
    void SetGroupAuxGain(UWORD gain, UBYTE group);
    UWORD GetGroupAuxPan(UBYTE group) const { return group < NUMBER_OF_MIX_NUMBERS ? mGroupAuxPan[group] : 0; }
    void SetGroupAuxPan(UWORD pan, UBYTE group);
    bool GetFXReturnAuxAssign(UBYTE leg) const { return leg < NUMBER_OF_FX_RETURN_LEGS && mFXReturnAuxOn[leg]; }
    void SetFXReturnAuxAssign(bool on, UBYTE leg);
    UWORD GetFXReturnAuxGain(UBYTE leg) const { return leg < NUMBER_OF_FX_RETURN_LEGS ? mFXReturnAuxGain[leg] : 0; }
    void SetFXReturnAuxGain(UWORD gain, UBYTE leg);
    UWORD GetFXReturnAuxPan(UBYTE leg) const { return leg < NUMBER_OF_FX_RETURN_LEGS ? mFXReturnAuxPan[leg] : 0; }
    void SetFXReturnAuxPan(UWORD pan, UBYTE leg);

protected:
    bool SelectedSend(sSend& send) override;
    void ShowKeys(cChannelListener* listener) override;

private:
    // The sends into this mix from one kind of source: the arrays and the first parameters.
    struct sSources
    {
        UWORD* mLevel;
        UWORD* mPan;
        bool* mOn;
        bool* mPre;
        UWORD mOnParameter;
        UWORD mPreParameter;
        UWORD mLevelParameter;
        UWORD mPanParameter;
        UBYTE mCount;
        eChannelStripType mShownFor;
    };
    void CreateAssignments();
    // The source kind the selection picks, or null.
    const sSources* SelectedSources() const;
    bool HandleSendMessage(const cKVNetMessage& message);
    bool IsSourceSelected(const sSources& sources, UBYTE index) const;
    void SetAll(bool on, bool pre);

    bool mIsFXSend;
    UBYTE mFXNumber = 0;
    UWORD mInputAuxGain[NUMBER_OF_INPUT_CHANNELS];
    UWORD mInputAuxPan[NUMBER_OF_INPUT_CHANNELS] = {};
    bool mInputAuxOn[NUMBER_OF_INPUT_CHANNELS] = {};
    bool mInputAuxPre[NUMBER_OF_INPUT_CHANNELS] = {};
    UWORD mGroupAuxGain[NUMBER_OF_MIX_NUMBERS];
    UWORD mGroupAuxPan[NUMBER_OF_MIX_NUMBERS] = {};
    bool mGroupAuxOn[NUMBER_OF_MIX_NUMBERS] = {};
    bool mGroupAuxPre[NUMBER_OF_MIX_NUMBERS] = {};
    UWORD mFXReturnAuxGain[NUMBER_OF_FX_RETURN_LEGS];
    UWORD mFXReturnAuxPan[NUMBER_OF_FX_RETURN_LEGS] = {};
    bool mFXReturnAuxOn[NUMBER_OF_FX_RETURN_LEGS] = {};
    bool mFXReturnAuxPre[NUMBER_OF_FX_RETURN_LEGS] = {};
    bool mNextGlobalAssign = false;
    bool mNextGlobalPre = true;
    sSources mInputs;
    sSources mGroups;
    sSources mFXReturns;
};
