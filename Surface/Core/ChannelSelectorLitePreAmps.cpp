// The channel selector lite's links of the surface's own preamps to the rack selector's
// per-channel preamp parameters, made and removed as patches, configurations, the surface's link
// and the expanders change.

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/StageBox/PortBPlusManager.h"
#include "QRVCommon/Surface/Discovery/ChannelMapperDiscovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/ChannelSelectorLite.h"

#include <cstdio>

namespace {

constexpr UWORD kInputBases[4] = {0x1493, 0x1513, 0x1693, 0x1713};
constexpr UWORD kMixBases[4] = {0x6003, 0x6043, 0x6103, 0x6143};
constexpr UBYTE kNumberOfInputs = 128;
constexpr UBYTE kNumberOfMixes = 64;

sAudioSource Unpatched()
{
    sAudioSource source;
    source.mSourceType = SOURCE_MUTED_CHANNEL;
    source.mSourceNumber = 0;
    return source;
}

} // namespace

void cChannelSelectorLite::LinkInputPreAmp(UBYTE input, eVeloxConnection connection, UBYTE remove)
{
    if (input >= kNumberOfInputs)
        return;
    if (remove == 0 && IsSelectedInput(input))
        UpdateInputPreAmp(input);
    CreateStageBoxPreAmpAssignments(ACT_INPUT_CHANNEL, input, mInputStereoConfiguration.mIsStereo[input / 2] != 0,
                                    (input & 1) != 0, remove, connection);
}

void cChannelSelectorLite::LinkMixPreAmp(UBYTE mix, eVeloxConnection connection, UBYTE remove)
{
    if (mix >= kNumberOfMixes)
        return;
    if (remove == 0 && mSelectedAudioChannelType == ACT_MIX_CHANNEL)
        UpdateVexaControlSurfaceControls();
    CreateStageBoxPreAmpAssignments(ACT_MIX_CHANNEL, mix, mMixerConfiguration.IsMixChannelStereo(mix), (mix & 1) != 0,
                                    remove, connection);
}

void cChannelSelectorLite::LinkSurfacePreAmps(eVeloxConnection connection, UBYTE remove)
{
    if (mChannelMapperDiscovery == nullptr)
        return;
    for (UBYTE input = 0; input < kNumberOfInputs; ++input) {
        const ULONG type = mChannelMapperDiscovery->GetInputChannelSource(input).mSourceType;
        if (type < SOURCE_VLX_INPUT || type > SOURCE_IO_PORT_3_INPUT)
            continue;
        CreateStageBoxPreAmpAssignments(ACT_INPUT_CHANNEL, input,
                                        mInputStereoConfiguration.mIsStereo[input / 2] != 0, (input & 1) != 0, remove,
                                        connection);
        if (remove == 0 && IsSelectedInput(input))
            UpdateInputPreAmp(input);
    }
}

void cChannelSelectorLite::CreateStageBoxPreAmpAssignments(eAudioChannelType type, UBYTE channel, bool stereo,
                                                           bool rightSide, UBYTE remove, eVeloxConnection connection)
{
    if (type != ACT_INPUT_CHANNEL && type != ACT_MIX_CHANNEL) {
        DebugErrTrace(TRACE_HERE, "Bad channel type in CreateStageBoxPreAmpAssignments");
        return;
    }
    sAudioSource source = Unpatched();
    if (mChannelMapperDiscovery != nullptr)
        source = type == ACT_INPUT_CHANNEL ? mChannelMapperDiscovery->GetInputChannelSource(channel)
                                             : mChannelMapperDiscovery->GetExternalAudioSourceFromMixNumber(channel);
    if (stereo)
        channel = UBYTE(channel & ~1);
    // A stereo mix reports its left socket for both sides; a stereo input's sides have their own.
    const UWORD surfaceSource =
        UWORD(source.mSourceNumber + (type == ACT_MIX_CHANNEL && stereo && rightSide ? 1 : 0));
    const ULONG link = ULONG(connection);
    const bool onSurface = (source.mSourceType == SOURCE_VLX_INPUT && link <= 1) ||
                           (source.mSourceType >= SOURCE_IO_PORT_1_INPUT &&
                            source.mSourceType <= SOURCE_IO_PORT_3_INPUT && link == source.mSourceType);
    if (onSurface)
        LinkSurfacePreAmp(type, channel, surfaceSource, source, stereo, rightSide, remove);
}

void cChannelSelectorLite::LinkSurfacePreAmp(eAudioChannelType type, UBYTE channel, UWORD n,
                                             const sAudioSource& source, bool stereo, bool rightSide, UBYTE remove)
{
    if (type != ACT_INPUT_CHANNEL && type != ACT_MIX_CHANNEL) {
        DebugErrTrace(TRACE_HERE, "Bad channel type in CreateStageBoxPreAmpAssignments");
        return;
    }
    const UWORD* bases = type == ACT_INPUT_CHANNEL ? kInputBases : kMixBases;
    const sPreAmpParameters parameters = {UWORD(bases[0] + channel), UWORD(bases[1] + channel),
                                          UWORD(bases[2] + channel), UWORD(bases[3] + channel)};
    char name[sParameterLinkingCommand::kPathSize];
    const auto analogue = [&](const char* form, int number) {
        std::snprintf(name, sizeof(name), form, number);
        LinkAnalogueMicPre(remove, name, stereo, rightSide, parameters);
        if (!(stereo && rightSide))
            LinkDigitalAttenuator(remove, name, type, channel);
    };
    const auto digital = [&](const char* form, int number) {
        std::snprintf(name, sizeof(name), form, number);
        LinkDigitalInput(remove, name, parameters.mSRCBypass, 0x1000);
    };
    sAudioSource asked = source;
    asked.mSourceNumber = n;
    if (n <= 7) {
        analogue("Surface Analogue Input, Number %02d", n + 1);
    } else if (n <= 11) {
        digital("Surface Digital Input, Number %02d", (n - 8) / 2 + 1);
    } else if (n <= 43) {
        if (mSurfaceQSnakeStatusManager == nullptr)
            return;
        if (mSurfaceQSnakeStatusManager->IsAnalogueInputCard(asked))
            analogue("Surface QSnake Analogue Input, Number %02d", n - 11);
        else if (mSurfaceQSnakeStatusManager->IsDigitalInputCard(asked))
            digital("Surface QSnake Digital Input, Number %02d", (n - 12) / 2 + 1);
    } else if (n <= 299) {
        const UBYTE slot = n <= 171 ? 0 : 1;
        const UWORD first = slot == 0 ? 44 : 172;
        const cQSnakeStatusManager* status = mPortBQSnakeStatusManagers[slot];
        if (status == nullptr || !status->IsDeviceConnected(asked)) {
            LinkIOPortDigitalInput(slot, UBYTE((n - first) / 2), remove, bases[3], channel);
            return;
        }
        if (status->IsAnalogueInputCard(asked))
            analogue(slot == 0 ? "Surface Port B QSnake Analogue Input, Slot 4, Number %02d"
                               : "Surface Port B QSnake Analogue Input, Slot 5 Number %02d",
                     n - first + 1);
        else if (status->IsDigitalInputCard(asked))
            digital(slot == 0 ? "Surface Port B QSnake Digital Input, Slot 4, Number %02d"
                              : "Surface Port B QSnake Digital Input, Slot 5, Number %02d",
                    (n - first) / 2 + 1);
    }
}

void cChannelSelectorLite::LinkAnalogueMicPre(UBYTE remove, const char* name, bool stereo, bool rightSide,
                                              const sPreAmpParameters& parameters)
{
    const UWORD selector[3] = {parameters.mGain, parameters.mPhantom, parameters.mPad};
    const UWORD preamp[3] = {0x1001, 0x1003, 0x1004};
    for (int i = 0; i < 3; ++i) {
        // The right preamp of a pair follows the left one.
        if (stereo && rightSide)
            CreateAssignmentsUtility(mChannelSelectorPath, selector[i], name, preamp[i], false, remove, 0);
        else
            CreateAssignmentsUtility(name, preamp[i], mChannelSelectorPath, selector[i], true, remove, 1);
    }
}

void cChannelSelectorLite::LinkDigitalAttenuator(UBYTE remove, const char* name, eAudioChannelType type,
                                                 UBYTE channel)
{
    const cStageBoxDiscoveryObjectBase* rack = RackDiscovery();
    const char* prefix = rack != nullptr ? rack->GetUnitPrefix() : "";
    char attenuator[sParameterLinkingCommand::kPathSize];
    if (type == ACT_INPUT_CHANNEL) {
        std::snprintf(attenuator, sizeof(attenuator), "%sDigital Attenuator Input Channel %02d", prefix, channel + 1);
    } else {
        const eChannelStripType strip = mMixerConfiguration.GetChannelStripTypeFromMixNumber(channel);
        const bool trimmed = strip == CST_MONO_GROUP || strip == CST_STEREO_GROUP || strip == CST_MONO_AUX ||
                             strip == CST_STEREO_AUX || strip == CST_MAIN || strip == CST_MONO_MATRIX ||
                             strip == CST_STEREO_MATRIX;
        if (type != ACT_MIX_CHANNEL || !trimmed) {
            DebugErrTrace(TRACE_HERE, "Invalid Channel type");
            return;
        }
        std::snprintf(attenuator, sizeof(attenuator), "%sDigital Attenuator, %s Channel %02d %s", prefix,
                      mMixerConfiguration.GetChannelStripTypeNameFromMixNumber(channel),
                      mMixerConfiguration.GetChannelStripTypeNumberFromMixNumber(channel) + 1,
                      mMixerConfiguration.GetChannelStripStereoSideNameFromMixNumber(channel));
    }
    CreateAssignmentsUtility(name, 0x1005, attenuator, 0x100, false, remove, 0);
}

void cChannelSelectorLite::LinkIOPortDigitalInput(UBYTE slot, UBYTE pair, UBYTE remove, UWORD parameterBase,
                                                  UBYTE channel)
{
    if (mPortBPlusManager == nullptr)
        return;
    const UBYTE card = mPortBPlusManager->GetCardID(slot);
    const UBYTE pairs = card == 29 ? 1 : card == 30 ? 2 : card == 31 ? 3 : 0;
    if (pair >= pairs)
        return;
    char name[48];
    std::snprintf(name, sizeof(name), "Port B Plus AES Option Card, %02d", slot + 4);
    LinkDigitalInput(remove, name, UWORD(parameterBase + channel), UWORD(0x1001 + pair));
}

void cChannelSelectorLite::LinkDigitalInput(UBYTE remove, const char* name, UWORD destinationParameter,
                                            UWORD sourceParameter)
{
    CreateAssignmentsUtility(name, sourceParameter, mChannelSelectorPath, destinationParameter, true, remove, 1);
}

// --- Configuration and expanders -------------------------------------------------------------

void cChannelSelectorLite::LinkInputs(UBYTE remove)
{
    const eVeloxConnection connection =
        mChannelMapperDiscovery != nullptr ? mChannelMapperDiscovery->GetFarEnd() : VELOX_CONNECTION_NONE;
    for (UBYTE input = 0; input < kNumberOfInputs; ++input)
        CreateStageBoxPreAmpAssignments(ACT_INPUT_CHANNEL, input,
                                        mInputStereoConfiguration.mIsStereo[input / 2] != 0, (input & 1) != 0, remove,
                                        connection);
}

void cChannelSelectorLite::LinkMixes(UBYTE remove)
{
    const eVeloxConnection connection =
        mChannelMapperDiscovery != nullptr ? mChannelMapperDiscovery->GetFarEnd() : VELOX_CONNECTION_NONE;
    const UWORD mixes = mMixerConfiguration.GetNumberOfMixes();
    for (UBYTE mix = 0; mix < mixes && mix < kNumberOfMixes; ++mix)
        CreateStageBoxPreAmpAssignments(ACT_MIX_CHANNEL, mix, mMixerConfiguration.IsMixChannelStereo(mix),
                                        (mix & 1) != 0, remove, connection);
}

void cChannelSelectorLite::CreateInputAssignments(UBYTE remove)
{
    LinkInputs(remove);
}

void cChannelSelectorLite::CreateExternalInAssignments(UBYTE remove)
{
    LinkMixes(remove);
}

void cChannelSelectorLite::NewInputStereoConfiguration()
{
    LinkInputs(1);
    if (const cStageBoxDiscoveryObjectBase* rack = RackDiscovery())
        mInputStereoConfiguration = rack->GetInputConfiguration();
    LinkInputs(0);
}

void cChannelSelectorLite::NewMixerConfiguration()
{
    LinkMixes(1);
    if (const cStageBoxDiscoveryObjectBase* rack = RackDiscovery())
        mMixerConfiguration = rack->GetMixerConfiguration();
    LinkMixes(0);
}

void cChannelSelectorLite::QSnakeDeviceStatusChanging(eQSnakeLocation location)
{
    if (location >= QSNAKE_LOCATION_SURFACE)
        CreateQSnakeAssignments(location, 255);
}

void cChannelSelectorLite::QSnakeDeviceStatusChanged(eQSnakeLocation location)
{
    if (location >= QSNAKE_LOCATION_SURFACE)
        CreateQSnakeAssignments(location, 0);
    else
        UpdateVexaControlSurfaceControls();
}

void cChannelSelectorLite::CreateQSnakeAssignments(eQSnakeLocation location, UBYTE remove)
{
    const cQSnakeStatusManager* status = location == QSNAKE_LOCATION_SURFACE ? mSurfaceQSnakeStatusManager
                                         : location == QSNAKE_LOCATION_SURFACE_IO_PORT_4
                                             ? mPortBQSnakeStatusManagers[0]
                                             : mPortBQSnakeStatusManagers[1];
    if (status == nullptr || mChannelMapperDiscovery == nullptr)
        return;
    const eVeloxConnection connection = mChannelMapperDiscovery->GetFarEnd();
    for (UBYTE input = 0; input < kNumberOfInputs; ++input) {
        if (!status->IsAudioSourcedFromQSnakeLocation(location, mChannelMapperDiscovery->GetInputChannelSource(input)))
            continue;
        if (remove == 0 && IsSelectedInput(input))
            UpdateInputPreAmp(input);
        CreateStageBoxPreAmpAssignments(ACT_INPUT_CHANNEL, input,
                                        mInputStereoConfiguration.mIsStereo[input / 2] != 0, (input & 1) != 0, remove,
                                        connection);
    }
    for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix) {
        if (!status->IsAudioSourcedFromQSnakeLocation(location,
                                                      mChannelMapperDiscovery->GetExternalAudioSourceFromMixNumber(mix)))
            continue;
        if (remove == 0 && mSelectedAudioChannelType == ACT_MIX_CHANNEL)
            UpdateVexaControlSurfaceControls();
        CreateStageBoxPreAmpAssignments(ACT_MIX_CHANNEL, mix, mMixerConfiguration.IsMixChannelStereo(mix),
                                        (mix & 1) != 0, remove, connection);
    }
}
