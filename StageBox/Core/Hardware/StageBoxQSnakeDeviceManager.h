#pragma once

#include "QRVCommon/AudioSource.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/LCDBacklightColours.h"
#include "QRVCommon/Expanders/QSnakeDeviceManager.h"

#include <memory>
#include <string>

class cQSnakeChannelInformation;
struct sMixerConfigurationSettings;

// The device manager of the rack's own expander link. Besides the link work it sends the names
// of the first 40 input channels round-robin to the personal mixers on the link, and, when a
// device with a display is set up, what each of its inputs and outputs is patched to.
class cStageBoxQSnakeDeviceManager : public cQSnakeDeviceManager
{
public:
    static constexpr UBYTE kNumberOfNamedChannels = 40;
    static constexpr SLONG kTicksPerName = 5;
    static constexpr UBYTE kChannelNameLength = 7;
    static constexpr UBYTE kLCDTextLength = 8;
    static constexpr UBYTE kAllDevices = 0xFF;
    static constexpr UBYTE kLCDInputMode = 2;
    static constexpr UBYTE kLCDOutputMode = 4;

    // The mixer configuration is read where it lives, so later configuration changes count.
    cStageBoxQSnakeDeviceManager(cQSnakeDriverBase& linkDriver, std::unique_ptr<cQSnakeChannelInformation> channels,
                                 const sMixerConfigurationSettings& mixerConfiguration);
    ~cStageBoxQSnakeDeviceManager() override;

    void SendAuvoNames() override;
    void SendLCDData(UBYTE position) override;
    // name8 and label8: up to 8 characters each; a shorter text is padded with zeros.
    void AddLCDDataMessage(UBYTE position, bool isInput, UBYTE channel, const char* name8, const char* label8,
                           UBYTE colour, UBYTE mode);
    // name7: up to 7 characters, padded with zeros.
    void AddChannelNameAndStereoMessage(UBYTE channel, const char* name7, bool stereo, UBYTE type, UBYTE number);

    sChannelStripKey GetChannelStripKeyForAudioSource(const sAudioSource& source) const;
    std::string GetChannelNameForAudioSource(const sAudioSource& source) const;
    std::string GetSocketNameForAudioSource(const sAudioSource& source) const;
    eLCDBacklightColours GetChannelColourForAudioSource(const sAudioSource& source) const;

    // The source codes of the personal mixers.
    static UBYTE GetAuvoUnitAudioSourceType(ULONG type);
    static UBYTE GetAuvoUnitAudioSourceNumber(ULONG type, UWORD number);

private:
    void SendLCDInputs(UBYTE position, UBYTE count);
    void SendLCDOutputs(UBYTE position, UBYTE count);

    std::unique_ptr<cQSnakeChannelInformation> mChannels;
    const sMixerConfigurationSettings& mMixerConfiguration;
    SLONG mNameCounter = 0;
    UBYTE mNameChannel = 0;
};
