#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "StageBox/Core/MIDI/StageBoxMIDIControls.h"
#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"
#include "StageBox/Core/MIDI/StageBoxMIDIStrips.h"

#include <algorithm>
#include <cstring>

// The system's own SysEx messages: names, colours, pads, phantom power and send levels.

namespace {

// F0, the identifier, two bytes, the channel, the type, then the data and F7.
constexpr UWORD kChannelOffset = 8;
constexpr UWORD kTypeOffset = 9;
constexpr UWORD kDataOffset = 10;
constexpr UWORD kShortestMessage = kDataOffset + 1;
constexpr UWORD kNameLength = 8;
constexpr UBYTE kSysexSwitchOnValue = 64;
constexpr UBYTE kSysexNumberOfPreamps = 128;

enum eSysexType : UBYTE {
    ST_GET_NAME = 1,
    ST_NAME = 2,
    ST_SET_NAME = 3,
    ST_GET_COLOUR = 4,
    ST_COLOUR = 5,
    ST_SET_COLOUR = 6,
    ST_GET_PAD = 7,
    ST_PAD = 8,
    ST_SET_PAD = 9,
    ST_GET_PHANTOM_POWER = 10,
    ST_PHANTOM_POWER = 11,
    ST_SET_PHANTOM_POWER = 12,
    ST_SEND_LEVEL = 13,
};

bool IsNameCharacter(char character)
{
    static const char kMarks[] = "!\"`%^&*()_-+={}[]:;@'~#\\/|?<>,.";
    if ((character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z') ||
        (character >= '0' && character <= '9') || character == ' ')
        return true;
    return character != 0 && std::strchr(kMarks, character) != nullptr;
}

// Names and colours belong to the 24 DCAs, not to the mute groups behind them.
bool HasNameAndColour(const sChannelStripKey& strip, const sMixerConfigurationSettings& configuration)
{
    if (strip.mChannelStripType == CST_DCA && strip.mChannelStripTypeNumber >= StageBoxMIDIStrips::kNumberOfDCALevels)
        return false;
    return StageBoxMIDIStrips::IsValid(strip, configuration);
}

} // namespace

bool cStageBoxMIDIManager::ProcessSysex()
{
    return ProcessSysexBytes(GetExclusiveBuffer(), GetExclusiveLength());
}

bool cStageBoxMIDIManager::ProcessSysexBytes(const UBYTE* message, UWORD length)
{
    if (message == nullptr || length < kShortestMessage || message[0] != 0xF0 || message[length - 1] != 0xF7)
        return false;
    if (!std::equal(kSysExIdentifier.begin(), kSysExIdentifier.end(), message + 1))
        return false;
    const UBYTE channel = message[kChannelOffset];
    if (!IsChannelInRange(channel))
        return false;
    return ProcessSysexMessage(channel, message[kTypeOffset], message + kDataOffset, UWORD(length - kShortestMessage));
}

bool cStageBoxMIDIManager::ProcessSysexMessage(UBYTE channel, UBYTE type, const UBYTE* data, UWORD dataLength)
{
    if (dataLength < 1)
        return false;
    const sMixerConfigurationSettings& configuration = Configuration();
    const UBYTE offset = UBYTE(channel - GetMIDIChannel());
    const sChannelStripKey strip = StageBoxMIDIStrips::StripAt(offset, data[0]);
    const bool baseChannel = channel == GetMIDIChannel();
    switch (type) {
    case ST_GET_NAME: {
        const char* name = HasNameAndColour(strip, configuration) && mControls != nullptr
                               ? mControls->GetChannelName(strip.mChannelStripType, strip.mChannelStripTypeNumber)
                               : nullptr;
        if (name == nullptr)
            return false;
        UBYTE characters[kNameLength];
        bool ended = false;
        for (UWORD index = 0; index < kNameLength; ++index) {
            ended = ended || name[index] == 0;
            characters[index] = ended ? UBYTE(' ') : UBYTE(name[index]);
        }
        SendSysex(channel, ST_NAME, {data[0]}, characters, kNameLength);
        return true;
    }
    case ST_SET_NAME:
        return SetNameFromSysex(channel, strip, data + 1, UWORD(dataLength - 1));
    case ST_GET_COLOUR:
        if (!HasNameAndColour(strip, configuration) || mControls == nullptr)
            return false;
        SendSysex(channel, ST_COLOUR,
                  {data[0], mControls->GetChannelColour(strip.mChannelStripType, strip.mChannelStripTypeNumber)});
        return true;
    case ST_SET_COLOUR:
        if (dataLength < 2 || !HasNameAndColour(strip, configuration))
            return false;
        if (mControls != nullptr)
            mControls->SetChannelColour(strip.mChannelStripType, strip.mChannelStripTypeNumber, data[1]);
        return true;
    case ST_GET_PAD:
    case ST_GET_PHANTOM_POWER: {
        if (!baseChannel || data[0] >= kSysexNumberOfPreamps)
            return false;
        bool on = false;
        if (mControls != nullptr)
            on = type == ST_GET_PAD ? mControls->GetPreampPad(data[0]) : mControls->GetPreampPhantomPower(data[0]);
        SendSysex(channel, type == ST_GET_PAD ? ST_PAD : ST_PHANTOM_POWER, {data[0], UBYTE(on ? 0x7F : 0x00)});
        return true;
    }
    case ST_SET_PAD:
    case ST_SET_PHANTOM_POWER:
        if (!baseChannel || dataLength < 2 || data[0] >= kSysexNumberOfPreamps)
            return false;
        if (mControls != nullptr) {
            if (type == ST_SET_PAD)
                mControls->SetPreampPad(data[0], data[1] >= kSysexSwitchOnValue);
            else
                mControls->SetPreampPhantomPower(data[0], data[1] >= kSysexSwitchOnValue);
        }
        return true;
    case ST_SEND_LEVEL: {
        if (dataLength < 4)
            return false;
        const UBYTE base = GetMIDIChannel();
        if (data[1] < base || data[1] >= base + StageBoxMIDIStrips::kNumberOfChannels)
            return false;
        const sChannelStripKey destination = StageBoxMIDIStrips::StripAt(UBYTE(data[1] - base), data[2]);
        if (!StageBoxMIDIStrips::IsValid(strip, configuration) ||
            !StageBoxMIDIStrips::IsValid(destination, configuration))
            return false;
        return SetPendingSendLevel(strip, destination, data[3]);
    }
    default:
        return false;
    }
}

bool cStageBoxMIDIManager::SetNameFromSysex(UBYTE channel, const sChannelStripKey& strip, const UBYTE* characters,
                                            UWORD count)
{
    char name[kNameLength + 1];
    std::memset(name, ' ', kNameLength);
    name[kNameLength] = 0;
    const UWORD taken = std::min<UWORD>(count, kNameLength);
    for (UWORD index = 0; index < taken; ++index) {
        const char character = char(characters[index]);
        if (!IsNameCharacter(character)) {
            DebugErrTrace(TRACE_HERE, "Error in MIDI string: String contains invalid character '%c'", character);
            return false;
        }
        name[index] = character;
    }
    if (HasNameAndColour(strip, Configuration()) && mControls != nullptr)
        mControls->SetChannelName(strip.mChannelStripType, strip.mChannelStripTypeNumber, name);
    return true;
}
