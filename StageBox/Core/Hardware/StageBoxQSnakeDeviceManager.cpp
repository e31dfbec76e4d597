#include "StageBox/Core/Hardware/StageBoxQSnakeDeviceManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "StageBox/Core/Hardware/QSnakeChannelInformation.h"
#include "QRVCommon/Expanders/QSnakeDriverBase.h"
#include "StageBox/Core/Hardware/RKIdentification.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr UBYTE kInputChannels = 128;
constexpr UBYTE kPortsPerPosition = 16;
constexpr UBYTE kLCDDataLength = 24;
constexpr UBYTE kChannelNamesLength = 16;
constexpr UBYTE kAuvoTypeAboveTable = 16;
constexpr UBYTE kAuvoSecondLinkOffset = 32;
constexpr const char* kNotConnected = "N/C";

// Personal-mixer source types of the source types 0 to 9; from 10 to 33 they are type - 4.
constexpr UBYTE kAuvoTypes[10] = {3, 2, 2, 2, 2, 1, 1, 3, 4, 4};

bool IsInputPairStereo(UWORD pair)
{
    return gRKIdentification != nullptr && pair < NUMBER_OF_INPUT_PAIRS && gRKIdentification->IsInputPairStereo(UBYTE(pair));
}

// Copies up to length characters of text into out (length + 1 bytes), zero-padded.
void CopyText(char* out, const char* text, size_t length)
{
    std::memset(out, 0, length + 1);
    if (text != nullptr)
        std::strncpy(out, text, length);
}

// The last of the eight display characters names the side of a stereo channel; a shorter name
// is padded with spaces so the side stays at the right edge.
void MarkSide(char* name8, bool right)
{
    for (size_t n = std::strlen(name8); n < 7; ++n)
        name8[n] = ' ';
    name8[7] = right ? 'R' : 'L';
}

bool IsStereoBusType(ULONG type)
{
    switch (type) {
    case SOURCE_STEREO_GROUP:
    case SOURCE_STEREO_AUX:
    case SOURCE_STEREO_MATRIX:
    case SOURCE_PAFL:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
    case SOURCE_FX_SEND:
    case SOURCE_RESERVED_31:
    case SOURCE_STEREO_IEM:
        return true;
    default:
        return false;
    }
}

} // namespace

cStageBoxQSnakeDeviceManager::cStageBoxQSnakeDeviceManager(cQSnakeDriverBase& linkDriver,
                                                           std::unique_ptr<cQSnakeChannelInformation> channels,
                                                           const sMixerConfigurationSettings& mixerConfiguration)
    : cQSnakeDeviceManager(linkDriver, false, 0, nullptr, false)
    , mChannels(std::move(channels))
    , mMixerConfiguration(mixerConfiguration)
{
}

cStageBoxQSnakeDeviceManager::~cStageBoxQSnakeDeviceManager() = default;

UBYTE cStageBoxQSnakeDeviceManager::GetAuvoUnitAudioSourceType(ULONG type)
{
    if (type < 10)
        return kAuvoTypes[type];
    if (type <= SOURCE_STEREO_IEM)
        return UBYTE(type - 4);
    return kAuvoTypeAboveTable;
}

UBYTE cStageBoxQSnakeDeviceManager::GetAuvoUnitAudioSourceNumber(ULONG type, UWORD number)
{
    return UBYTE(type == SOURCE_QSNAKE_2_INPUT ? number + kAuvoSecondLinkOffset : number);
}

sChannelStripKey cStageBoxQSnakeDeviceManager::GetChannelStripKeyForAudioSource(const sAudioSource& source) const
{
    const UWORD n = source.mSourceNumber;
    auto key = [](eChannelStripType type, UWORD number) { return sChannelStripKey{type, UBYTE(number)}; };
    switch (source.mSourceType) {
    case SOURCE_DIRECT_OUT:
    case SOURCE_INSERT_A_SEND:
    case SOURCE_INSERT_B_SEND:
        return key(CST_INPUT, n);
    case SOURCE_MONO_GROUP:
    case SOURCE_MONO_GROUP_INSERT_SEND:
        return key(CST_MONO_GROUP, n);
    case SOURCE_STEREO_GROUP:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
        return key(CST_STEREO_GROUP, n / 2);
    case SOURCE_MONO_AUX:
    case SOURCE_MONO_AUX_INSERT_SEND:
        return key(CST_MONO_AUX, n);
    case SOURCE_STEREO_AUX:
    case SOURCE_STEREO_AUX_INSERT_SEND:
        return key(CST_STEREO_AUX, n / 2);
    case SOURCE_MAIN:
    case SOURCE_MAIN_INSERT_SEND:
        return key(CST_MAIN, n);
    case SOURCE_MONO_MATRIX:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
        return key(CST_MONO_MATRIX, n);
    case SOURCE_STEREO_MATRIX:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return key(CST_STEREO_MATRIX, n / 2);
    case SOURCE_FX_SEND: {
        const UWORD mono = mMixerConfiguration.mNumberOfMonoFXSends;
        if (n < mono)
            return key(CST_MONO_FX_SEND, n);
        if (n - mono < mMixerConfiguration.mNumberOfStereoFXSends)
            return key(CST_STEREO_FX_SEND, n - mono);
        return sChannelStripKey();
    }
    case SOURCE_MONO_WEDGE:
        return key(CST_MONO_WEDGE, 0);
    case SOURCE_STEREO_IEM:
        return key(CST_STEREO_IEM, 0);
    default:
        return sChannelStripKey();
    }
}

std::string cStageBoxQSnakeDeviceManager::GetChannelNameForAudioSource(const sAudioSource& source) const
{
    char text[16];
    switch (source.mSourceType) {
    case SOURCE_VLX_INPUT:
        return "Surf";
    case SOURCE_QSNAKE_1_INPUT:
        std::snprintf(text, sizeof(text), "Linx1-%d", source.mSourceNumber + 1);
        return text;
    case SOURCE_QSNAKE_2_INPUT:
        std::snprintf(text, sizeof(text), "Linx3-%d", source.mSourceNumber + 1);
        return text;
    case SOURCE_FX_RETURN:
        std::snprintf(text, sizeof(text), "FX-%d", source.mSourceNumber / 2 + 1);
        return text;
    default:
        break;
    }
    const sChannelStripKey key = GetChannelStripKeyForAudioSource(source);
    if (key.mChannelStripType == CST_NONE)
        return std::string();
    const char* name = mChannels->GetChannelName(key.mChannelStripType, key.mChannelStripTypeNumber);
    return name != nullptr ? std::string(name) : std::string();
}

std::string cStageBoxQSnakeDeviceManager::GetSocketNameForAudioSource(const sAudioSource& source) const
{
    return GetChannelNameForAudioSource(source);
}

eLCDBacklightColours cStageBoxQSnakeDeviceManager::GetChannelColourForAudioSource(const sAudioSource& source) const
{
    const sChannelStripKey key = GetChannelStripKeyForAudioSource(source);
    if (key.mChannelStripType == CST_NONE)
        return LCD_BACKLIGHT_UNLIT;
    return mChannels->GetChannelColour(key.mChannelStripType, key.mChannelStripTypeNumber);
}

void cStageBoxQSnakeDeviceManager::AddChannelNameAndStereoMessage(UBYTE channel, const char* name7, bool stereo,
                                                                  UBYTE type, UBYTE number)
{
    sQSnakeMessage message = NewMessage(kAllDevices, CMD_CHANNEL_NAMES, kChannelNamesLength);
    message.mBytes[4] = channel;
    char name[kChannelNameLength + 1];
    CopyText(name, name7, kChannelNameLength);
    std::memcpy(&message.mBytes[5], name, kChannelNameLength);
    message.mBytes[12] = 0;
    message.mBytes[13] = stereo ? 1 : 0;
    message.mBytes[14] = type;
    message.mBytes[15] = number;
    message.mReplyExpected = 0;
    message.mRetryLimit = 0;
    AddMessageToQueue(message, false);
}

void cStageBoxQSnakeDeviceManager::AddLCDDataMessage(UBYTE position, bool isInput, UBYTE channel, const char* name8,
                                                     const char* label8, UBYTE colour, UBYTE mode)
{
    sQSnakeMessage message = NewMessage(position, CMD_LCD_DATA, kLCDDataLength);
    message.mBytes[4] = isInput ? 1 : 0;
    message.mBytes[5] = channel;
    char text[kLCDTextLength + 1];
    CopyText(text, name8, kLCDTextLength);
    std::memcpy(&message.mBytes[6], text, kLCDTextLength);
    CopyText(text, label8, kLCDTextLength);
    std::memcpy(&message.mBytes[14], text, kLCDTextLength);
    message.mBytes[22] = colour;
    message.mBytes[23] = mode;
    AddMessageToQueue(message, false);
}

void cStageBoxQSnakeDeviceManager::SendAuvoNames()
{
    if (++mNameCounter < kTicksPerName)
        return;
    mNameCounter = 0;
    if (!mChannels->HasChannelMapper())
        return;
    const UBYTE channel = mNameChannel;
    const sAudioSource source = mChannels->GetInputChannelSource(channel);
    char name[kChannelNameLength + 1];
    CopyText(name, GetChannelNameForAudioSource(source).c_str(), kChannelNameLength);
    AddChannelNameAndStereoMessage(channel, name, GetLinkDriver().GetStereoLink(UBYTE(channel / 2)),
                                   GetAuvoUnitAudioSourceType(source.mSourceType),
                                   GetAuvoUnitAudioSourceNumber(source.mSourceType, source.mSourceNumber));
    mNameChannel = channel + 1 >= kNumberOfNamedChannels ? 0 : UBYTE(channel + 1);
}

void cStageBoxQSnakeDeviceManager::SendLCDInputs(UBYTE position, UBYTE count)
{
    const sAudioSource wanted{position < 2 ? SOURCE_QSNAKE_1_INPUT : SOURCE_QSNAKE_2_INPUT, 0};
    for (UBYTE i = 0; i < count; ++i) {
        sAudioSource fed = wanted;
        fed.mSourceNumber = UWORD(kPortsPerPosition * (position % 2) + i);
        int found = -1;
        for (UBYTE e = 0; mChannels->HasChannelMapper() && e < kInputChannels && found < 0; ++e) {
            if (mChannels->GetInputChannelSource(e) == fed)
                found = e;
        }
        char name[kLCDTextLength + 1];
        UBYTE colour = LCD_BACKLIGHT_UNLIT;
        if (found < 0) {
            CopyText(name, kNotConnected, kLCDTextLength);
        } else if (IsInputPairStereo(UWORD(found / 2))) {
            CopyText(name, mChannels->GetChannelName(CST_INPUT, UBYTE(found & ~1)), kLCDTextLength);
            MarkSide(name, (found & 1) != 0);
            colour = UBYTE(mChannels->GetChannelColour(CST_INPUT, UBYTE(found)));
        } else {
            CopyText(name, mChannels->GetChannelName(CST_INPUT, UBYTE(found)), kLCDTextLength);
            colour = UBYTE(mChannels->GetChannelColour(CST_INPUT, UBYTE(found)));
        }
        char label[kLCDTextLength + 1];
        std::snprintf(label, sizeof(label), "%d", i + 1);
        AddLCDDataMessage(position, true, i, name, label, colour, kLCDInputMode);
    }
}

void cStageBoxQSnakeDeviceManager::SendLCDOutputs(UBYTE position, UBYTE count)
{
    const UBYTE expanderPort = position < 2 ? 0 : 1;
    for (UBYTE i = 0; i < count; ++i) {
        const sAudioSource source =
            mChannels->HasChannelMapper()
                ? mChannels->GetExpanderOutputSource(expanderPort, UBYTE(kPortsPerPosition * (position % 2) + i))
                : sAudioSource{SOURCE_MUTED_CHANNEL, 0};
        char name[kLCDTextLength + 1];
        UBYTE colour = LCD_BACKLIGHT_UNLIT;
        if (source.mSourceType == SOURCE_MUTED_CHANNEL) {
            CopyText(name, kNotConnected, kLCDTextLength);
        } else {
            CopyText(name, GetChannelNameForAudioSource(source).c_str(), kLCDTextLength);
            const UWORD n = source.mSourceNumber;
            if (IsStereoBusType(source.mSourceType) ||
                (source.mSourceType == SOURCE_DIRECT_OUT && IsInputPairStereo(UWORD(n / 2))))
                MarkSide(name, (n & 1) != 0);
            colour = UBYTE(GetChannelColourForAudioSource(source));
        }
        char label[kLCDTextLength + 1];
        std::snprintf(label, sizeof(label), "%d", i + 1);
        AddLCDDataMessage(position, false, i, name, label, colour, kLCDOutputMode);
    }
}

void cStageBoxQSnakeDeviceManager::SendLCDData(UBYTE position)
{
    if (position >= kNumberOfDevices) {
        DebugErrTrace(TRACE_HERE, "LCD data for position %d out of range", int(position));
        return;
    }
    const sModel& model = mQSnakeDevices[GetDeviceDetails(position).mModelRow % kNumberOfModels];
    SendLCDInputs(position, model.mInputs);
    SendLCDOutputs(position, model.mOutputs);
}
