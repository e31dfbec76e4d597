#include "StageBox/Core/AudioCore/AudioCoreDM.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/NameColourManager.h"
#include "StageBox/Core/AudioCore/AudioCoreSupport.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/ChannelMapper/OutputPolarity.h"
#include "StageBox/Core/FX/FXGlobalTapTempo.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/Hardware/StageBoxMicPreDriver.h"
#include "StageBox/Core/MixEngine/ChannelGangingMaster.h"
#include "StageBox/Core/MixEngine/InputChannel.h"
#include "StageBox/Core/MixEngine/MixChannel.h"
#include "StageBox/Core/MixEngine/SendSourceSelect.h"
#include "StageBox/Core/MixEngine/SendSourceSelectDriver.h"
#include "StageBox/Core/MixEngine/SourceSelectorController.h"
#include "StageBox/Core/Processing/AutoMicMixer.h"
#include "StageBox/Core/Processing/DirectOutputGlobal.h"
#include "StageBox/Core/Processing/DynamicsManager.h"

#include <cstring>

// The filter in force at a recall, handed to what it guards, and the scope of a scene update,
// handed to the name stores.

namespace {

constexpr UBYTE kNumberOfLocalPreamps = 64;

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

void cAudioCoreDM::SetRecallFilters(const cStageBoxSceneSafesOrRecallFilter& sceneFilter, UBYTE)
{
    // The global safes and the role's safes join the scene's filter here once the rack keeps
    // them; until then the scene's filter is the whole filter in force.
    mEffectiveRecallFilter.Reset();
    mEffectiveRecallFilter.Or(sceneFilter);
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
    for (UBYTE socket = 0; socket < kNumberOfLocalPreamps; ++socket)
        IORecallFilterChanged(socket, filter.mPreamp[socket]);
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
    // The FX returns' PEQ drivers take filter.mPEQ here once the core builds them.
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
    mChannelGanging->SetRecallFilter(filter.mGanging);
    mDirectOutputGlobal->SetRecallFilter(filter.mGlobalDirectOutputSource);
    mFXTapTempo->mRecallFilter = filter.mFXGlobalTapTempo;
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
