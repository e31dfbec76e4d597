#include "StageBox/Core/AudioCore/AudioCoreDM.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/AudioCore/AudioCoreSupport.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/ChannelMapper/ChannelMapperUSBDriver.h"
#include "StageBox/Core/ChannelMapper/ChannelSelectorManager.h"
#include "StageBox/Core/Hardware/StageBoxMicPreDriver.h"
#include "StageBox/Core/MixEngine/ChannelGangingMaster.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/MixEngine/InputChannel.h"
#include "StageBox/Core/MixEngine/InputMixerDriver.h"
#include "StageBox/Core/MixEngine/MixChannel.h"
#include "StageBox/Core/MixEngine/SourceSelectorController.h"
#include "StageBox/Core/Processing/AutoMicMixer.h"
#include "StageBox/Core/Processing/DynamicsManager.h"
#include "StageBox/Core/Processing/PreAmpOptionManager.h"

void cAudioCoreDM::NewMixerConfiguration(const sMixerConfigurationSettings&)
{
    // Rebuilding the mix channels needs the storage rewound to where they were first built, so
    // that unchanged buses find their blocks again; until the storage can do that the channels
    // keep the configuration they were built with.
    DebugErrTrace(TRACE_HERE, "Mixer configuration change takes effect at the next start");
}

void cAudioCoreDM::NewInputStereoConfiguration(const sIPStereoConfigurationData& previous)
{
    const sIPStereoConfigurationData& current = gRKIdentification->GetInputStereoConfiguration();
    mChannelGanging->NewInputStereoConfiguration();
    mInputMixerDriver->NewInputStereoConfiguration();
    mChannelSelectorManager->NewInputStereoConfiguration(current);
    mChannelMapperDriver->NewInputStereoConfiguration();
    for (auto& channel : mInputChannels)
        channel->NewInputStereoConfiguration();
    mAutoMicMixer->NewInputStereoConfiguration();
    for (auto& channel : mMixChannels) {
        if (channel)
            channel->NewInputStereoConfiguration();
    }
    for (UBYTE pair = 0; pair < kNumberOfInputs / 2; ++pair) {
        const bool wasStereo = previous.mIsStereo[pair] != 0;
        const bool isStereo = current.mIsStereo[pair] != 0;
        const UBYTE left = UBYTE(2 * pair);
        if (wasStereo != isStereo)
            mInputChannels[left + 1]->SetAudioObjectsAllowInformOtherObjects(!isStereo);
        mInputChannels[left]->UpdateSidecChainSources(wasStereo != isStereo);
        mInputChannels[left + 1]->UpdateSidecChainSources(wasStereo != isStereo);
    }
    // A pair that turns stereo starts both inputs from their defaults; one that turns mono keeps
    // what both halves had.
    for (UBYTE pair = 0; pair < kNumberOfInputs / 2; ++pair) {
        if (previous.mIsStereo[pair] != 0 || current.mIsStereo[pair] == 0)
            continue;
        const UBYTE left = UBYTE(2 * pair);
        mInputChannels[left]->Reset();
        mInputChannels[left + 1]->Reset();
        mPreAmpOptionManager->ResetStereoPair(left);
    }
    mDynamicsManager->NewInputStereoConfiguration();
    for (auto& controller : mSourceSelectorControllers)
        controller->NewInputStereoConfiguration();
}

void cAudioCoreDM::SetHardwareOffline(bool offline)
{
    GetChannelMapper()->SetOffline(offline);
    mMicPreDriver->SetHardwareOffline(offline);
    for (auto& channel : mInputChannels)
        channel->SetOffline(offline);
    for (auto& channel : mMixChannels) {
        if (channel)
            channel->SetOffline(offline);
    }
    mDCALevelsAndMutes->SetOffline(offline);
}
