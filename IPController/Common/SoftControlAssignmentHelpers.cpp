#include "IPController/Common/SoftControlAssignmentHelpers.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr UBYTE kNumberOfInputs = 128;
constexpr UBYTE kNumberOfFXReturnsAndDCAs = 32;
constexpr UBYTE kNumberOfMonitors = 2;

// The channel mapper's flags: FX unit u has a short return, has a short send.
constexpr UWORD kChannelMapperShortFXReturn = 0x1127;
constexpr UWORD kChannelMapperShortFXSend = 0x1137;
constexpr UWORD kChannelMapperTalkback = 0x10A2;
constexpr UBYTE kNumberOfMixes = 64;

bool IsGroup(eChannelStripType type)
{
    return type == CST_MONO_GROUP || type == CST_STEREO_GROUP;
}

bool IsAux(eChannelStripType type)
{
    return type == CST_MONO_AUX || type == CST_STEREO_AUX;
}

bool IsFXSend(eChannelStripType type)
{
    return type == CST_MONO_FX_SEND || type == CST_STEREO_FX_SEND;
}

bool IsMatrix(eChannelStripType type)
{
    return type == CST_MONO_MATRIX || type == CST_STEREO_MATRIX;
}

// Groups, auxes, mains and matrices: the buses of the "Mix Mixer".
bool IsMixMixerBus(eChannelStripType type)
{
    return IsGroup(type) || IsAux(type) || type == CST_MAIN || IsMatrix(type);
}

void WriteName(char* buffer, const std::string& prefix, const char* name)
{
    std::snprintf(buffer, cSoftControlAssignmentHelpers::kPathSize, "%s%s", prefix.c_str(), name);
}

} // namespace

cSoftControlAssignmentHelpers::cSoftControlAssignmentHelpers(
    const char* name, const char* prefix, const char* meteringRepeaterName, const char* midiManagerName,
    const char* sceneManagerName, const sMixerConfigurationSettings& mixerConfiguration,
    const sIPStereoConfigurationData& inputConfiguration)
    : cNetObject(name, 32, false, false)
    , mPrefix(std::string(prefix).substr(0, 63))
    , mMeteringRepeaterName(std::string(meteringRepeaterName).substr(0, 63))
    , mMIDIManagerName(std::string(midiManagerName).substr(0, 63))
    , mSceneManagerName(std::string(sceneManagerName).substr(0, 63))
    , mMixerConfiguration(mixerConfiguration)
    , mInputConfiguration(inputConfiguration)
{
    std::fill(std::begin(mShortFXSend), std::end(mShortFXSend), true);
    std::fill(std::begin(mShortFXReturn), std::end(mShortFXReturn), true);
    AssignDefaultMixChannel();
    CreateAssignments();
}

cSoftControlAssignmentHelpers::~cSoftControlAssignmentHelpers()
{
    Unregister();
}

void cSoftControlAssignmentHelpers::CreateAssignments()
{
    char channelMapper[kPathSize];
    GetRackObjectName(channelMapper, "Channel Mapper");
    for (UBYTE unit = 0; unit < kNumberOfFXUnits; ++unit) {
        CreateAssignmentsUtility(channelMapper, UWORD(kChannelMapperShortFXReturn + unit), GetName(),
                                 UWORD(P_SHORT_FX_RETURN + unit), false, 0, 1);
        CreateAssignmentsUtility(channelMapper, UWORD(kChannelMapperShortFXSend + unit), GetName(),
                                 UWORD(P_SHORT_FX_SEND + unit), false, 0, 1);
    }
}

void cSoftControlAssignmentHelpers::MixerConfigurationChanged(const sMixerConfigurationSettings& configuration)
{
    mMixerConfiguration = configuration;
    AssignDefaultMixChannel();
}

void cSoftControlAssignmentHelpers::InputConfigurationChanged(const sIPStereoConfigurationData& configuration)
{
    mInputConfiguration = configuration;
}

void cSoftControlAssignmentHelpers::AssignDefaultMixChannel()
{
    mDefaultMixChannel = sChannelStripKey();
    if (mMixerConfiguration.GetNumberOfMainMixChannels() > 0)
        mDefaultMixChannel.mChannelStripType = CST_MAIN;
}

void cSoftControlAssignmentHelpers::AddShortFXListener(cSCAHShortFXListener* listener)
{
    if (listener != nullptr && std::find(mShortFXListeners.begin(), mShortFXListeners.end(), listener) ==
                                   mShortFXListeners.end())
        mShortFXListeners.push_back(listener);
}

void cSoftControlAssignmentHelpers::RemoveShortFXListener(cSCAHShortFXListener* listener)
{
    const auto found = std::find(mShortFXListeners.begin(), mShortFXListeners.end(), listener);
    if (found != mShortFXListeners.end())
        mShortFXListeners.erase(found);
}

void cSoftControlAssignmentHelpers::OnFXShortSend(UBYTE unit, bool shortSend)
{
    if (unit >= kNumberOfFXUnits || mShortFXSend[unit] == shortSend)
        return;
    mShortFXSend[unit] = shortSend;
    // A copy: a listener may remove itself while it is told.
    const std::vector<cSCAHShortFXListener*> listeners = mShortFXListeners;
    for (cSCAHShortFXListener* listener : listeners)
        listener->ShortFXSendChanged();
}

void cSoftControlAssignmentHelpers::OnFXShortReturn(UBYTE unit, bool shortReturn)
{
    if (unit >= kNumberOfFXUnits || mShortFXReturn[unit] == shortReturn)
        return;
    mShortFXReturn[unit] = shortReturn;
    const std::vector<cSCAHShortFXListener*> listeners = mShortFXListeners;
    for (cSCAHShortFXListener* listener : listeners)
        listener->ShortFXReturnChanged();
}

void cSoftControlAssignmentHelpers::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= P_SHORT_FX_RETURN && method < P_SHORT_FX_SEND + kNumberOfFXUnits) {
        if (!message.IsInPayload(0, 1)) {
            DebugErrTrace(TRACE_HERE, "Short FX flag 0x%X without its byte", unsigned(method));
            return;
        }
        const bool flag = UBYTEToBool(message.GetDataBufferUBYTE(0));
        if (method >= P_SHORT_FX_SEND)
            OnFXShortSend(UBYTE(method - P_SHORT_FX_SEND), flag);
        else
            OnFXShortReturn(UBYTE(method - P_SHORT_FX_RETURN), flag);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

bool cSoftControlAssignmentHelpers::InputIsRightOfStereoPair(UBYTE input) const
{
    return (input & 1) != 0 && input < kNumberOfInputs && mInputConfiguration.mIsStereo[input / 2] != 0;
}

bool cSoftControlAssignmentHelpers::ChannelExists(sChannelStripKey key) const
{
    return ChannelExistsIn(key, mMixerConfiguration, mInputConfiguration.mIsStereo);
}

bool cSoftControlAssignmentHelpers::ChannelExistsIn(sChannelStripKey key, const sMixerConfigurationSettings& mixer,
                                                    const UBYTE (&stereoPairs)[NUMBER_OF_INPUT_PAIRS])
{
    const UBYTE number = key.mChannelStripTypeNumber;
    switch (key.mChannelStripType) {
    case CST_INPUT:
        return number < kNumberOfInputs && !((number & 1) != 0 && stereoPairs[number / 2] != 0);
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        return mixer.DoesMixChannelExist(key);
    case CST_MAIN:
        return mixer.IsMainChannelStripNumberValid(number);
    case CST_FX_RETURN:
    case CST_DCA:
        return number < kNumberOfFXReturnsAndDCAs;
    case CST_MONO_WEDGE:
    case CST_STEREO_IEM:
        return number < kNumberOfMonitors;
    default:
        return false;
    }
}

bool cSoftControlAssignmentHelpers::IsMixChannel(eChannelStripType type)
{
    return IsMixMixerBus(type) || IsFXSend(type) || type == CST_MONO_WEDGE || type == CST_STEREO_IEM;
}

bool cSoftControlAssignmentHelpers::MixChannelExists(sChannelStripKey key) const
{
    return IsMixChannel(key.mChannelStripType) && ChannelExists(key);
}

bool cSoftControlAssignmentHelpers::ChannelIsNotHidden(sChannelStripKey key) const
{
    if (!ChannelExists(key))
        return false;
    if (IsFXSend(key.mChannelStripType))
        return HasShortFXSend(GetFXSendPosition(key));
    if (key.mChannelStripType == CST_FX_RETURN)
        return HasShortFXReturn(key.mChannelStripTypeNumber);
    return true;
}

bool cSoftControlAssignmentHelpers::IsValidTalkbackAssignChannel(sChannelStripKey key) const
{
    const eChannelStripType type = key.mChannelStripType;
    return (IsMixMixerBus(type) || type == CST_MONO_WEDGE || type == CST_STEREO_IEM) && ChannelExists(key);
}

cSoftControlAssignmentHelpers::eSendKind cSoftControlAssignmentHelpers::GetSendKind(
    sChannelStripKey source, sChannelStripKey destination) const
{
    source = AdjustChannelStripKey(source);
    if (!ChannelExists(source) || !ChannelExists(destination))
        return SEND_NONE;
    const eChannelStripType from = source.mChannelStripType;
    const eChannelStripType to = destination.mChannelStripType;
    if (IsAux(to) || IsFXSend(to)) {
        if (from == CST_INPUT)
            return SEND_INPUT_TO_BUS;
        if (IsGroup(from))
            return SEND_GROUP_TO_BUS;
        if (from == CST_FX_RETURN)
            return SEND_FX_RETURN_TO_BUS;
        DebugErrTrace(TRACE_HERE, "Cannot send channel type %d to Aux/FX Send channel", int(from));
        return SEND_NONE;
    }
    if (IsMatrix(to)) {
        if (from == CST_INPUT)
            return SEND_INPUT_TO_MATRIX;
        if (from == CST_FX_RETURN)
            return SEND_FX_RETURN_TO_MATRIX;
        if (IsGroup(from) || IsAux(from) || from == CST_MAIN)
            return SEND_MIX_TO_MATRIX;
        DebugErrTrace(TRACE_HERE, "Cannot send channel type %d to Matrix channel", int(from));
        return SEND_NONE;
    }
    DebugErrTrace(TRACE_HERE, "Cannot send to channel type %d", int(to));
    return SEND_NONE;
}

bool cSoftControlAssignmentHelpers::IsSendGainConfigurationValid(sChannelStripKey source,
                                                                 sChannelStripKey destination) const
{
    return GetSendKind(source, destination) != SEND_NONE;
}

bool cSoftControlAssignmentHelpers::MixSelectActiveForChannel(sChannelStripKey first, sChannelStripKey second) const
{
    if (first.mChannelStripType == CST_MAIN && second.mChannelStripType == CST_MAIN) {
        if (mMixerConfiguration.mMainMixMode != MAIN_MIX_MODE_LR_M)
            return true;
        // L, R and the mono main: the two sides select each other, the mono main itself.
        const bool firstIsMono = first.mChannelStripTypeNumber == 2;
        const bool secondIsMono = second.mChannelStripTypeNumber == 2;
        return firstIsMono == secondIsMono && (firstIsMono || (first.mChannelStripTypeNumber < 2 &&
                                                               second.mChannelStripTypeNumber < 2));
    }
    return first == second;
}

sChannelStripKey cSoftControlAssignmentHelpers::AdjustChannelStripKey(sChannelStripKey key) const
{
    if (key.mChannelStripType == CST_INPUT)
        key.mChannelStripTypeNumber = AdjustInputNumber(key.mChannelStripTypeNumber);
    return key;
}

UBYTE cSoftControlAssignmentHelpers::AdjustInputNumber(UBYTE input) const
{
    return InputIsRightOfStereoPair(input) ? UBYTE(input - 1) : input;
}

UBYTE cSoftControlAssignmentHelpers::GetFXSendPosition(sChannelStripKey key) const
{
    if (key.mChannelStripType == CST_STEREO_FX_SEND)
        return UBYTE(key.mChannelStripTypeNumber + mMixerConfiguration.mNumberOfMonoFXSends);
    return key.mChannelStripTypeNumber;
}

UWORD cSoftControlAssignmentHelpers::GetChannelParameterOffset(sChannelStripKey key) const
{
    key = AdjustChannelStripKey(key);
    const eChannelStripType type = key.mChannelStripType;
    if (type == CST_INPUT)
        return key.mChannelStripTypeNumber;
    if (IsMixMixerBus(type)) {
        if (!ChannelExists(key)) {
            DebugErrTrace(TRACE_HERE, "Channel is not in current mixer config");
            return 0;
        }
        return mMixerConfiguration.GetNumberOfMixChannel(key);
    }
    if (type == CST_MONO_FX_SEND || type == CST_STEREO_FX_SEND)
        return GetFXSendPosition(key);
    if (type == CST_DCA)
        return key.mChannelStripTypeNumber;
    if (type == CST_FX_RETURN)
        return UWORD(2 * key.mChannelStripTypeNumber);
    if (type == CST_MONO_WEDGE || type == CST_STEREO_IEM)
        return 0;
    DebugErrTrace(TRACE_HERE, "Unsupported channel type");
    return 0;
}

UBYTE cSoftControlAssignmentHelpers::GetMixChannelNumber(sChannelStripKey key) const
{
    const eChannelStripType type = key.mChannelStripType;
    if (IsGroup(type) || IsAux(type) || IsFXSend(type) || type == CST_MAIN)
        return ChannelExists(key) ? mMixerConfiguration.GetBusNumberForMix(key) : 0;
    if (IsMatrix(type))
        return ChannelExists(key) ? mMixerConfiguration.GetNumberOfMixChannel(key) : 0;
    if (type == CST_FX_RETURN)
        return UBYTE(2 * key.mChannelStripTypeNumber);
    return key.mChannelStripTypeNumber;
}

UBYTE cSoftControlAssignmentHelpers::GetChannelNumber2(sChannelStripKey key) const
{
    const eChannelStripType type = key.mChannelStripType;
    if (IsMixMixerBus(type))
        return ChannelExists(key) ? mMixerConfiguration.GetNumberOfMixChannel(key) : 0;
    if (type == CST_FX_RETURN)
        return UBYTE(2 * key.mChannelStripTypeNumber);
    return key.mChannelStripTypeNumber;
}

void cSoftControlAssignmentHelpers::GetRackObjectName(char* buffer, const char* name) const
{
    WriteName(buffer, mPrefix, name);
}

void cSoftControlAssignmentHelpers::GetNetObjectName(char* buffer, sChannelStripKey key, bool toMatrixProxy) const
{
    buffer[0] = '\0';
    key = AdjustChannelStripKey(key);
    if (!ChannelExists(key))
        return;
    const eChannelStripType type = key.mChannelStripType;
    if (type == CST_INPUT)
        GetRackObjectName(buffer, toMatrixProxy ? "Input to Matrix Proxy" : "Input Mixer");
    else if (IsMixMixerBus(type))
        GetRackObjectName(buffer, "Mix Mixer");
    else if (IsFXSend(type))
        GetRackObjectName(buffer, "FX Send Mixer");
    else if (type == CST_FX_RETURN)
        GetRackObjectName(buffer, "FX Return Mixer");
    else if (type == CST_DCA)
        GetRackObjectName(buffer, "DCA Levels and Mutes");
    else if (type == CST_MONO_WEDGE || type == CST_STEREO_IEM)
        GetRackObjectName(buffer, "Monitor Mixer");
}

void cSoftControlAssignmentHelpers::GetSendGainNetObjectName(char* buffer, sChannelStripKey source,
                                                             sChannelStripKey destination) const
{
    buffer[0] = '\0';
    switch (GetSendKind(source, destination)) {
    case SEND_INPUT_TO_BUS:
        GetRackObjectName(buffer, "Input Mixer");
        break;
    case SEND_INPUT_TO_MATRIX:
        GetRackObjectName(buffer, "Input to Matrix Proxy");
        break;
    case SEND_GROUP_TO_BUS:
    case SEND_MIX_TO_MATRIX:
        GetRackObjectName(buffer, "Mix Mixer");
        break;
    case SEND_FX_RETURN_TO_BUS:
    case SEND_FX_RETURN_TO_MATRIX:
        GetRackObjectName(buffer, "FX Return Mixer");
        break;
    case SEND_NONE:
        break;
    }
}

void cSoftControlAssignmentHelpers::GetTalkbackAssignNetObjectName(char* buffer, sChannelStripKey key) const
{
    buffer[0] = '\0';
    if (IsValidTalkbackAssignChannel(key))
        GetRackObjectName(buffer, "Channel Mapper");
}

void cSoftControlAssignmentHelpers::GetFXUnitNetObjectName(char* buffer, UBYTE unit) const
{
    if (unit >= kNumberOfFXUnits) {
        DebugErrTrace(TRACE_HERE, "FXUnit %d is not valid", int(unit));
        return;
    }
    char name[32];
    std::snprintf(name, sizeof(name), "FX Manager %02d", unit + 1);
    GetRackObjectName(buffer, name);
}

void cSoftControlAssignmentHelpers::GetZerodBNetObjectName(char* buffer) const
{
    GetRackObjectName(buffer, "Zero dB Mic-Pre");
}

UWORD cSoftControlAssignmentHelpers::GetChannelParameter(sChannelStripKey key, UWORD sChannelParameters::*which,
                                                         UWORD step) const
{
    key = AdjustChannelStripKey(key);
    if (!ChannelExists(key))
        return 0;
    sChannelParameters bases;
    if (!GetChannelParameters(key.mChannelStripType, bases)) {
        DebugErrTrace(TRACE_HERE, "Unsupported channel type");
        return 0;
    }
    const UWORD base = bases.*which;
    return base != 0 ? UWORD(base + step * GetChannelParameterOffset(key)) : 0;
}

UWORD cSoftControlAssignmentHelpers::GetGainParameter(sChannelStripKey key) const
{
    return GetChannelParameter(key, &sChannelParameters::mGain, 1);
}

UWORD cSoftControlAssignmentHelpers::GetMuteParameter(sChannelStripKey key) const
{
    if (IsMixMixerBus(key.mChannelStripType) && !ChannelExists(key))
        DebugErrTrace(TRACE_HERE, "Channel is not in current mixer config");
    return GetChannelParameter(key, &sChannelParameters::mMute, 1);
}

UWORD cSoftControlAssignmentHelpers::GetPanParameter(sChannelStripKey key) const
{
    return GetChannelParameter(key, &sChannelParameters::mPan, 1);
}

UWORD cSoftControlAssignmentHelpers::GetPAFLParameter(sChannelStripKey key, UBYTE paflNumber) const
{
    if (key.mChannelStripType == CST_MONO_WEDGE || key.mChannelStripType == CST_STEREO_IEM) {
        DebugErrTrace(TRACE_HERE, "Cannot PAFL a monitor channel");
        return 0;
    }
    // Each channel has ten PAFL parameters, one per PAFL bus.
    const UWORD parameter = GetChannelParameter(key, &sChannelParameters::mPAFL, 10);
    return parameter != 0 ? UWORD(parameter + paflNumber) : 0;
}

bool cSoftControlAssignmentHelpers::GetChannelParameters(eChannelStripType type, sChannelParameters& parameters)
{
    if (type == CST_INPUT)
        parameters = {0x3000, 0x3180, 0x3200, 0x3500};
    else if (IsMixMixerBus(type))
        parameters = {0x2000, 0x2040, 0x2100, 0xA280};
    else if (IsFXSend(type))
        parameters = {0x1000, 0x1010, 0, 0x1020};
    else if (type == CST_FX_RETURN)
        parameters = {0x1800, 0x1860, 0x1880, 0x1940};
    else if (type == CST_DCA)
        parameters = {0x1000, 0x1020, 0, 0x1040};
    else if (type == CST_MONO_WEDGE)
        parameters = {0x1000, 0x1001, 0, 0};
    else if (type == CST_STEREO_IEM)
        parameters = {0x1002, 0x1003, 0, 0};
    else
        return false;
    return true;
}

UWORD cSoftControlAssignmentHelpers::GetSendGainParameter(sChannelStripKey source, sChannelStripKey destination) const
{
    const eSendKind kind = GetSendKind(source, destination);
    if (kind == SEND_NONE)
        return 0;
    source = AdjustChannelStripKey(source);
    // i or n: the input or FX return; m and d: the source's and destination's mix numbers.
    const UWORD number = source.mChannelStripTypeNumber;
    const UWORD mix = mMixerConfiguration.GetNumberOfMixChannel(source);
    const UWORD destinationMix = mMixerConfiguration.GetNumberOfMixChannel(destination);
    const UWORD bus = mMixerConfiguration.GetBusNumberForMix(destination);
    switch (kind) {
    case SEND_INPUT_TO_BUS:
        return UWORD(0x9A00 + 64 * number + bus);
    case SEND_GROUP_TO_BUS:
        return UWORD(0x4280 + 64 * mix + destinationMix);
    case SEND_FX_RETURN_TO_BUS:
        return UWORD(0x3280 + 128 * number + bus);
    case SEND_INPUT_TO_MATRIX:
        return UWORD(0x5000 + 64 * number + destinationMix);
    case SEND_FX_RETURN_TO_MATRIX:
        return UWORD(0x57A0 + 128 * number + destinationMix);
    case SEND_MIX_TO_MATRIX:
        return UWORD(0x8280 + 64 * mix + destinationMix);
    case SEND_NONE:
        break;
    }
    return 0;
}

UWORD cSoftControlAssignmentHelpers::GetSendPanParameter(sChannelStripKey source, sChannelStripKey destination) const
{
    // Every send's pan lies at a fixed distance from its gain.
    const UWORD gain = GetSendGainParameter(source, destination);
    if (gain == 0)
        return 0;
    switch (GetSendKind(source, destination)) {
    case SEND_INPUT_TO_BUS:
        return UWORD(gain + (0xBA00 - 0x9A00));
    case SEND_GROUP_TO_BUS:
        return UWORD(gain + (0x5280 - 0x4280));
    case SEND_FX_RETURN_TO_BUS:
        return UWORD(gain + (0x3A80 - 0x3280));
    case SEND_INPUT_TO_MATRIX:
        return UWORD(gain + (0x7000 - 0x5000));
    case SEND_FX_RETURN_TO_MATRIX:
        return UWORD(gain + (0x5FA0 - 0x57A0));
    case SEND_MIX_TO_MATRIX:
        return UWORD(gain + (0x9280 - 0x8280));
    case SEND_NONE:
        break;
    }
    return 0;
}

UWORD cSoftControlAssignmentHelpers::GetTalkbackAssignParameter(sChannelStripKey key) const
{
    if (!IsValidTalkbackAssignChannel(key))
        return 0;
    // The monitors have no mix number: past the 64 mixes the number would name another
    // parameter of the channel mapper.
    const UBYTE mix = mMixerConfiguration.GetNumberOfMixChannel(key);
    if (mix >= kNumberOfMixes) {
        DebugErrTrace(TRACE_HERE, "No talkback assignment for channel type %d", int(key.mChannelStripType));
        return 0;
    }
    return UWORD(kChannelMapperTalkback + mix);
}

UWORD cSoftControlAssignmentHelpers::GetMeterParameter(sChannelStripKey key) const
{
    key = AdjustChannelStripKey(key);
    const eChannelStripType type = key.mChannelStripType;
    const UBYTE number = key.mChannelStripTypeNumber;
    if (type == CST_INPUT)
        return number < kNumberOfInputs ? UWORD(0x1206 + number) : 0;
    if (IsMixMixerBus(type))
        return ChannelExists(key) ? UWORD(0x15C6 + mMixerConfiguration.GetNumberOfMixChannel(key)) : 0;
    if (IsFXSend(type)) {
        const UWORD position = GetFXSendPosition(key);
        return UWORD(0x1728 + 16 * (position / 2) + 3 * (position % 2));
    }
    if (type == CST_FX_RETURN)
        return UWORD(0x1730 + 16 * (number / 2) + 2 * (number % 2));
    if (type == CST_MONO_WEDGE)
        return 0x16C8;
    if (type == CST_STEREO_IEM)
        return 0x16C6;
    return 0;
}
