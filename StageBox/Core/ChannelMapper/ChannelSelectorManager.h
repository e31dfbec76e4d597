#pragma once

#include "KVNet/Core/NetObject.h"
#include "StageBox/Core/ChannelMapper/ChannelSelector.h"
#include "StageBox/Core/ChannelMapper/ChannelSelectorLinks.h"

#include <array>
#include <memory>

class cChannelMapper;

// "Channel Selector Manager": gives each control surface its own channel selector. A surface
// links to parameter 0x1000 and is answered with its slot (0-7, or 8 when all are held); it then
// links to "Control Surface Channel Selector %02d" with slot + 1. The manager also passes the
// rack-wide events every selector follows on to each selector that exists.
class cChannelSelectorManager : public cNetObject, public cChannelSelectorLinks
{
public:
    static constexpr UBYTE kNumberOfSlots = 8;
    static constexpr UWORD kSlotRequestMethod = 0x1000;

    cChannelSelectorManager(const cChannelMapperBase& channelMapper, const sChannelSelectorHardware& hardware,
                            const sMixerConfigurationSettings& mixerConfiguration,
                            const sIPStereoConfigurationData& inputStereoConfiguration);
    // The rack's manager: the channel mapper tells it of every repatch of an input channel or of
    // a mix's external input from construction until the manager goes.
    cChannelSelectorManager(cChannelMapper& channelMapper, const sChannelSelectorHardware& hardware,
                            const sMixerConfigurationSettings& mixerConfiguration,
                            const sIPStereoConfigurationData& inputStereoConfiguration);
    ~cChannelSelectorManager() override;

    void NewMixerConfigurationPart1(const sMixerConfigurationSettings& newConfiguration);
    void NewMixerConfigurationPart2();
    void NewInputStereoConfiguration(const sIPStereoConfigurationData& newConfiguration);
    void QSnakeDeviceStatusChanging(UBYTE location, UBYTE device);
    void QSnakeDeviceStatusChanged(UBYTE location, UBYTE device);
    void LinkInputMicPre(UBYTE input, UBYTE remove) override;
    void LinkExternalInput(UBYTE mix, UBYTE remove) override;

    void ConnectionTerminated(UWORD connectionId, bool lostComms) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The selector of a slot; null for an empty slot or one beyond the last.
    cChannelSelector* GetSelector(UBYTE slot) const;
    bool IsSlotHeld(UBYTE slot) const;

private:
    struct sHolder
    {
        UWORD mConnectionId = INVALID_CONNECTION_ID;
        UWORD mHandle = INVALID_HANDLE;
    };

    void CreateSelector(UBYTE slot);
    template <typename Operation>
    void ForEachSelector(Operation operation)
    {
        for (const std::unique_ptr<cChannelSelector>& selector : mSelectors) {
            if (selector)
                operation(*selector);
        }
    }

    const cChannelMapperBase& mChannelMapper;
    // The mapper this manager set itself on; null when it was given the patch only.
    cChannelMapper* mRegisteredMapper = nullptr;
    sChannelSelectorHardware mHardware;
    // What a new selector starts from; kept up to date with the configuration changes.
    sMixerConfigurationSettings mMixerConfiguration;
    sIPStereoConfigurationData mInputStereoConfiguration;
    std::array<std::unique_ptr<cChannelSelector>, kNumberOfSlots> mSelectors;
    std::array<sHolder, kNumberOfSlots> mHolders;
};
