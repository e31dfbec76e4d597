#pragma once

#include "Surface/Core/Strips/ChannelStripControl.h"
#include "Surface/Core/Strips/StripPreAmps.h"

class cChannelMapperDiscovery;
class cQSnakeStatusManager;

// The strip of one mix bus: a group, an aux, an FX send, a main or a matrix. What every bus has
// on the rack is here: its level, mute, DCA and monitor membership, PAFL and scene safe in the
// "Mix Mixer", its sends to the matrices, the preamp or trim of its external input on the gain
// rotary, its compressor threshold, its talkback assignment, its output balance, its meters and
// the socket it feeds. The bus kinds add the sends they show when another mix is selected: each
// names the send the selection puts on its fader and keys (SelectedSend) and the sends its
// custom rotaries may carry (CustomRotarySend); the displays and the fader follow from those.
class cMixStrip : public cChannelStripControl
{
public:
    enum eParameter : UWORD {
        P_MATRIX_SEND_ON = 0x1037, // + matrix mix number
        P_MATRIX_SEND_PRE = 0x1077,
        P_MATRIX_SEND_LEVEL = 0x10B7,
        P_MATRIX_SEND_PAN = 0x10F7,
        P_TALKBACK_ASSIGN = 0x1137,
        P_OUTPUT_BALANCE = 0x1138,
        P_MIX_METER_SOURCE = 0x1139,
    };

    // The expander status managers and the mirror may be null.
    cMixStrip(const char* name, UWORD numberOfParameters, const sStripConfig& config, cBankSwitcherManager* manager,
              const cStageBoxDiscoveryObjectBase* rackDiscovery, const cChannelMapperDiscovery* channelMapper,
              const cQSnakeStatusManager* surfaceStatus, const cQSnakeStatusManager* rackStatus,
              const cQSnakeStatusManager* const surfacePortStatus[2],
              const cQSnakeStatusManager* const rackPortStatus[3]);
    ~cMixStrip() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE index) override;
    void RotaryFunctionChange() override;
    void NewRotaryMode(eCustomRotaryId rotary) override;
    void NoSendsOnFadersChanged() override;
    void NewOutputPatch() override { SetSocketIDString(); }
    void ChannelColoursChanged() override;
    void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber) override;
    void SurfaceGainRotary(UWORD value, cChannelListener* source) override;
    void SurfaceCustomRotaryValue(eCustomRotaryId rotary, UWORD value, cChannelListener* source) override;
    void SurfaceSORRotary(UWORD value, cChannelListener* source) override;
    void SurfaceFader(UWORD value, cChannelListener* source) override;
    void SurfaceTalkback(bool on, cChannelListener* source) override;

    // False, with the stored pan sent again, while the group strip's matrix follows the main pan.
    virtual bool SetMatrixPan(UWORD pan, UBYTE matrix);
    // The pan the rotary shows, and whether there is one.
    virtual bool GetPanValue(UWORD& pan) const = 0;
    virtual bool IsBalance() const { return mStereo; }

    UBYTE GetMixNumber() const { return mRackChannel2; }
    bool IsFXSend() const { return GetType() == CST_MONO_FX_SEND || GetType() == CST_STEREO_FX_SEND; }
    bool GetMatrixAssign(UBYTE matrix) const { return matrix < NUMBER_OF_MIX_NUMBERS && mMatrixSendOn[matrix]; }
    void SetMatrixAssign(bool on, UBYTE matrix);
    UWORD GetMatrixGain(UBYTE matrix) const { return matrix < NUMBER_OF_MIX_NUMBERS ? mMatrixSendGain[matrix] : 0; }
    void SetMatrixGain(UWORD gain, UBYTE matrix);
    UWORD GetMatrixPan(UBYTE matrix) const { return matrix < NUMBER_OF_MIX_NUMBERS ? mMatrixSendPan[matrix] : 0; }
    void SetCompressorThreshold(UWORD threshold);
    void SetOutputBalance(UWORD balance);
    bool GetTalkbackAssign() const { return mTalkbackAssign; }
    bool HasMicPreAmpGain() const { return mHasMicPreAmpGain; }
    bool HasNoPreAmp() const { return mNoPreAmp; }
    const char* GetSocketText() const { return mSocketText; }

    // Inputs, groups, auxes, mains and FX returns feed the matrices.
    bool ChannelHasMatrixSend() const;
    // Inputs, groups and FX returns send to auxes and FX sends.
    bool ChannelHasAuxSend() const;
    bool IsMatrixPan() const { return mCurrentMixChannelType == CST_STEREO_MATRIX; }

    // --- The external input's preamp and the socket ------------------------------------------
    // Around a change of that mix's external input, or of an expander's status.
    void LinkExternalInput(UBYTE mixNumber, UBYTE remove);
    void CreatePreAmpAssignments(UBYTE remove, eVeloxConnection connection);
    void SetSocketIDString();

protected:
    // One send of this strip: its values and its parameters.
    struct sSend
    {
        UWORD* mLevel = nullptr;
        bool* mOn = nullptr;
        bool* mPre = nullptr;
        UWORD* mPan = nullptr;
        UWORD mLevelParameter = 0;
        UWORD mOnParameter = 0;
        UWORD mPreParameter = 0;
        UWORD mPanParameter = 0;
        // The mix number the send goes to, which the send-level custom rotaries name; 255 for a
        // send into this mix.
        UBYTE mBus = 0xFF;
    };
    // The send the selected mix puts on the fader and keys: the matrix send of a selected matrix.
    virtual bool SelectedSend(sSend& send);
    // The send a send-level custom rotary carries: the send to a matrix key's mix.
    virtual bool CustomRotarySendOf(eCustomRotaryId rotary, sSend& send, sChannelStripKey& key);
    // The keys and the fader for the selected mix on one listener: a selected matrix, DCA or
    // monitor; the bus kinds handle the rest.
    virtual void ShowKeys(cChannelListener* listener);
    // The rotary's bar and type for the current function, the colour and the name.
    void ShowRotaryFunction(cChannelListener* only);
    void SetFaderSource();
    // A send level from the rack for the selected mix: the fader, the sends rotary and its bar.
    void UpdateFrontEndAuxGain(UWORD level);
    // Stores and sends a send level set on the surface.
    void SetSendLevel(const sSend& send, UWORD level);
    void ToggleMatrixOn();
    void ToggleMatrixPre();
    // The keys and fader show the send; the fader only while sends are on the faders.
    void ShowSendKeys(cChannelListener* listener, const sSend& send);
    // Matrix selected: the keys show the matrix send of this strip.
    void ShowMatrixKeys(cChannelListener* listener, bool ownSelection);
    bool IsSelectedSelf() const { return GetType() == mCurrentMixChannelType && GetNumber() == mCurrentMixChannelNumber; }
    void CreateAssignments();
    void CreateMatrixAssignments();
    void CreateChannelMeterAssignments(UBYTE remove);

    const cChannelMapperDiscovery* mChannelMapperDiscovery;
    UWORD mMatrixSendGain[NUMBER_OF_MIX_NUMBERS] = {};
    UWORD mMatrixSendPan[NUMBER_OF_MIX_NUMBERS] = {};
    bool mMatrixSendOn[NUMBER_OF_MIX_NUMBERS] = {};
    bool mMatrixSendPre[NUMBER_OF_MIX_NUMBERS] = {};
    UWORD mOutputBalance = 0;
    UWORD mCompressorThreshold = 0x5200;
    const cQSnakeStatusManager* mSurfaceQSnakeStatus;
    const cQSnakeStatusManager* mStageBoxQSnakeStatus;
    const cQSnakeStatusManager* mSurfacePortQSnakeStatus[2] = {};
    const cQSnakeStatusManager* mStageBoxPortQSnakeStatus[3] = {};
    UWORD mMeterBase = 0x15C6;

private:
    bool HandleMixMessage(const cKVNetMessage& message);
    void NewMixMeterSource(UBYTE source);
    void NewPreAmpGain(UWORD gain);
    void ShowCustomRotary(eCustomRotaryId rotary, cChannelListener* only);
    void ShowCustomRotaryRange(eCustomRotaryId rotary, cChannelListener* only);
    bool HasCompressorThreshold() const { return CompressorHasThreshold(mCompressorType) && !IsFXSend(); }
    sStripPreAmpContext PreAmpContext(eVeloxConnection connection) const;
    void TrimPath(char* path, size_t size) const;

    sStripPreAmp mLinkedPreAmp;
    bool mPreAmpLinked = false;
};
