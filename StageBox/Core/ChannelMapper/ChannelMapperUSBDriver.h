#pragma once

#include "QRVCommon/USBDriverBase.h"

#include <array>
#include <memory>

class cChannelMapper;
class cChannelMapperListener;
class cNonVolatileStorageManager;
class cQSnakeStatusManager;
class cStageBoxSceneSafesOrRecallFilter;

// The USB driver of the channel mapper's routing tables: creates and owns the channel mapper,
// registers with the USB manager and, when polled, takes the entries that changed. The editor
// never polls; the driver still builds, forwards configuration changes and tears down.
class cChannelMapperUSBDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kOrderKey = 32;

    cChannelMapperUSBDriver(cUSBManager& usbManager, cNonVolatileStorageManager& storage,
                            cChannelMapperListener* audioCore, cQSnakeStatusManager* qsnakeStatusManager,
                            const std::array<cQSnakeStatusManager*, 3>& portBStatusManagers,
                            const cStageBoxSceneSafesOrRecallFilter& updateFilter);
    ~cChannelMapperUSBDriver() override;

    bool USBSetup() override;
    void USBReturn() override;

    void NewMixerConfiguration();
    void NewInputStereoConfiguration();

    // The hardware writes; the editor has no hardware.
    void UpdateSequenceRAM() {}
    void WriteCoeffRAM(UWORD) {}
    void WriteChannelMap(UWORD) {}

    cChannelMapper* GetChannelMapper() const { return mChannelMapper.get(); }
    bool IsFirstPoll() const { return mFirstPoll; }

private:
    std::unique_ptr<cChannelMapper> mChannelMapper;
    bool mFirstPoll = true;
};
