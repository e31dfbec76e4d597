#include "StageBox/Core/MIDI/StageBoxMIDIStrips.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/MixerConfigurationSettings.h"

namespace StageBoxMIDIStrips {

namespace {

constexpr UBYTE kStereoBusNumberOffset = 64;
constexpr UBYTE kStereoFXSendNumberOffset = 16;
constexpr UBYTE kFXReturnNumberOffset = 32;
constexpr UBYTE kMainNumberOffset = 48;
constexpr UBYTE kDCANumberOffset = 54;
constexpr UBYTE kNumberOfMains = 6;
constexpr UBYTE kNumberOfBusesOfAKind = 32;
constexpr UWORD kLevelBase = 0x4A00;
constexpr UWORD kLevelStep = 129;
constexpr UBYTE kMaximumMIDIValue = 127;

sChannelStripKey Strip(eChannelStripType type, int number)
{
    sChannelStripKey key;
    key.mChannelStripType = type;
    key.mChannelStripTypeNumber = UBYTE(number);
    return key;
}

sChannelStripKey BusAt(eChannelStripType mono, eChannelStripType stereo, UBYTE number)
{
    if (number < kStereoBusNumberOffset)
        return Strip(mono, number);
    if (number < kStereoBusNumberOffset + kNumberOfBusesOfAKind)
        return Strip(stereo, number - kStereoBusNumberOffset);
    return sChannelStripKey();
}

} // namespace

sChannelStripKey StripAt(UBYTE channelOffset, UBYTE number)
{
    switch (channelOffset) {
    case 0:
        return number < kNumberOfInputs ? Strip(CST_INPUT, number) : sChannelStripKey();
    case 1:
        return BusAt(CST_MONO_GROUP, CST_STEREO_GROUP, number);
    case 2:
        return BusAt(CST_MONO_AUX, CST_STEREO_AUX, number);
    case 3:
        return BusAt(CST_MONO_MATRIX, CST_STEREO_MATRIX, number);
    case 4:
        if (number < kStereoFXSendNumberOffset)
            return Strip(CST_MONO_FX_SEND, number);
        if (number < kFXReturnNumberOffset)
            return Strip(CST_STEREO_FX_SEND, number - kStereoFXSendNumberOffset);
        if (number < kMainNumberOffset)
            return Strip(CST_FX_RETURN, number - kFXReturnNumberOffset);
        if (number < kDCANumberOffset)
            return Strip(CST_MAIN, number - kMainNumberOffset);
        if (number < kDCANumberOffset + kNumberOfDCAs)
            return Strip(CST_DCA, number - kDCANumberOffset);
        return sChannelStripKey();
    default:
        return sChannelStripKey();
    }
}

UBYTE ChannelOffsetOf(const sChannelStripKey& strip)
{
    switch (strip.mChannelStripType) {
    case CST_INPUT:
        return 0;
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
        return 1;
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
        return 2;
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        return 3;
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
    case CST_FX_RETURN:
    case CST_MAIN:
    case CST_DCA:
        return 4;
    default:
        DebugErrTrace(TRACE_HERE, "Trying to get MIDI channel for an invalid MIDI Channel");
        return 0;
    }
}

UBYTE NumberOf(const sChannelStripKey& strip)
{
    const UBYTE number = strip.mChannelStripTypeNumber;
    switch (strip.mChannelStripType) {
    case CST_INPUT:
    case CST_MONO_GROUP:
    case CST_MONO_AUX:
    case CST_MONO_MATRIX:
    case CST_MONO_FX_SEND:
        return number;
    case CST_STEREO_GROUP:
    case CST_STEREO_AUX:
    case CST_STEREO_MATRIX:
        return UBYTE(number + kStereoBusNumberOffset);
    case CST_STEREO_FX_SEND:
        return UBYTE(number + kStereoFXSendNumberOffset);
    case CST_FX_RETURN:
        return UBYTE(number + kFXReturnNumberOffset);
    case CST_MAIN:
        return UBYTE(number + kMainNumberOffset);
    case CST_DCA:
        return UBYTE(number + kDCANumberOffset);
    default:
        DebugErrTrace(TRACE_HERE, "Trying to get note number for an invalid MIDI Channel");
        return 0;
    }
}

bool IsMix(eChannelStripType type)
{
    switch (type) {
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
    case CST_MAIN:
        return true;
    default:
        return false;
    }
}

bool IsFXSend(eChannelStripType type)
{
    return type == CST_MONO_FX_SEND || type == CST_STEREO_FX_SEND;
}

bool IsValid(const sChannelStripKey& strip, const sMixerConfigurationSettings& configuration)
{
    const UBYTE number = strip.mChannelStripTypeNumber;
    switch (strip.mChannelStripType) {
    case CST_INPUT:
        return number < kNumberOfInputs;
    case CST_FX_RETURN:
        return number < kNumberOfFXReturns;
    case CST_DCA:
        return number < kNumberOfDCAs;
    case CST_MAIN:
        return number < kNumberOfMains && number < configuration.GetNumberOfMainMixChannels();
    default:
        if (IsMix(strip.mChannelStripType) || IsFXSend(strip.mChannelStripType))
            return configuration.DoesMixChannelExist(strip);
        return false;
    }
}

bool PairedMain(UBYTE main, const sMixerConfigurationSettings& configuration, UBYTE& other)
{
    if (!configuration.mMainLRStereo)
        return false;
    if (main != 0 && main != 1 && main != 4 && main != 5)
        return false;
    other = UBYTE(main ^ 1);
    return other < configuration.GetNumberOfMainMixChannels();
}

UWORD LevelFromMIDI(UBYTE value)
{
    if (value == 0)
        return 0;
    if (value > kMaximumMIDIValue)
        value = kMaximumMIDIValue;
    return UWORD(kLevelBase + kLevelStep * value);
}

UBYTE MIDIFromLevel(UWORD level)
{
    if (level == 0)
        return 0;
    if (level < kLevelBase)
        return 1;
    const unsigned value = (level - kLevelBase) / kLevelStep;
    // The top of the fader lies above 0x8A00; a MIDI data byte cannot say more than 127.
    return UBYTE(value > kMaximumMIDIValue ? kMaximumMIDIValue : value);
}

} // namespace StageBoxMIDIStrips
