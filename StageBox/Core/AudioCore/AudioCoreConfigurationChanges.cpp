#include "StageBox/Core/AudioCore/AudioCoreDM.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/Hardware/IPCtlrStageBoxManagerHolder.h"
#include "StageBox/Core/AudioCore/AudioCoreSupport.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/ChannelMapper/ChannelMapperUSBDriver.h"
#include "StageBox/Core/ChannelMapper/ChannelSelectorManager.h"
#include "StageBox/Core/Hardware/FPGAMixer.h"
#include "StageBox/Core/Hardware/StageBoxMicPreDriver.h"
#include "StageBox/Core/Hardware/StageBoxQSnakeAnalogueInputDriver.h"
#include "StageBox/Core/MixEngine/ChannelGangingMaster.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/MixEngine/FXMixerDriver.h"
#include "StageBox/Core/MixEngine/FXSendMixerDriver.h"
#include "StageBox/Core/MixEngine/FollowPanSettings.h"
#include "StageBox/Core/MixEngine/InputChannel.h"
#include "StageBox/Core/MixEngine/InputMixerDriver.h"
#include "StageBox/Core/MixEngine/MixChannel.h"
#include "StageBox/Core/MixEngine/MixMixerDriver.h"
#include "StageBox/Core/MixEngine/SendSourceSelectDriver.h"
#include "StageBox/Core/MixEngine/SourceSelectorController.h"
#include "StageBox/Core/Processing/AutoMicMixer.h"
#include "StageBox/Core/Processing/DynamicsManager.h"
#include "StageBox/Core/Processing/PreAmpOptionManager.h"
#include "StageBox/Core/Scenes/RoleManager.h"
#include "StageBox/Core/Scenes/SceneSafeManager.h"

namespace {

// The FPGA's listen channels that carry the FX PAFL; a new mix program drops them.
constexpr UBYTE kFXListenChannels = 4;

} // namespace

void cAudioCoreDM::NewMixerConfiguration(const sMixerConfigurationSettings& previous)
{
    const sMixerConfigurationSettings& current = CurrentMixerConfiguration();
    mFPGAMixer->BuildFPGAMixConfig();
    mInputMixerDriver->NewMixerConfiguration();
    mAutoMicMixer->NewInputStereoConfiguration();
    mMixMixerDriver->NewMixerConfiguration();
    for (UBYTE channel = 0; channel < kFXListenChannels; ++channel)
        mFPGAMixer->AttachFXPAFLChannel(channel);
    mFXMixerDriver->NewMixerConfiguration();
    mFXSendMixerDriver->NewMixerConfiguration();
    mDCALevelsAndMutes->SetPAFLActiveLEDS();

    // The mix intermediates front the old channels' units.
    DestroyMixIntermediates();
    CreateAndResetMixChannels(previous);
    CreateMixIntermediates();

    for (auto& channel : mInputChannels)
        channel->NewMixerConfiguration();
    if (mSceneSafeManager)
        mSceneSafeManager->NewMixerConfiguration();
    if (mRoleManager)
        mRoleManager->NewMixerConfiguration();
    mChannelSelectorManager->NewMixerConfigurationPart1(current);
    mChannelGanging->NewMixerConfiguration();
    mFollowPanSettings->NewMixerConfiguration();
    mAutoMicMixer->NewMixConfiguration();
    mChannelMapperDriver->NewMixerConfiguration();
    mChannelSelectorManager->NewMixerConfigurationPart2();
    mDynamicsManager->NewMixerConfiguration();
    if (mIPCtlrManagerHolder)
        mIPCtlrManagerHolder->MixerConfigurationChanging();
    for (auto& controller : mSourceSelectorControllers)
        controller->NewMixerConfiguration();
}

namespace {

// The first bus whose channel loads its defaults, section by section in bus order; the FX send
// and PAFL buses in front of a section are not counted, so it never lies behind the change.
UBYTE SectionResetFrom(const sMixerConfigurationSettings& previous, const sMixerConfigurationSettings& current)
{
    auto lower = [](UBYTE a, UBYTE b) { return a < b ? a : b; };
    int front = 0;
    if (previous.mNumberOfMonoGroups != current.mNumberOfMonoGroups)
        return lower(previous.mNumberOfMonoGroups, current.mNumberOfMonoGroups);
    front += current.mNumberOfMonoGroups;
    if (previous.mNumberOfStereoGroups != current.mNumberOfStereoGroups)
        return UBYTE(front + 2 * lower(previous.mNumberOfStereoGroups, current.mNumberOfStereoGroups));
    front += 2 * current.mNumberOfStereoGroups;
    if (previous.mNumberOfMonoAuxes != current.mNumberOfMonoAuxes)
        return UBYTE(front + lower(previous.mNumberOfMonoAuxes, current.mNumberOfMonoAuxes));
    front += current.mNumberOfMonoAuxes;
    if (previous.mNumberOfStereoAuxes != current.mNumberOfStereoAuxes)
        return UBYTE(front + 2 * lower(previous.mNumberOfStereoAuxes, current.mNumberOfStereoAuxes));
    front += 2 * current.mNumberOfStereoAuxes;
    const UBYTE mains = current.GetNumberOfMainMixChannels();
    const UBYTE previousMains = previous.GetNumberOfMainMixChannels();
    if (previousMains != mains)
        return UBYTE(front + lower(previousMains, mains));
    front += mains;
    if (previous.mNumberOfMonoMatrices != current.mNumberOfMonoMatrices)
        return UBYTE(front + lower(previous.mNumberOfMonoMatrices, current.mNumberOfMonoMatrices));
    front += current.mNumberOfMonoMatrices;
    if (previous.mNumberOfStereoMatrices != current.mNumberOfStereoMatrices)
        return UBYTE(front + 2 * lower(previous.mNumberOfStereoMatrices, current.mNumberOfStereoMatrices));
    // Only the FX sends, the main LR stereo flag or the PAFL count changed.
    return 0;
}

} // namespace

void cAudioCoreDM::CreateAndResetMixChannels(const sMixerConfigurationSettings& previous)
{
    const sMixerConfigurationSettings& current = CurrentMixerConfiguration();
    std::array<sMixBusLayout, kNumberOfMixes> before;
    std::array<sMixBusLayout, kNumberOfMixes> after;
    MixBusLayoutOf(previous, before);
    MixBusLayoutOf(current, after);
    // The blocks lie in creation order. When the FX sends change together with a later section,
    // the section count lies behind the first bus created differently, and the buses in between
    // would read another object's block: the reset then starts at that first bus instead.
    UBYTE firstMoved = 0;
    while (firstMoved < kNumberOfMixes && before[firstMoved] == after[firstMoved])
        ++firstMoved;
    UBYTE resetFrom = SectionResetFrom(previous, current);
    if (firstMoved < resetFrom)
        resetFrom = firstMoved;

    DestroyMixChannels();
    UBYTE* const nextFree = mStorage.GetNextFreeAddress();
    mStorage.SetNextFreeAddress(mMixStorageMark);
    CreateMixChannels(resetFrom);
    mStorage.SetNextFreeAddress(nextFree);

    if (resetFrom >= kNumberOfMixes)
        return;
    const eChannelStripType type = current.GetChannelStripTypeFromMixNumber(resetFrom);
    if (type < CST_MONO_GROUP || type > CST_MAIN)
        return;
    for (UBYTE select = resetFrom; select < kNumberOfMixes; ++select)
        mSendSourceSelectDrivers[select]->Reset();
}

void cAudioCoreDM::NewInputStereoConfiguration(const sIPStereoConfigurationData& previous)
{
    const sIPStereoConfigurationData& current = gRKIdentification->GetInputStereoConfiguration();
    // The input intermediates and the links that make a right input follow its left are made
    // again for the new pairs.
    DestroyInputIntermediates();
    for (UBYTE pair = 0; pair < kNumberOfInputs / 2; ++pair) {
        if (previous.mIsStereo[pair] == 0)
            continue;
        LinkInputDattens(UBYTE(2 * pair), 255);
        LinkProcessingOrderingSelects(UBYTE(2 * pair), 255);
    }
    mChannelGanging->NewInputStereoConfiguration();
    CreateInputIntermediates();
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
    if (mIPCtlrManagerHolder)
        mIPCtlrManagerHolder->InputConfigurationChanged();
    for (auto& controller : mSourceSelectorControllers)
        controller->NewInputStereoConfiguration();
}

void cAudioCoreDM::SetHardwareOffline(bool offline)
{
    GetChannelMapper()->SetOffline(offline);
    // The option cards' expander inputs are not taken offline.
    if (mQSnakeAnalogueInputDriver)
        mQSnakeAnalogueInputDriver->SetHardwareOffline(offline);
    mMicPreDriver->SetHardwareOffline(offline);
    for (auto& channel : mInputChannels)
        channel->SetOffline(offline);
    for (auto& channel : mMixChannels) {
        if (channel)
            channel->SetOffline(offline);
    }
    mDCALevelsAndMutes->SetOffline(offline);
}
