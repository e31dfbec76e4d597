#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"

#include <cstddef>
#include <string>
#include <vector>

// Told when the FX units with a short send or a short return change.
class cSCAHShortFXListener
{
public:
    virtual void ShortFXSendChanged() = 0;
    virtual void ShortFXReturnChanged() = 0;

protected:
    ~cSCAHShortFXListener() = default;
};

// What one holder's soft controls are assigned against: for a channel strip under the current
// mixer and input configurations, the rack object that holds its gain, mute, pan, PAFL, sends,
// talkback or meter and the parameter of the channel in it. Also a small net object that follows,
// from the rack's channel mapper, which FX units have a short send and a short return; an FX send
// or return counts as visible only while its unit's flag is set.
//
// Names are written into the caller's buffer of kPathSize bytes, "" for no object; parameter 0
// means none. A stereo input's right-hand half works on the pair: keys are adjusted to the
// left-hand input first.
class cSoftControlAssignmentHelpers : public cNetObject
{
public:
    static constexpr size_t kPathSize = 128;
    static constexpr UBYTE kNumberOfFXUnits = 16;
    static constexpr UWORD P_SHORT_FX_RETURN = 0x1000;
    static constexpr UWORD P_SHORT_FX_SEND = 0x1010;

    // The prefix makes a rack object's path (the rack's host name and "/", "" in this process);
    // the meter, MIDI manager and scene manager objects are named as they are.
    cSoftControlAssignmentHelpers(const char* name, const char* prefix, const char* meteringRepeaterName,
                                  const char* midiManagerName, const char* sceneManagerName,
                                  const sMixerConfigurationSettings& mixerConfiguration,
                                  const sIPStereoConfigurationData& inputConfiguration);
    ~cSoftControlAssignmentHelpers() override;

    // Links the channel mapper's short FX flags of every unit to this object.
    void CreateAssignments();
    void MixerConfigurationChanged(const sMixerConfigurationSettings& configuration);
    void InputConfigurationChanged(const sIPStereoConfigurationData& configuration);
    void AssignDefaultMixChannel();
    void AddShortFXListener(cSCAHShortFXListener* listener);
    void RemoveShortFXListener(cSCAHShortFXListener* listener);
    void OnFXShortSend(UBYTE unit, bool shortSend);
    void OnFXShortReturn(UBYTE unit, bool shortReturn);

    void EntrypointMessage(cKVNetMessage& message) override;

    bool ChannelExists(sChannelStripKey key) const;
    // The same for any configuration: stereoPairs holds one byte per input pair, non-zero for a
    // stereo pair.
    static bool ChannelExistsIn(sChannelStripKey key, const sMixerConfigurationSettings& mixer,
                                const UBYTE (&stereoPairs)[NUMBER_OF_INPUT_PAIRS]);
    bool MixChannelExists(sChannelStripKey key) const;
    static bool IsMixChannel(eChannelStripType type);
    bool ChannelIsNotHidden(sChannelStripKey key) const;
    bool IsValidTalkbackAssignChannel(sChannelStripKey key) const;
    bool IsSendGainConfigurationValid(sChannelStripKey source, sChannelStripKey destination) const;
    bool MixSelectActiveForChannel(sChannelStripKey first, sChannelStripKey second) const;

    sChannelStripKey AdjustChannelStripKey(sChannelStripKey key) const;
    UBYTE AdjustInputNumber(UBYTE input) const;
    UWORD GetChannelParameterOffset(sChannelStripKey key) const;
    UBYTE GetMixChannelNumber(sChannelStripKey key) const;
    UBYTE GetChannelNumber2(sChannelStripKey key) const;

    void GetNetObjectName(char* buffer, sChannelStripKey key, bool toMatrixProxy) const;
    void GetMuteNetObjectName(char* buffer, sChannelStripKey key) const { GetNetObjectName(buffer, key, false); }
    void GetGainNetObjectName(char* buffer, sChannelStripKey key) const { GetNetObjectName(buffer, key, false); }
    void GetPanNetObjectName(char* buffer, sChannelStripKey key) const { GetNetObjectName(buffer, key, false); }
    void GetPAFLNetObjectName(char* buffer, sChannelStripKey key) const { GetNetObjectName(buffer, key, false); }
    void GetFaderIndicatorNetObjectName(char* buffer, sChannelStripKey key) const
    {
        GetNetObjectName(buffer, key, false);
    }
    void GetSendGainNetObjectName(char* buffer, sChannelStripKey source, sChannelStripKey destination) const;
    void GetSendPanNetObjectName(char* buffer, sChannelStripKey source, sChannelStripKey destination) const
    {
        GetSendGainNetObjectName(buffer, source, destination);
    }
    void GetTalkbackAssignNetObjectName(char* buffer, sChannelStripKey key) const;
    // A unit above 15 is reported and leaves the buffer as it was.
    void GetFXUnitNetObjectName(char* buffer, UBYTE unit) const;
    void GetZerodBNetObjectName(char* buffer) const;
    // A rack object's path: the prefix and the name.
    void GetRackObjectName(char* buffer, const char* name) const;

    UWORD GetMuteParameter(sChannelStripKey key) const;
    UWORD GetGainParameter(sChannelStripKey key) const;
    UWORD GetPanParameter(sChannelStripKey key) const;
    UWORD GetPAFLParameter(sChannelStripKey key, UBYTE paflNumber) const;
    UWORD GetSendGainParameter(sChannelStripKey source, sChannelStripKey destination) const;
    UWORD GetSendPanParameter(sChannelStripKey source, sChannelStripKey destination) const;
    UWORD GetTalkbackAssignParameter(sChannelStripKey key) const;
    UWORD GetMeterParameter(sChannelStripKey key) const;

    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    const sIPStereoConfigurationData& GetInputConfiguration() const { return mInputConfiguration; }
    const std::vector<cSCAHShortFXListener*>& GetShortFXListeners() const { return mShortFXListeners; }
    const std::string& GetPrefix() const { return mPrefix; }
    const std::string& GetMeteringRepeaterName() const { return mMeteringRepeaterName; }
    const std::string& GetMIDIManagerName() const { return mMIDIManagerName; }
    const std::string& GetSceneManagerName() const { return mSceneManagerName; }
    sChannelStripKey GetDefaultMixChannel() const { return mDefaultMixChannel; }
    bool HasShortFXSend(UBYTE unit) const { return unit < kNumberOfFXUnits && mShortFXSend[unit]; }
    bool HasShortFXReturn(UBYTE unit) const { return unit < kNumberOfFXUnits && mShortFXReturn[unit]; }

private:
    enum eSendKind { SEND_NONE, SEND_INPUT_TO_BUS, SEND_GROUP_TO_BUS, SEND_FX_RETURN_TO_BUS, SEND_INPUT_TO_MATRIX,
                     SEND_FX_RETURN_TO_MATRIX, SEND_MIX_TO_MATRIX };

    // The parameters of a channel in its object: these bases plus the channel's offset (ten
    // PAFL parameters a channel); 0 where the object has none.
    struct sChannelParameters
    {
        UWORD mGain;
        UWORD mMute;
        UWORD mPan;
        UWORD mPAFL;
    };
    static bool GetChannelParameters(eChannelStripType type, sChannelParameters& parameters);
    UWORD GetChannelParameter(sChannelStripKey key, UWORD sChannelParameters::*which, UWORD step) const;
    bool InputIsRightOfStereoPair(UBYTE input) const;
    eSendKind GetSendKind(sChannelStripKey source, sChannelStripKey destination) const;
    // The FX send's position among all FX sends, mono first.
    UBYTE GetFXSendPosition(sChannelStripKey key) const;

    std::string mPrefix;
    std::string mMeteringRepeaterName;
    std::string mMIDIManagerName;
    std::string mSceneManagerName;
    sMixerConfigurationSettings mMixerConfiguration;
    sIPStereoConfigurationData mInputConfiguration;
    std::vector<cSCAHShortFXListener*> mShortFXListeners;
    sChannelStripKey mDefaultMixChannel;
    bool mShortFXSend[kNumberOfFXUnits];
    bool mShortFXReturn[kNumberOfFXUnits];
};
