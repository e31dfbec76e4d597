#include "StageBox/Core/ChannelMapper/ChannelSelectorManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"

#include <cstdio>

cChannelSelectorManager::cChannelSelectorManager(const cChannelMapperBase& channelMapper,
                                                 const sChannelSelectorHardware& hardware,
                                                 const sMixerConfigurationSettings& mixerConfiguration,
                                                 const sIPStereoConfigurationData& inputStereoConfiguration)
    : cNetObject("Channel Selector Manager", 1, false, false)
    , mChannelMapper(channelMapper)
    , mHardware(hardware)
    , mMixerConfiguration(mixerConfiguration)
    , mInputStereoConfiguration(inputStereoConfiguration)
{
    CreateSelector(0);
}

cChannelSelectorManager::cChannelSelectorManager(cChannelMapper& channelMapper,
                                                 const sChannelSelectorHardware& hardware,
                                                 const sMixerConfigurationSettings& mixerConfiguration,
                                                 const sIPStereoConfigurationData& inputStereoConfiguration)
    : cChannelSelectorManager(static_cast<const cChannelMapperBase&>(channelMapper), hardware, mixerConfiguration,
                              inputStereoConfiguration)
{
    mRegisteredMapper = &channelMapper;
    channelMapper.SetChannelSelectorManager(this);
}

cChannelSelectorManager::~cChannelSelectorManager()
{
    // Only when it is still this manager the mapper tells: a later one may have taken over.
    if (mRegisteredMapper != nullptr && mRegisteredMapper->GetChannelSelectorManager() == this)
        mRegisteredMapper->SetChannelSelectorManager(nullptr);
    Unregister();
    for (std::unique_ptr<cChannelSelector>& selector : mSelectors)
        selector.reset();
}

void cChannelSelectorManager::CreateSelector(UBYTE slot)
{
    char name[40];
    std::snprintf(name, sizeof(name), "Control Surface Channel Selector %02d", int(slot) + 1);
    mSelectors[slot] = std::make_unique<cChannelSelector>(name, "", mMixerConfiguration, mInputStereoConfiguration,
                                                          mChannelMapper, mHardware);
}

cChannelSelector* cChannelSelectorManager::GetSelector(UBYTE slot) const
{
    return slot < kNumberOfSlots ? mSelectors[slot].get() : nullptr;
}

bool cChannelSelectorManager::IsSlotHeld(UBYTE slot) const
{
    return slot < kNumberOfSlots && mHolders[slot].mConnectionId != INVALID_CONNECTION_ID;
}

void cChannelSelectorManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (sourceMethod != kSlotRequestMethod) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // A surface that asks again (it linked anew) keeps the slot it holds instead of taking
    // another: taking a further slot at each ask would let one surface, or a peer asking over and
    // over, use up all eight, and every other surface would be answered 8 and get no selector.
    UBYTE slot = kNumberOfSlots;
    for (UBYTE s = 0; s < kNumberOfSlots && slot == kNumberOfSlots; ++s) {
        if (mHolders[s].mConnectionId == connectionId && mHolders[s].mHandle == handle)
            slot = s;
    }
    for (UBYTE s = 0; s < kNumberOfSlots && slot == kNumberOfSlots; ++s) {
        if (mHolders[s].mConnectionId == INVALID_CONNECTION_ID)
            slot = s;
    }
    if (slot < kNumberOfSlots) {
        if (!mSelectors[slot])
            CreateSelector(slot);
        mHolders[slot] = {connectionId, handle};
    }
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(slot, 0);
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}

void cChannelSelectorManager::ConnectionTerminated(UWORD connectionId, bool lostComms)
{
    cNetObject::ConnectionTerminated(connectionId, lostComms);
    for (sHolder& holder : mHolders) {
        if (holder.mConnectionId == connectionId)
            holder = sHolder();
    }
}

void cChannelSelectorManager::NewMixerConfigurationPart1(const sMixerConfigurationSettings& newConfiguration)
{
    ForEachSelector([&](cChannelSelector& selector) { selector.NewMixerConfigurationPart1(newConfiguration); });
    mMixerConfiguration = newConfiguration;
}

void cChannelSelectorManager::NewMixerConfigurationPart2()
{
    ForEachSelector([](cChannelSelector& selector) { selector.NewMixerConfigurationPart2(); });
}

void cChannelSelectorManager::NewInputStereoConfiguration(const sIPStereoConfigurationData& newConfiguration)
{
    ForEachSelector([&](cChannelSelector& selector) { selector.NewInputStereoConfiguration(newConfiguration); });
    mInputStereoConfiguration = newConfiguration;
}

void cChannelSelectorManager::QSnakeDeviceStatusChanging(UBYTE location, UBYTE device)
{
    ForEachSelector([&](cChannelSelector& selector) { selector.QSnakeDeviceStatusChanging(location, device); });
}

void cChannelSelectorManager::QSnakeDeviceStatusChanged(UBYTE location, UBYTE device)
{
    ForEachSelector([&](cChannelSelector& selector) { selector.QSnakeDeviceStatusChanged(location, device); });
}

void cChannelSelectorManager::LinkInputMicPre(UBYTE input, UBYTE remove)
{
    ForEachSelector([&](cChannelSelector& selector) { selector.LinkInputMicPre(input, remove); });
}

void cChannelSelectorManager::LinkExternalInput(UBYTE mix, UBYTE remove)
{
    ForEachSelector([&](cChannelSelector& selector) { selector.LinkExternalInput(mix, remove); });
}
