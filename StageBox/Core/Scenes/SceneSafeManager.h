#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"

class cNonVolatileStorageManager;

// "Scene safe manager" (and each role's "Role Scene Safe Manager %d"): one set of the rack's
// scene safes, kept in non-volatile storage. The UI sets them area by area, channel by channel or
// preamp by preamp; the manager reports for every channel whether all its safes are set, and
// stores and restores itself through the store protocol for show files. Channel-level changes
// made on the left side of a stereo pair reach the right side too.
class cSceneSafeManager : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 792;
    static constexpr UWORD kFrontSentinel = 5315;
    static constexpr UWORD kBackSentinel = 7918;

    // Parameters.
    static constexpr UWORD kInputPartParameter = 0x1001;
    static constexpr UWORD kMixPartParameter = 0x1002;
    static constexpr UWORD kFXPartParameter = 0x1003;
    static constexpr UWORD kFXSendPartParameter = 0x1004;
    static constexpr UWORD kFXReturnPartParameter = 0x1005;
    static constexpr UWORD kDCAPartParameter = 0x1006;
    static constexpr UWORD kOtherPartParameter = 0x1007;
    static constexpr UWORD kInputAllSafeParameter = 0x1008;    // + input 0 to 127
    static constexpr UWORD kMixAllSafeParameter = 0x1088;      // + mix 0 to 63
    static constexpr UWORD kFXSendAllSafeParameter = 0x10C8;   // + FX send 0 to 15
    static constexpr UWORD kFXReturnAllSafeParameter = 0x10D8; // + FX return leg 0 to 31
    static constexpr UWORD kDCAAllSafeParameter = 0x10F8;      // + control group 0 to 31
    static constexpr UWORD kPreampSafeParameter = 0x1118;      // + local analogue input 0 to 63
    static constexpr UWORD kQSnakePreampSafeParameter = 0x1158;
    static constexpr UWORD kPortBPreampSafeParameter = 0x1198; // + slot * 128 + input, 384 in all

    // Where each family of preamps starts in the filter's preamp safes.
    static constexpr UWORD kQSnakePreampBase = 64;
    static constexpr UWORD kPortBPreampBase = 128;

    cSceneSafeManager(const char* name, cNonVolatileStorageManager& storage);
    ~cSceneSafeManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    const cStageBoxSceneSafesOrRecallFilter& GetSceneSafes() const { return mSceneSafes; }
    void SetSceneSafes(const cStageBoxSceneSafesOrRecallFilter& safes);

    // Renumbers the per-bus safes for the rack's new mixer configuration.
    void NewMixerConfiguration();

    // All safes of one channel, with its stereo partner; each informs the parts it changed and
    // the all-safes-set flags that moved.
    void SetInputChannelAllSceneSafe(UBYTE input, bool on);
    void SetMixChannelAllSafe(UBYTE mix, bool on);
    void SetFXSendChannelAllSafe(UBYTE fxSend, bool on);
    void SetFXReturnChannelAllSafe(UBYTE leg, bool on);
    void SetDCAChannelAllSafe(UBYTE dca, bool on);

    // One safe of one channel, informing nobody: an input, a mix and an FX return set their
    // stereo partner too; an FX send and a DCA have none.
    void SetInputTrimSceneSafe(UBYTE input, bool on) { SetInputSafe(input, &sInputSceneSafeRecallFilter::mTrim, on); }
    void SetInputStereoImageSceneSafe(UBYTE input, bool on)
    {
        SetInputSafe(input, &sInputSceneSafeRecallFilter::mStereoImage, on);
    }
    void SetInputPreampModelSceneSafe(UBYTE input, bool on)
    {
        SetInputSafe(input, &sInputSceneSafeRecallFilter::mPreampModel, on);
    }
    void SetInputHPFSceneSafe(UBYTE input, bool on) { SetInputSafe(input, &sInputSceneSafeRecallFilter::mFilters, on); }
    void SetInputInsertSceneSafe(UBYTE input, bool on)
    {
        SetInputSafe(input, &sInputSceneSafeRecallFilter::mInsert, on);
    }
    void SetInputPEQSceneSafe(UBYTE input, bool on) { SetInputSafe(input, &sInputSceneSafeRecallFilter::mPEQ, on); }
    void SetInputGateSceneSafe(UBYTE input, bool on) { SetInputSafe(input, &sInputSceneSafeRecallFilter::mGate, on); }
    void SetInputCompSceneSafe(UBYTE input, bool on) { SetInputSafe(input, &sInputSceneSafeRecallFilter::mComp, on); }
    void SetInputGainSceneSafe(UBYTE input, bool on) { SetInputSafe(input, &sInputSceneSafeRecallFilter::mGain, on); }
    void SetInputMuteSceneSafe(UBYTE input, bool on) { SetInputSafe(input, &sInputSceneSafeRecallFilter::mMute, on); }
    void SetInputImageControlsSceneSafe(UBYTE input, bool on)
    {
        SetInputSafe(input, &sInputSceneSafeRecallFilter::mImageControls, on);
    }
    void SetInputDelaySceneSafe(UBYTE input, bool on) { SetInputSafe(input, &sInputSceneSafeRecallFilter::mDelay, on); }
    void SetInputDirectOutSceneSafe(UBYTE input, bool on)
    {
        SetInputSafe(input, &sInputSceneSafeRecallFilter::mDirectOut, on);
    }
    void SetInputNameColourSceneSafe(UBYTE input, bool on)
    {
        SetInputSafe(input, &sInputSceneSafeRecallFilter::mNameColour, on);
    }

    void SetMixExternalInputTrimSafe(UBYTE mix, bool on)
    {
        SetMixSafe(mix, &sMixSceneSafeRecallFilter::mExternalInputTrim, on);
    }
    void SetMixInsertSafe(UBYTE mix, bool on) { SetMixSafe(mix, &sMixSceneSafeRecallFilter::mInsert, on); }
    void SetMixPEQSafe(UBYTE mix, bool on) { SetMixSafe(mix, &sMixSceneSafeRecallFilter::mPEQ, on); }
    void SetMixCompSafe(UBYTE mix, bool on) { SetMixSafe(mix, &sMixSceneSafeRecallFilter::mComp, on); }
    void SetMixGEQSafe(UBYTE mix, bool on) { SetMixSafe(mix, &sMixSceneSafeRecallFilter::mGEQ, on); }
    void SetMixGainSafe(UBYTE mix, bool on) { SetMixSafe(mix, &sMixSceneSafeRecallFilter::mGain, on); }
    void SetMixMuteSafe(UBYTE mix, bool on) { SetMixSafe(mix, &sMixSceneSafeRecallFilter::mMute, on); }
    void SetMixImageControlsSafe(UBYTE mix, bool on)
    {
        SetMixSafe(mix, &sMixSceneSafeRecallFilter::mImageControls, on);
    }
    void SetMixDelaySafe(UBYTE mix, bool on) { SetMixSafe(mix, &sMixSceneSafeRecallFilter::mDelay, on); }
    void SetMixNameColourSafe(UBYTE mix, bool on) { SetMixSafe(mix, &sMixSceneSafeRecallFilter::mNameColour, on); }
    void SetSendSourceSelectSafe(UBYTE mix, bool on)
    {
        SetMixSafe(mix, &sMixSceneSafeRecallFilter::mSendSourceSelect, on);
    }

    void SetFXSendGainSafe(UBYTE fxSend, bool on) { SetFXSendSafe(fxSend, &sFXSendSceneSafeRecallFilter::mGain, on); }
    void SetFXSendMuteSafe(UBYTE fxSend, bool on) { SetFXSendSafe(fxSend, &sFXSendSceneSafeRecallFilter::mMute, on); }
    void SetFXSendNameAndColourSafe(UBYTE fxSend, bool on)
    {
        SetFXSendSafe(fxSend, &sFXSendSceneSafeRecallFilter::mNameColour, on);
    }
    void SetFXSendSendSourceSelectSafe(UBYTE fxSend, bool on)
    {
        SetFXSendSafe(fxSend, &sFXSendSceneSafeRecallFilter::mSendSourceSelect, on);
    }

    void SetFXReturnGainSafe(UBYTE leg, bool on) { SetFXReturnSafe(leg, &sInputSceneSafeRecallFilterBase::mGain, on); }
    void SetFXReturnMuteSafe(UBYTE leg, bool on) { SetFXReturnSafe(leg, &sInputSceneSafeRecallFilterBase::mMute, on); }
    void SetFXReturnImageControlsSafe(UBYTE leg, bool on)
    {
        SetFXReturnSafe(leg, &sInputSceneSafeRecallFilterBase::mImageControls, on);
    }
    void SetFXReturnNameAndColourSafe(UBYTE leg, bool on)
    {
        SetFXReturnSafe(leg, &sInputSceneSafeRecallFilterBase::mNameColour, on);
    }

    void SetDCAGainSafe(UBYTE dca, bool on) { SetDCASafe(dca, &sDCASceneSafeRecallFilter::mGain, on); }
    void SetDCAMuteSafe(UBYTE dca, bool on) { SetDCASafe(dca, &sDCASceneSafeRecallFilter::mMute, on); }
    void SetDCANameAndColourSafe(UBYTE dca, bool on) { SetDCASafe(dca, &sDCASceneSafeRecallFilter::mNameColour, on); }

    // One preamp's safe by its index in the filter; informs the other part.
    void SetPreampSafe(UWORD preamp, bool on);

    bool GetReportedInputAllSafe(UBYTE input) const { return input < 128 && mInputAllSafe[input]; }

private:
    // One safe of one channel (and of its stereo partner), informing nobody.
    void SetInputSafe(UBYTE input, bool sInputSceneSafeRecallFilter::*safe, bool on);
    void SetMixSafe(UBYTE mix, bool sMixSceneSafeRecallFilter::*safe, bool on);
    void SetFXSendSafe(UBYTE fxSend, bool sFXSendSceneSafeRecallFilter::*safe, bool on);
    void SetFXReturnSafe(UBYTE leg, bool sInputSceneSafeRecallFilterBase::*safe, bool on);
    void SetDCASafe(UBYTE dca, bool sDCASceneSafeRecallFilter::*safe, bool on);
    void Persist();
    void SetStatus(const cKVNetMessage& message);
    void SendStatus(const cKVNetMessage& request);
    bool ReadPart(UWORD parameter, const cKVNetMessage& message);
    void WritePart(UWORD parameter, cKVNetMessage& message) const;
    void InformPart(UWORD parameter);
    void InformFlag(UWORD parameter, bool on);
    void SetOtherSceneSafes(const cKVNetMessage& message);
    void SetPreampFromParameter(const cKVNetMessage& message, UWORD preamp);
    void UpdateAllChannelSafes();
    bool GetReportedFlag(UWORD parameter) const;

    // The routing members of the all-safes family.
    void SetInputAllRoutingSceneSafe(UBYTE input, bool on);
    void SetFXReturnAllRoutingSafe(UBYTE leg, bool on);
    void SetMixAllRoutingSafe(UBYTE mix, bool on);
    void SetFXSendAllRoutingSafe(UBYTE fxSend, bool on);
    void SetDCAAllRoutingSafe(UBYTE dca, bool on);
    void SetBusSendSafes(UBYTE bus, bool on, bool intoGroupsOnly);

    bool IsInputStereoLeft(UBYTE input) const;
    static sInputConfigurationSettings CurrentInputConfiguration();

    cStageBoxSceneSafesOrRecallFilter mSceneSafes;
    UWORD* mFrontSentinel = nullptr;
    UBYTE* mStoredSafes = nullptr;
    UWORD* mBackSentinel = nullptr;

    bool mInputAllSafe[cStageBoxSceneSafesOrRecallFilter::kNumberOfInputs] = {};
    bool mMixAllSafe[cStageBoxSceneSafesOrRecallFilter::kNumberOfMixes] = {};
    bool mFXSendAllSafe[cStageBoxSceneSafesOrRecallFilter::kNumberOfFXSends] = {};
    bool mFXReturnAllSafe[cStageBoxSceneSafesOrRecallFilter::kNumberOfFXReturnLegs] = {};
    bool mDCAAllSafe[cStageBoxSceneSafesOrRecallFilter::kNumberOfControlGroups] = {};
    UBYTE mSetStep = 0;
};
