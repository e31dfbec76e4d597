#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"
#include "StageBox/Core/MIDI/StageBoxMIDIStrips.h"

// The mixers' changes as MIDI. A level change drops the pending MIDI value of the same item, so
// that a value not yet applied cannot undo the change just made; mutes and assignments do not.

namespace {

constexpr UBYTE kNoteOn = 0x90;
constexpr UBYTE kControlChange = 0xB0;
constexpr UBYTE kMuteOnVelocity = 0x7F;
constexpr UBYTE kMuteOffVelocity = 0x3F;
constexpr UBYTE kSwitchOn = 0x7F;
constexpr UBYTE kDCAAssignedOffset = 64;
constexpr UBYTE kMaximumDataByte = 0x7F;
constexpr UBYTE kSysexSendLevel = 13;

UBYTE DataByte(unsigned value)
{
    return UBYTE(value > kMaximumDataByte ? kMaximumDataByte : value);
}

} // namespace

sChannelStripKey cStageBoxMIDIManager::MixStrip(UBYTE mix) const
{
    return Configuration().GetChannelStripKeyFromMixNumber(mix);
}

sChannelStripKey cStageBoxMIDIManager::FXSendStrip(UBYTE fxSend) const
{
    return Configuration().GetChannelStripKeyFromFXNumber(fxSend);
}

void cStageBoxMIDIManager::SendStripMute(const sChannelStripKey& strip, bool mute)
{
    if (!StageBoxMIDIStrips::IsValid(strip, Configuration()))
        return;
    const UBYTE channel = UBYTE(GetMIDIChannel() + StageBoxMIDIStrips::ChannelOffsetOf(strip));
    const UBYTE note = DataByte(StageBoxMIDIStrips::NumberOf(strip));
    // A Note On and the same note released, in running status.
    const UBYTE bytes[5] = {UBYTE(kNoteOn | channel), note, mute ? kMuteOnVelocity : kMuteOffVelocity, note, 0};
    SendOffNodeMessage(bytes, sizeof(bytes));
}

void cStageBoxMIDIManager::SendNRPN(UBYTE channel, UBYTE number, UBYTE parameter, UBYTE value)
{
    const UBYTE bytes[7] = {UBYTE(kControlChange | (channel & 0x0F)), 99, DataByte(number), 98, DataByte(parameter), 6,
                            DataByte(value)};
    SendOffNodeMessage(bytes, sizeof(bytes));
}

void cStageBoxMIDIManager::SendStripNRPN(const sChannelStripKey& strip, UBYTE parameter, UBYTE value)
{
    if (!StageBoxMIDIStrips::IsValid(strip, Configuration()))
        return;
    SendNRPN(UBYTE(GetMIDIChannel() + StageBoxMIDIStrips::ChannelOffsetOf(strip)), StageBoxMIDIStrips::NumberOf(strip),
             parameter, value);
}

void cStageBoxMIDIManager::SendSendLevel(const sChannelStripKey& source, const sChannelStripKey& destination,
                                         UWORD level)
{
    const sMixerConfigurationSettings& configuration = Configuration();
    if (!StageBoxMIDIStrips::IsValid(source, configuration) || !StageBoxMIDIStrips::IsValid(destination, configuration))
        return;
    const UBYTE base = GetMIDIChannel();
    SendSysex(UBYTE(base + StageBoxMIDIStrips::ChannelOffsetOf(source)), kSysexSendLevel,
              {StageBoxMIDIStrips::NumberOf(source), UBYTE(base + StageBoxMIDIStrips::ChannelOffsetOf(destination)),
               StageBoxMIDIStrips::NumberOf(destination), StageBoxMIDIStrips::MIDIFromLevel(level)});
}

void cStageBoxMIDIManager::SendSysex(UBYTE channel, UBYTE type, std::initializer_list<UBYTE> data, const UBYTE* more,
                                     UWORD moreLength)
{
    std::vector<UBYTE> bytes;
    bytes.reserve(12 + data.size() + moreLength);
    bytes.push_back(0xF0);
    bytes.insert(bytes.end(), kSysExIdentifier.begin(), kSysExIdentifier.end());
    bytes.push_back(0x01);
    bytes.push_back(0x00);
    bytes.push_back(DataByte(channel));
    bytes.push_back(DataByte(type));
    for (UBYTE byte : data)
        bytes.push_back(DataByte(byte));
    for (UWORD index = 0; more != nullptr && index < moreLength; ++index)
        bytes.push_back(DataByte(more[index]));
    bytes.push_back(0xF7);
    SendOffNodeMessage(bytes.data(), UWORD(bytes.size()));
}

void cStageBoxMIDIManager::SendInputMute(UBYTE input, bool mute)
{
    sChannelStripKey strip;
    strip.mChannelStripType = CST_INPUT;
    strip.mChannelStripTypeNumber = input;
    SendStripMute(strip, mute);
}

void cStageBoxMIDIManager::SendInputMainGain(UBYTE input, UWORD value)
{
    if (input >= mInputs.size())
        return;
    DropPending(mInputs[input].mLevel);
    SendNRPN(GetMIDIChannel(), input, kNRPNLevel, StageBoxMIDIStrips::MIDIFromLevel(value));
}

void cStageBoxMIDIManager::SendInputDCAGroupAssign(UBYTE input, UBYTE dca, bool assigned)
{
    if (input >= mInputs.size() || dca >= StageBoxMIDIStrips::kNumberOfDCAs)
        return;
    SendNRPN(GetMIDIChannel(), input, kNRPNDCAAssign, UBYTE(assigned ? dca + kDCAAssignedOffset : dca));
}

void cStageBoxMIDIManager::SendInputMainOn(UBYTE input, bool on)
{
    if (input >= mInputs.size())
        return;
    DropPending(mInputs[input].mMainOn);
    SendNRPN(GetMIDIChannel(), input, kNRPNMainOn, on ? kSwitchOn : 0);
}

void cStageBoxMIDIManager::SendInputSendGain(UBYTE input, UBYTE mix, UWORD value)
{
    if (input >= mInputs.size() || mix >= StageBoxMIDIStrips::kNumberOfMixes)
        return;
    DropPending(mInputs[input].mSendLevel[mix]);
    sChannelStripKey source;
    source.mChannelStripType = CST_INPUT;
    source.mChannelStripTypeNumber = input;
    SendSendLevel(source, MixStrip(mix), value);
}

void cStageBoxMIDIManager::SendMixMute(UBYTE mix, bool mute)
{
    SendStripMute(MixStrip(mix), mute);
}

void cStageBoxMIDIManager::SendMixMainGain(UBYTE mix, UWORD value)
{
    if (mix >= mMixes.size())
        return;
    DropPending(mMixes[mix].mLevel);
    SendStripNRPN(MixStrip(mix), kNRPNLevel, StageBoxMIDIStrips::MIDIFromLevel(value));
}

void cStageBoxMIDIManager::SendMixDCAGroupAssign(UBYTE mix, UBYTE dca, bool assigned)
{
    if (dca >= StageBoxMIDIStrips::kNumberOfDCAs)
        return;
    SendStripNRPN(MixStrip(mix), kNRPNDCAAssign, UBYTE(assigned ? dca + kDCAAssignedOffset : dca));
}

void cStageBoxMIDIManager::SendMixMainOn(UBYTE mix, bool on)
{
    if (mix >= mMixes.size())
        return;
    DropPending(mMixes[mix].mMainOn);
    SendStripNRPN(MixStrip(mix), kNRPNMainOn, on ? kSwitchOn : 0);
}

void cStageBoxMIDIManager::SendMixSendGain(UBYTE mix, UBYTE destinationMix, UWORD value)
{
    if (mix >= mMixes.size() || destinationMix >= StageBoxMIDIStrips::kNumberOfMixes)
        return;
    DropPending(mMixes[mix].mSendLevel[destinationMix]);
    SendSendLevel(MixStrip(mix), MixStrip(destinationMix), value);
}

void cStageBoxMIDIManager::SendDCAMute(UBYTE dca, bool mute)
{
    sChannelStripKey strip;
    strip.mChannelStripType = CST_DCA;
    strip.mChannelStripTypeNumber = dca;
    SendStripMute(strip, mute);
}

void cStageBoxMIDIManager::SendDCAGain(UBYTE dca, UWORD value)
{
    if (dca >= StageBoxMIDIStrips::kNumberOfDCALevels)
        return;
    DropPending(mDCAs[dca].mLevel);
    sChannelStripKey strip;
    strip.mChannelStripType = CST_DCA;
    strip.mChannelStripTypeNumber = dca;
    SendStripNRPN(strip, kNRPNLevel, StageBoxMIDIStrips::MIDIFromLevel(value));
}

void cStageBoxMIDIManager::SendFXSendMute(UBYTE fxSend, bool mute)
{
    SendStripMute(FXSendStrip(fxSend), mute);
}

void cStageBoxMIDIManager::SendFXSendGain(UBYTE fxSend, UWORD value)
{
    if (fxSend >= mFXSends.size())
        return;
    DropPending(mFXSends[fxSend].mLevel);
    SendStripNRPN(FXSendStrip(fxSend), kNRPNLevel, StageBoxMIDIStrips::MIDIFromLevel(value));
}

void cStageBoxMIDIManager::SendFXSendDCAGroupAssign(UBYTE fxSend, UBYTE dca, bool assigned)
{
    if (dca >= StageBoxMIDIStrips::kNumberOfDCAs)
        return;
    SendStripNRPN(FXSendStrip(fxSend), kNRPNDCAAssign, UBYTE(assigned ? dca + kDCAAssignedOffset : dca));
}

namespace {
sChannelStripKey FXReturnStrip(UBYTE fxReturn)
{
    sChannelStripKey strip;
    strip.mChannelStripType = fxReturn < StageBoxMIDIStrips::kNumberOfFXReturns ? CST_FX_RETURN : CST_NONE;
    strip.mChannelStripTypeNumber = fxReturn;
    return strip;
}
} // namespace

void cStageBoxMIDIManager::SendFXReturnMute(UBYTE fxReturn, bool mute)
{
    SendStripMute(FXReturnStrip(fxReturn), mute);
}

void cStageBoxMIDIManager::SendFXReturnGain(UBYTE fxReturn, UWORD value)
{
    if (fxReturn >= mFXReturns.size())
        return;
    DropPending(mFXReturns[fxReturn].mLevel);
    SendStripNRPN(FXReturnStrip(fxReturn), kNRPNLevel, StageBoxMIDIStrips::MIDIFromLevel(value));
}

void cStageBoxMIDIManager::SendFXReturnDCAGroupAssign(UBYTE fxReturn, UBYTE dca, bool assigned)
{
    if (dca >= StageBoxMIDIStrips::kNumberOfDCAs)
        return;
    SendStripNRPN(FXReturnStrip(fxReturn), kNRPNDCAAssign, UBYTE(assigned ? dca + kDCAAssignedOffset : dca));
}

void cStageBoxMIDIManager::SendFXReturnMainOn(UBYTE fxReturn, bool on)
{
    if (fxReturn >= mFXReturns.size())
        return;
    DropPending(mFXReturns[fxReturn].mMainOn);
    SendStripNRPN(FXReturnStrip(fxReturn), kNRPNMainOn, on ? kSwitchOn : 0);
}

void cStageBoxMIDIManager::SendFXReturnSendGain(UBYTE fxReturn, UBYTE mix, UWORD value)
{
    if (fxReturn >= mFXReturns.size() || mix >= StageBoxMIDIStrips::kNumberOfMixes)
        return;
    DropPending(mFXReturns[fxReturn].mSendLevel[mix]);
    SendSendLevel(FXReturnStrip(fxReturn), MixStrip(mix), value);
}
