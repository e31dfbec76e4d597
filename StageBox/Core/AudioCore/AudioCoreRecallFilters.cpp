#include "StageBox/Core/AudioCore/AudioCoreDM.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/Hardware/IPCtlrStageBoxManagerHolder.h"
#include "QRVCommon/NameColourManager.h"
#include "QRVCommon/StageBox/PortBPlusManager.h"
#include "StageBox/Core/AudioCore/AudioCoreSupport.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/ChannelMapper/OutputPolarity.h"
#include "StageBox/Core/FX/FXGlobalTapTempo.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "QRVCommon/Expanders/QSnakeDriverBase.h"
#include "StageBox/Core/Hardware/StageBoxMicPreDriver.h"
#include "StageBox/Core/Hardware/StageBoxQSnakeAnalogueInputDriver.h"
#include "StageBox/Core/Hardware/StageBoxQSnakeDigitalInputDriver.h"
#include "StageBox/Core/Hardware/StageBoxQSnakeDigitalOutputDriver.h"
#include "StageBox/Core/MixEngine/ChannelGangingMaster.h"
#include "StageBox/Core/MixEngine/InputChannel.h"
#include "StageBox/Core/MixEngine/MixChannel.h"
#include "StageBox/Core/MixEngine/SendSourceSelect.h"
#include "StageBox/Core/MixEngine/SendSourceSelectDriver.h"
#include "StageBox/Core/MixEngine/SourceSelectorController.h"
#include "StageBox/Core/Processing/AutoMicMixer.h"
#include "StageBox/Core/Processing/DirectOutputGlobal.h"
#include "StageBox/Core/Processing/DynamicsManager.h"
#include "StageBox/Core/Processing/ParametricEQDriver.h"
#include "StageBox/Core/Scenes/RoleManager.h"
#include "StageBox/Core/Scenes/SceneSafeManager.h"
#include "StageBox/Core/Scenes/RecallSafes.h"

#include <cstring>

// The filter in force at a recall, handed to what it guards, and the scope of a scene update,
// handed to the name stores.

namespace {

// The preamp area: the rack's own sockets, the rack expander's, then 128 for each option-card
// slot's expander.
constexpr UBYTE kNumberOfLocalPreamps = 64;
constexpr UBYTE kNumberOfSlotPreamps = 128;
constexpr UWORD kFirstSlotPreamp = 128;
constexpr UBYTE kNumberOfExpanderDigitalOutputs = 32;

bool IsLeftOfPair(const sMixBusLayout& bus)
{
    return std::strcmp(bus.mSide, "Left") == 0;
}

// The kinds of bus that own a send source select of their own.
bool HasOwnSendSourceSelect(eChannelStripType type)
{
    switch (type) {
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MAIN: return true;
    default: return false;
    }
}

bool IsRightOfStereoInputPair(UBYTE input)
{
    return (input & 1) != 0 && gRKIdentification->IsInputPairStereo(UBYTE(input / 2));
}

} // namespace

void cAudioCoreDM::SetRecallFilters(const cStageBoxSceneSafesOrRecallFilter& sceneFilter, UBYTE role)
{
    const cStageBoxSceneSafesOrRecallFilter noSafes;
    const cStageBoxSceneSafesOrRecallFilter* roleSafes =
        role != 0 && mRoleManager ? mRoleManager->GetRoleSceneSafes(role) : nullptr;
    // The scene's filter is fitted to the buses in force, so its per-mix flags number them.
    mEffectiveRecallFilter = CombineRecallSafes(sceneFilter, CurrentMixerConfiguration(),
                                                mSceneSafeManager ? mSceneSafeManager->GetSceneSafes() : noSafes,
                                                roleSafes, role);
    mEffectiveRecallFilter.mMixerConfiguration = CurrentMixerConfiguration();
    const cStageBoxSceneSafesOrRecallFilter& filter = mEffectiveRecallFilter;

    for (UBYTE input = 0; input < kNumberOfInputs; ++input) {
        if (!IsRightOfStereoInputPair(input))
            InputRecallFilterChanged(input, filter.mInput[input]);
    }
    for (UBYTE unit = 0; unit < kNumberOfFXUnits; ++unit) {
        FXRecallFilterChanged(unit, filter.mFX[unit]);
        FXSendRecallFilterChanged(unit, filter.mFXSend[unit]);
    }
    for (UBYTE entry = 0; entry < cStageBoxSceneSafesOrRecallFilter::kNumberOfFXReturnLegs; ++entry)
        FXReturnRecallFilterChanged(entry, filter.mFXReturn[entry]);

    const sMixerConfigurationSettings& configuration = CurrentMixerConfiguration();
    std::array<sMixBusLayout, kNumberOfMixes> layout;
    MixBusLayoutOf(configuration, layout);
    for (UBYTE bus = 0; bus < kNumberOfMixes; ++bus) {
        const eChannelStripType type = configuration.GetChannelStripTypeFromMixNumber(bus);
        // An FX send's safes come with the FX send's own filter.
        if (type != CST_MONO_FX_SEND && type != CST_STEREO_FX_SEND && type != CST_FX_RETURN)
            MixRecallFilterChanged(bus, filter.mMix[bus]);
        if (IsLeftOfPair(layout[bus]))
            ++bus;
    }
    for (UBYTE dca = 0; dca < cStageBoxSceneSafesOrRecallFilter::kNumberOfControlGroups; ++dca)
        DCARecallFilterChanged(dca, filter.mDCA[dca]);
    OtherRecallFilterChanged(filter.mOther);
    for (UBYTE socket = 0; socket < kNumberOfLocalPreamps; ++socket) {
        IORecallFilterChanged(socket, filter.mPreamp[socket]);
        QSnakeIORecallFilterChanged(socket, filter.mPreamp[kNumberOfLocalPreamps + socket]);
    }
    for (UBYTE slot = 0; slot < kNumberOfOptionSlots; ++slot) {
        for (UBYTE socket = 0; socket < kNumberOfSlotPreamps; ++socket)
            PortBPlusQSnakeIORecallFilterChanged(slot, socket, filter.mPreamp[kFirstSlotPreamp + kNumberOfSlotPreamps * slot + socket]);
    }
    IPControllersRecallFilterChanged(filter.mIPControllers);
    DynamicsProcessorFilterChanged(filter.mDynamicsProcessors);
}

void cAudioCoreDM::InputRecallFilterChanged(UBYTE input, const sInputSceneSafeRecallFilter& filter)
{
    if (input >= kNumberOfInputs) {
        DebugErrTrace(TRACE_HERE, "Input %d out of range", input);
        return;
    }
    const bool pair = (input & 1) == 0 && gRKIdentification->IsInputPairStereo(UBYTE(input / 2));
    for (UBYTE channel = input; channel <= (pair ? input + 1 : input); ++channel) {
        mInputChannels[channel]->RecallFilterChanged(filter);
        mNameColourManagers[NS_INPUT]->SetChannelRecallFilter(channel, filter.mNameColour);
    }
}

void cAudioCoreDM::FXRecallFilterChanged(UBYTE unit, const sFXSceneSafeRecallFilter& filter)
{
    if (unit >= kNumberOfFXUnits) {
        DebugErrTrace(TRACE_HERE, "FX unit %d out of range", unit);
        return;
    }
    mFXManagerDrivers[unit]->SetRecallFilter(filter.mUnit);
    auto& left = mFXReturnPEQDrivers[2 * unit];
    auto& right = mFXReturnPEQDrivers[2 * unit + 1];
    if (left && right) {
        left->SetRecallFilter(filter.mPEQ);
        right->SetRecallFilter(filter.mPEQ);
    }
}

void cAudioCoreDM::FXSendRecallFilterChanged(UBYTE send, const sFXSendSceneSafeRecallFilter& filter)
{
    if (send >= cStageBoxSceneSafesOrRecallFilter::kNumberOfFXSends) {
        DebugErrTrace(TRACE_HERE, "FX send %d out of range", send);
        return;
    }
    const sMixerConfigurationSettings& configuration = CurrentMixerConfiguration();
    const UBYTE monoSends = configuration.mNumberOfMonoFXSends;
    const bool stereo = send >= monoSends && send < monoSends + configuration.mNumberOfStereoFXSends;
    const UBYTE number = stereo ? UBYTE(send - monoSends) : send;
    const eChannelStripType type = stereo ? CST_STEREO_FX_SEND : CST_MONO_FX_SEND;
    NameStoreOf(type)->SetChannelRecallFilter(number, filter.mNameColour);
    // An unconfigured send has no bus.
    const UBYTE bus = configuration.GetNumberOfMixChannel(type, number);
    for (UBYTE select = bus; select < kNumberOfMixes && select <= (stereo ? bus + 1 : bus); ++select)
        mSendSourceSelectDrivers[select]->GetSendSourceSelect()->SetRecallFilter(filter.mSendSourceSelect);
}

void cAudioCoreDM::FXReturnRecallFilterChanged(UBYTE entry, const sFXReturnSceneSafeRecallFilter& filter)
{
    if (entry >= cStageBoxSceneSafesOrRecallFilter::kNumberOfFXReturnLegs) {
        DebugErrTrace(TRACE_HERE, "FX return entry %d out of range", entry);
        return;
    }
    // The right leg's entry follows the left's.
    if ((entry & 1) == 0)
        mNameColourManagers[NS_FX_RETURN]->SetChannelRecallFilter(UBYTE(entry / 2), filter.mNameColour);
}

void cAudioCoreDM::MixRecallFilterChanged(UBYTE bus, const sMixSceneSafeRecallFilter& filter)
{
    if (bus >= kNumberOfMixes) {
        DebugErrTrace(TRACE_HERE, "Mix %d out of range", bus);
        return;
    }
    const sMixerConfigurationSettings& configuration = CurrentMixerConfiguration();
    std::array<sMixBusLayout, kNumberOfMixes> layout;
    MixBusLayoutOf(configuration, layout);
    // A pair's left half may lie on an odd bus, behind an odd number of mono buses.
    const UBYTE last = IsLeftOfPair(layout[bus]) && bus + 1 < kNumberOfMixes ? UBYTE(bus + 1) : bus;
    const bool withSelect = HasOwnSendSourceSelect(configuration.GetChannelStripTypeFromMixNumber(bus));
    for (UBYTE channel = bus; channel <= last; ++channel) {
        mMixChannels[channel]->RecallFilterChanged(filter);
        if (withSelect)
            mSendSourceSelectDrivers[channel]->GetSendSourceSelect()->SetRecallFilter(filter.mSendSourceSelect);
    }
}

void cAudioCoreDM::DCARecallFilterChanged(UBYTE dca, const sDCASceneSafeRecallFilter& filter)
{
    // The mute groups behind the DCAs have no names.
    if (dca < kNumberOfDCAs)
        mNameColourManagers[NS_DCA]->SetChannelRecallFilter(dca, filter.mNameColour);
}

void cAudioCoreDM::OtherRecallFilterChanged(const sStageBoxOtherSceneSafeRecallFilter& filter)
{
    cChannelMapper* mapper = GetChannelMapper();
    mapper->SetRecallFilter(filter.mChannelMapper);
    mapper->GetOutputPolarity().SetRecallFilter(filter.mOutputPolarity);
    if (mTalkbackHPFDriver)
        mTalkbackHPFDriver->SetRecallFilter(filter.mTalkbackHPF);
    mChannelGanging->SetRecallFilter(filter.mGanging);
    if (mQSnakeDriver)
        mQSnakeDriver->GetNetObject().mRecallFilter = filter.mAuvoStereo;
    mDirectOutputGlobal->SetRecallFilter(filter.mGlobalDirectOutputSource);
    mFXTapTempo->mRecallFilter = filter.mFXGlobalTapTempo;
    if (mPortBManager) {
        for (UBYTE slot = 0; slot < kNumberOfOptionSlots; ++slot)
            mPortBManager->SetRecallFilter(slot, filter.mIOPortSetup[slot]);
    }
    if (mQSnakeDigitalOutputDriver) {
        for (UBYTE output = 0; output < kNumberOfExpanderDigitalOutputs; ++output)
            mQSnakeDigitalOutputDriver->SetRecallFilter(output, filter.mLinxOutputSampleRate);
    }
    mAutoMicMixer->SetRecallFilter(filter.mAMM);
    for (UBYTE controller = 0; controller < kNumberOfSourceSelectors; ++controller)
        mSourceSelectorControllers[controller]->SetRecallFilter(filter.mSourceSelector[controller]);
}

void cAudioCoreDM::IORecallFilterChanged(UBYTE socket, const sIOSceneSafeRecallFilter& filter)
{
    if (socket >= kNumberOfLocalPreamps) {
        DebugErrTrace(TRACE_HERE, "Preamp socket %d out of range", socket);
        return;
    }
    mMicPreDriver->SetRecallFilter(socket, filter.mSafe);
}

void cAudioCoreDM::QSnakeIORecallFilterChanged(UBYTE socket, const sIOSceneSafeRecallFilter& filter)
{
    if (socket >= kNumberOfLocalPreamps) {
        DebugErrTrace(TRACE_HERE, "Expander socket %d out of range", socket);
        return;
    }
    if (mQSnakeAnalogueInputDriver)
        mQSnakeAnalogueInputDriver->SetRecallFilter(socket, filter.mSafe);
    // A digital input carries a socket pair.
    if ((socket & 1) == 0 && mQSnakeDigitalInputDriver)
        mQSnakeDigitalInputDriver->SetRecallFilter(UWORD(socket / 2), filter.mSafe);
}

void cAudioCoreDM::PortBPlusQSnakeIORecallFilterChanged(UBYTE slot, UBYTE socket, const sIOSceneSafeRecallFilter& filter)
{
    if (slot >= kNumberOfOptionSlots || socket >= kNumberOfSlotPreamps) {
        DebugErrTrace(TRACE_HERE, "Option card slot %d socket %d out of range", slot, socket);
        return;
    }
    if (mPortBAnalogueInputDrivers[slot])
        mPortBAnalogueInputDrivers[slot]->SetRecallFilter(socket, filter.mSafe);
    if ((socket & 1) == 0 && mPortBDigitalInputDrivers[slot])
        mPortBDigitalInputDrivers[slot]->SetRecallFilter(UWORD(socket / 2), filter.mSafe);
}

void cAudioCoreDM::IPControllersRecallFilterChanged(const sIPControllersSceneSafeRecallFilter& filter)
{
    if (mIPCtlrManagerHolder)
        mIPCtlrManagerHolder->SetRecallFilter(filter);
}

void cAudioCoreDM::DynamicsProcessorFilterChanged(const sDynamicsProcessorsSceneSafeRecallFilter& filter)
{
    mDynamicsManager->SetRecallFilter(filter);
}

void cAudioCoreDM::SetUpdateFilters(const cStageBoxSceneSafesOrRecallFilter& updateFilter)
{
    for (auto& store : mNameColourManagers)
        store->ResetUpdateFilters();
    // A stereo pair's name is its left input's.
    for (UBYTE input = 0; input < kNumberOfInputs; ++input) {
        if (!IsRightOfStereoInputPair(input))
            mNameColourManagers[NS_INPUT]->SetSceneUpdateFilter(input, updateFilter.mInput[input].mNameColour);
    }
    for (UBYTE fxReturn = 0; fxReturn < kNumberOfFXUnits; ++fxReturn)
        mNameColourManagers[NS_FX_RETURN]->SetSceneUpdateFilter(fxReturn,
                                                                updateFilter.mFXReturn[2 * fxReturn].mNameColour);

    const sMixerConfigurationSettings& configuration = CurrentMixerConfiguration();
    const UWORD usedBuses = configuration.GetNumberOfMixes();
    for (UBYTE bus = 0; bus < usedBuses && bus < kNumberOfMixes; ++bus) {
        const sChannelStripKey key = configuration.GetChannelStripKeyFromMixNumber(bus);
        const UBYTE number = key.mChannelStripTypeNumber;
        switch (key.mChannelStripType) {
        case CST_MONO_GROUP:
        case CST_STEREO_GROUP:
        case CST_MONO_AUX:
        case CST_STEREO_AUX:
        case CST_MAIN:
        case CST_MONO_MATRIX:
        case CST_STEREO_MATRIX:
            NameStoreOf(key.mChannelStripType)->SetSceneUpdateFilter(number, updateFilter.mMix[bus].mNameColour);
            break;
        case CST_MONO_FX_SEND:
            NameStoreOf(CST_MONO_FX_SEND)->SetSceneUpdateFilter(number, updateFilter.mFXSend[number].mNameColour);
            break;
        case CST_STEREO_FX_SEND: {
            const int send = configuration.mNumberOfMonoFXSends + number;
            if (send < cStageBoxSceneSafesOrRecallFilter::kNumberOfFXSends)
                NameStoreOf(CST_STEREO_FX_SEND)->SetSceneUpdateFilter(number, updateFilter.mFXSend[send].mNameColour);
            break;
        }
        case CST_NONE:
        case CST_MONO_WEDGE:
        case CST_STEREO_IEM:
        case CST_MIDI_STRIP: break;
        default:
            DebugErrTrace(TRACE_HERE, "Unhandeled sChannelStripKey %d %d", int(key.mChannelStripType), int(number));
            break;
        }
        if (configuration.IsMixChannelStereoLHS(bus))
            ++bus;
    }
    for (UBYTE dca = 0; dca < kNumberOfDCAs; ++dca)
        mNameColourManagers[NS_DCA]->SetSceneUpdateFilter(dca, updateFilter.mDCA[dca].mNameColour);
}
