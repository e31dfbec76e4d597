#include "StageBox/Core/ChannelMapper/ChannelSelector.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/ChannelMapperBase.h"
#include "QRVCommon/StageBox/PortBPlusManager.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "StageBox/Core/ChannelMapper/AnalogueInputNames.h"
#include "StageBox/Core/ChannelMapper/ChannelSelectorMap.h"

#include <cstdio>

using namespace ChannelSelectorNames;

namespace {

// The gain compensation link ends quietly when the attenuator does not exist.
void IgnoreMissingAttenuator(sParameterLinkingCommand*) {}

std::string Format(const char* form, int number)
{
    char name[sParameterLinkingCommand::kPathSize];
    std::snprintf(name, sizeof(name), form, number);
    return name;
}

} // namespace

cChannelSelector::cChannelSelector(const char* name, const char* hostPrefix,
                                   const sMixerConfigurationSettings& mixerConfiguration,
                                   const sIPStereoConfigurationData& inputStereoConfiguration,
                                   const cChannelMapperBase& channelMapper, const sChannelSelectorHardware& hardware)
    : cNetObject(name, kNumberOfParameters, false, false)
    , mHostPrefix(hostPrefix != nullptr ? std::string(hostPrefix).substr(0, 16) : std::string())
    , mMixerConfiguration(mixerConfiguration)
    , mInputStereoConfiguration(inputStereoConfiguration)
    , mChannelMapper(channelMapper)
    , mHardware(hardware)
    , mCaches(kNumberOfPerChannelParameters, 0)
    , mGraphRecords(size_t(NumberOfChannels(KIND_MIX)) * kNumberOfGEQBands, std::array<SLONG, 5>{0x10000000, 0, 0, 0, 0})
{
    for (const sBlock& block : Blocks()) {
        for (UWORD i = 0; i < NumberOfChannels(block.mKind); ++i)
            CacheOf(PerChannelParameter(block, UBYTE(i))) = block.mInitial;
    }
    PAFLClearLink(0);
    CreateStageBoxAssignments();
}

cChannelSelector::~cChannelSelector()
{
    Unregister();
}

ULONG& cChannelSelector::CacheOf(UWORD perChannelParameter)
{
    return mCaches[perChannelParameter - kFirstPerChannelParameter];
}

ULONG cChannelSelector::GetCache(UWORD perChannelParameter) const
{
    if (perChannelParameter < kFirstPerChannelParameter || perChannelParameter >= kPAFLClearOutput)
        return 0;
    return mCaches[perChannelParameter - kFirstPerChannelParameter];
}

std::array<SLONG, 5> cChannelSelector::GetGraphRecord(UBYTE mix, UBYTE band) const
{
    if (mix >= NumberOfChannels(KIND_MIX) || band >= kNumberOfGEQBands)
        return {};
    return mGraphRecords[size_t(mix) * kNumberOfGEQBands + band];
}

std::string cChannelSelector::Prefixed(const char* form, int number) const
{
    return mHostPrefix + Format(form, number);
}

std::string cChannelSelector::MixTrimName(UBYTE mix) const
{
    const char* type = mMixerConfiguration.GetChannelStripTypeNameFromMixNumber(mix);
    const char* side = mMixerConfiguration.GetChannelStripStereoSideNameFromMixNumber(mix);
    char name[sParameterLinkingCommand::kPathSize];
    std::snprintf(name, sizeof(name), kMixTrim, type != nullptr ? type : "",
                  int(mMixerConfiguration.GetChannelStripTypeNumberFromMixNumber(mix)) + 1, side != nullptr ? side : "");
    return name;
}

bool cChannelSelector::IsInputStereo(UBYTE input) const
{
    return input < 128 && mInputStereoConfiguration.mIsStereo[input / 2] != 0;
}

void cChannelSelector::Link(const std::string& source, UWORD sourceParameter, const std::string& destination,
                            UWORD destinationParameter, bool bidirect, bool synchronised, UBYTE remove,
                            void (*notFound)(sParameterLinkingCommand*))
{
    sParameterLinkingCommand command = CreateLinkingCommand(source.c_str(), sourceParameter, destination.c_str(),
                                                            destinationParameter, bidirect, remove, synchronised ? 1 : 0);
    command.mCallBackFunction = notFound;
    command.mCallBackObject = this;
    if (gSystemBuilder == nullptr) {
        DebugErrTrace(TRACE_HERE, "No system builder: link \"%s\" 0x%X to \"%s\" 0x%X dropped", command.mSourcePath,
                      unsigned(sourceParameter), command.mDestinationPath, unsigned(destinationParameter));
        return;
    }
    gSystemBuilder->AddLinkCommandToList(command, bidirect);
}

void cChannelSelector::LinkObjectBlocks(UBYTE kind, const char* objectForm, UBYTE channel,
                                        const std::string& objectName, UBYTE remove)
{
    for (const sBlock& block : Blocks()) {
        if (block.mKind != kind || block.mObject != objectForm)
            continue;
        Link(objectName, block.mObjectParameter, GetName(), PerChannelParameter(block, channel), !block.mFromObjectOnly,
             block.mSynchronised, remove);
    }
}

void cChannelSelector::CreateStageBoxAssignments()
{
    CreateInputAssignments(0);
    CreateFXReturnAssignments();
    CreateMixAssignments();
    for (UWORD mix = 0; mix < mMixerConfiguration.GetNumberOfMixes() && mix < 64; ++mix)
        CreateStageBoxPreAmpAssignments(KIND_MIX, UBYTE(mix), mMixerConfiguration.IsMixChannelStereo(UBYTE(mix)),
                                        mix % 2 != 0, 0);
}

void cChannelSelector::CreateInputAssignments(UBYTE remove)
{
    static const char* const kProcessing[] = {
        kVirtualSoundCheck, kPreampModel, kHighPassFilter, kLowPassFilter, kGateSideChainFilter,
        kGate,              kGateSideChainSelect, kInsert1, kInsert2, kInputParametricEQ,
        kInputCompressor,   kInputCompressorSideChainSelect,
    };
    UWORD c = 0;
    while (c < 128) {
        const UBYTE input = UBYTE(c);
        const bool stereo = IsInputStereo(input);
        CreateStageBoxPreAmpAssignments(KIND_INPUT, input, stereo, false, remove);
        LinkObjectBlocks(KIND_INPUT, kInputTrim, input, Prefixed(kInputTrim, c + 1), remove);
        if (remove == 0) {
            for (const char* form : kProcessing)
                LinkObjectBlocks(KIND_INPUT, form, input, Prefixed(form, c + 1), 0);
        }
        if (stereo) {
            if (remove == 0)
                LinkObjectBlocks(KIND_INPUT, kStereoImage, input, Prefixed(kStereoImage, c + 1), 0);
            CreateStageBoxPreAmpAssignments(KIND_INPUT, UBYTE(c + 1), true, true, remove);
            c = UWORD(c + 2);
        } else {
            c = UWORD(c + 1);
        }
    }
}

void cChannelSelector::CreateFXReturnAssignments()
{
    for (UBYTE fx = 0; fx < NumberOfChannels(KIND_FX_RETURN); ++fx)
        LinkObjectBlocks(KIND_FX_RETURN, kFXReturnParametricEQ, fx, Prefixed(kFXReturnParametricEQ, fx + 1), 0);
}

bool cChannelSelector::IsMixLinked(UBYTE mix) const
{
    switch (mMixerConfiguration.GetChannelStripTypeFromMixNumber(mix)) {
    case CST_MONO_GROUP:
    case CST_MONO_AUX:
    case CST_MONO_MATRIX:
        return true;
    case CST_STEREO_GROUP:
    case CST_STEREO_AUX:
    case CST_STEREO_MATRIX:
        return mMixerConfiguration.IsMixChannelStereoLHS(mix);
    case CST_MAIN: {
        // The right-hand main of a stereo pair is edited through the left-hand one.
        const int main = int(mix) - int(mMixerConfiguration.GetNumberOfMixChannel(CST_MAIN, 0));
        return !((main == 1 || main == 5) && mMixerConfiguration.mMainLRStereo);
    }
    default:
        return false;
    }
}

void cChannelSelector::CreateMixAssignments()
{
    for (UWORD mix = 0; mix < mMixerConfiguration.GetNumberOfMixes() && mix < 64; ++mix) {
        if (IsMixLinked(UBYTE(mix)))
            CreateAssignmentsForMixType(UBYTE(mix));
    }
}

void cChannelSelector::CreateAssignmentsForMixType(UBYTE mix)
{
    LinkObjectBlocks(KIND_MIX, kMixTrim, mix, mHostPrefix + MixTrimName(mix), 0);
    static const char* const kProcessing[] = {
        kMixParametricEQ, kMixCompressor, kMixCompressorSideChainSelect, kGraphicEQ, kMixInsert,
    };
    for (const char* form : kProcessing)
        LinkObjectBlocks(KIND_MIX, form, mix, Prefixed(form, mix + 1), 0);
}

sAudioSource cChannelSelector::SourceOf(UBYTE kind, UBYTE index) const
{
    return kind == KIND_INPUT ? mChannelMapper.GetInputChannelSource(index)
                              : mChannelMapper.GetExternalAudioSourceFromMixNumber(index);
}

void cChannelSelector::CreateStageBoxPreAmpAssignments(UBYTE kind, UBYTE index, bool stereo, bool rightSide,
                                                       UBYTE remove)
{
    if (kind != KIND_INPUT && kind != KIND_MIX) {
        DebugErrTrace(TRACE_HERE, "Bad channel type in CreateStageBoxPreAmpAssignments");
        return;
    }
    if (index >= NumberOfChannels(kind)) {
        DebugErrTrace(TRACE_HERE, "Channel %d of kind %d out of range", int(index), int(kind));
        return;
    }
    const sAudioSource source = SourceOf(kind, index);
    const UBYTE slot = stereo ? UBYTE(index & ~1u) : index;
    const UWORD number = UWORD(source.mSourceNumber + (kind == KIND_MIX && stereo && rightSide ? 1 : 0));
    const UWORD digitalInput = kind == KIND_INPUT ? UWORD(0x1713 + slot) : UWORD(0x6143 + slot);

    switch (source.mSourceType) {
    case SOURCE_LOCAL_INPUT:
        if (number <= 63)
            LinkAnalogueMicPre(remove, AnalogueInputObjectName(source.mSourceType, number), stereo, rightSide, kind,
                               slot);
        break;
    case SOURCE_IO_PORT_1_INPUT:
    case SOURCE_IO_PORT_2_INPUT:
    case SOURCE_IO_PORT_3_INPUT: {
        const UBYTE portSlot = UBYTE(source.mSourceType - SOURCE_IO_PORT_1_INPUT);
        const cQSnakeStatusManager* status = mHardware.mPortBStatus[portSlot];
        if (status == nullptr || !status->IsDeviceConnected(source)) {
            LinkIOPortDigitalInput(portSlot, number, remove, digitalInput);
            break;
        }
        static const char* const kDigital[] = {
            "StageBox Port B QSnake Digital Input, Slot 1, Number %02d",
            "StageBox Port B QSnake Digital Input, Slot 2, Number %02d",
            "StageBox Port B QSnake Digital Input, Slot 3, Number %02d",
        };
        if (status->IsAnalogueInputCard(source))
            LinkAnalogueMicPre(remove, AnalogueInputObjectName(source.mSourceType, number), stereo, rightSide, kind,
                               slot);
        else if (status->IsDigitalInputCard(source))
            Link(Format(kDigital[portSlot], number / 2 + 1), 0x1000, GetName(), digitalInput, true, true, remove);
        break;
    }
    case SOURCE_QSNAKE_1_INPUT:
    case SOURCE_QSNAKE_2_INPUT: {
        const cQSnakeStatusManager* status = mHardware.mQSnakeStatus;
        if (status == nullptr)
            break;
        const bool second = source.mSourceType == SOURCE_QSNAKE_2_INPUT;
        if (status->IsAnalogueInputCard(source))
            LinkAnalogueMicPre(remove, AnalogueInputObjectName(source.mSourceType, number), stereo, rightSide, kind,
                               slot);
        else if (status->IsDigitalInputCard(source))
            Link(Format("StageBox QSnake Digital Input, Number %02d", number / 2 + 1 + (second ? 16 : 0)), 0x1000,
                 GetName(), digitalInput, true, true, remove);
        break;
    }
    default:
        break;
    }

    if (remove == 0 && index == mSelectedIndex && kind == mSelectedKind)
        mPreampRefreshPending = true;
}

void cChannelSelector::LinkAnalogueMicPre(UBYTE remove, const std::string& name, bool stereo, bool rightSide,
                                          UBYTE kind, UBYTE slot)
{
    if (name.empty()) // no analogue input carries the source
        return;
    const UWORD gain = kind == KIND_INPUT ? UWORD(0x1493 + slot) : UWORD(0x6003 + slot);
    const UWORD phantom = kind == KIND_INPUT ? UWORD(0x1513 + slot) : UWORD(0x6043 + slot);
    const UWORD pad = kind == KIND_INPUT ? UWORD(0x1693 + slot) : UWORD(0x6103 + slot);
    if (stereo && rightSide) {
        // The second mic pre of a pair takes every value the selector sends for the pair.
        Link(GetName(), gain, name, 0x1001, false, false, remove);
        Link(GetName(), phantom, name, 0x1003, false, false, remove);
        Link(GetName(), pad, name, 0x1004, false, false, remove);
        return;
    }
    Link(name, 0x1001, GetName(), gain, true, true, remove);
    Link(name, 0x1003, GetName(), phantom, true, true, remove);
    Link(name, 0x1004, GetName(), pad, true, true, remove);
    LinkDigitalAttenuator(remove, name, kind, slot);
}

void cChannelSelector::LinkDigitalAttenuator(UBYTE remove, const std::string& micPre, UBYTE kind, UBYTE slot)
{
    std::string attenuator;
    if (kind == KIND_INPUT) {
        attenuator = Format(kInputTrim, slot + 1);
    } else if (kind == KIND_MIX) {
        switch (mMixerConfiguration.GetChannelStripTypeFromMixNumber(slot)) {
        case CST_MONO_GROUP:
        case CST_STEREO_GROUP:
        case CST_MONO_AUX:
        case CST_STEREO_AUX:
        case CST_MAIN:
        case CST_MONO_MATRIX:
        case CST_STEREO_MATRIX:
            attenuator = MixTrimName(slot);
            break;
        default:
            break;
        }
    }
    if (attenuator.empty()) {
        DebugErrTrace(TRACE_HERE, "Invalid Channel type");
        return;
    }
    Link(micPre, 0x1005, attenuator, 0x100, false, false, remove, IgnoreMissingAttenuator);
}

void cChannelSelector::LinkIOPortDigitalInput(UBYTE portSlot, UWORD number, UBYTE remove, UWORD digitalInputParameter)
{
    if (mHardware.mPortBCards == nullptr)
        return;
    const UBYTE card = mHardware.mPortBCards->GetCardID(portSlot);
    if (card < cPortBPlusManager::kFirstAESCardID || card > cPortBPlusManager::kLastAESCardID)
        return;
    const UWORD highest = UWORD(2 * (card - cPortBPlusManager::kFirstAESCardID) + 1);
    if (number > highest)
        return;
    Link(Format("Port B Plus AES Option Card, %02d", portSlot + 1), UWORD(0x1001 + number / 2), GetName(),
         digitalInputParameter, true, true, remove);
}

void cChannelSelector::NewMixerConfigurationPart1(const sMixerConfigurationSettings& newConfiguration)
{
    for (UWORD mix = 0; mix < mMixerConfiguration.GetNumberOfMixes() && mix < 64; ++mix)
        CreateStageBoxPreAmpAssignments(KIND_MIX, UBYTE(mix), mMixerConfiguration.IsMixChannelStereo(UBYTE(mix)),
                                        mix % 2 != 0, 255);
    mMixerConfiguration = newConfiguration;
}

void cChannelSelector::NewMixerConfigurationPart2()
{
    for (UWORD mix = 0; mix < mMixerConfiguration.GetNumberOfMixes() && mix < 64; ++mix)
        CreateStageBoxPreAmpAssignments(KIND_MIX, UBYTE(mix), mMixerConfiguration.IsMixChannelStereo(UBYTE(mix)),
                                        mix % 2 != 0, 0);
    CreateMixAssignments();
}

void cChannelSelector::NewInputStereoConfiguration(const sIPStereoConfigurationData& newConfiguration)
{
    CreateInputAssignments(255);
    mInputStereoConfiguration = newConfiguration;
    CreateInputAssignments(0);
}

void cChannelSelector::LinkInputMicPre(UBYTE input, UBYTE remove)
{
    if (input >= NumberOfChannels(KIND_INPUT)) {
        DebugErrTrace(TRACE_HERE, "Input %d out of range", int(input));
        return;
    }
    CreateStageBoxPreAmpAssignments(KIND_INPUT, input, IsInputStereo(input), input % 2 != 0, remove);
}

void cChannelSelector::LinkExternalInput(UBYTE mix, UBYTE remove)
{
    if (mix >= NumberOfChannels(KIND_MIX)) {
        DebugErrTrace(TRACE_HERE, "Mix %d out of range", int(mix));
        return;
    }
    CreateStageBoxPreAmpAssignments(KIND_MIX, mix, mMixerConfiguration.IsMixChannelStereo(mix), mix % 2 != 0, remove);
}

void cChannelSelector::QSnakeDeviceStatusChanging(UBYTE location, UBYTE)
{
    CreateQSnakeAssignments(location, 255);
}

void cChannelSelector::QSnakeDeviceStatusChanged(UBYTE location, UBYTE)
{
    CreateQSnakeAssignments(location, 0);
}

void cChannelSelector::CreateQSnakeAssignments(UBYTE location, UBYTE remove)
{
    const cQSnakeStatusManager* status = nullptr;
    if (location == 0)
        status = mHardware.mQSnakeStatus;
    else if (location <= 3)
        status = mHardware.mPortBStatus[location - 1];
    if (status == nullptr)
        return;
    for (UWORD i = 0; i < NumberOfChannels(KIND_INPUT); ++i) {
        if (status->IsAudioSourcedFromQSnakeLocation(eQSnakeLocation(location), mChannelMapper.GetInputChannelSource(UBYTE(i))))
            CreateStageBoxPreAmpAssignments(KIND_INPUT, UBYTE(i), IsInputStereo(UBYTE(i)), i % 2 != 0, remove);
    }
    for (UWORD i = 0; i < NumberOfChannels(KIND_MIX); ++i) {
        if (status->IsAudioSourcedFromQSnakeLocation(eQSnakeLocation(location),
                                                     mChannelMapper.GetExternalAudioSourceFromMixNumber(UBYTE(i))))
            CreateStageBoxPreAmpAssignments(KIND_MIX, UBYTE(i), mMixerConfiguration.IsMixChannelStereo(UBYTE(i)),
                                            i % 2 != 0, remove);
    }
}

void cChannelSelector::PAFLClearLink(UBYTE remove)
{
    Link(GetName(), kPAFLClearOutput, mHostPrefix + kDCALevelsAndMutes, UWORD(kDCAPAFLClearBase + mPAFLNumber), false,
         false, remove);
}
