#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"

void cStageBoxMIDIManager::Record(eStageBoxMIDICall call, UBYTE channel, UBYTE index, UWORD value)
{
    mSentCalls.push_back(sStageBoxMIDICall{call, channel, index, value});
}

void cStageBoxMIDIManager::SendInputMainGain(UBYTE input, UWORD value)
{
    Record(SMC_INPUT_MAIN_GAIN, input, 0, value);
}

void cStageBoxMIDIManager::SendInputMainOn(UBYTE input, bool on)
{
    Record(SMC_INPUT_MAIN_ON, input, 0, on ? 1 : 0);
}

void cStageBoxMIDIManager::SendInputMute(UBYTE input, bool mute)
{
    Record(SMC_INPUT_MUTE, input, 0, mute ? 1 : 0);
}

void cStageBoxMIDIManager::SendInputSendGain(UBYTE input, UBYTE mix, UWORD value)
{
    Record(SMC_INPUT_SEND_GAIN, input, mix, value);
}

void cStageBoxMIDIManager::SendInputDCAGroupAssign(UBYTE input, UBYTE dca, bool assigned)
{
    Record(SMC_INPUT_DCA_GROUP_ASSIGN, input, dca, assigned ? 1 : 0);
}

void cStageBoxMIDIManager::SendMixMainGain(UBYTE mix, UWORD value)
{
    Record(SMC_MIX_MAIN_GAIN, mix, 0, value);
}

void cStageBoxMIDIManager::SendMixMute(UBYTE mix, bool mute)
{
    Record(SMC_MIX_MUTE, mix, 0, mute ? 1 : 0);
}

void cStageBoxMIDIManager::SendMixMainOn(UBYTE mix, bool on)
{
    Record(SMC_MIX_MAIN_ON, mix, 0, on ? 1 : 0);
}

void cStageBoxMIDIManager::SendMixDCAGroupAssign(UBYTE mix, UBYTE group, bool assigned)
{
    Record(SMC_MIX_DCA_GROUP_ASSIGN, mix, group, assigned ? 1 : 0);
}

void cStageBoxMIDIManager::SendMixSendGain(UBYTE mix, UBYTE destinationMix, UWORD value)
{
    Record(SMC_MIX_SEND_GAIN, mix, destinationMix, value);
}

void cStageBoxMIDIManager::SendDCAGain(UBYTE dca, UWORD value)
{
    Record(SMC_DCA_GAIN, dca, 0, value);
}

void cStageBoxMIDIManager::SendDCAMute(UBYTE dca, bool mute)
{
    Record(SMC_DCA_MUTE, dca, 0, mute ? 1 : 0);
}

void cStageBoxMIDIManager::SendFXReturnGain(UBYTE fxReturn, UWORD value)
{
    Record(SMC_FX_RETURN_GAIN, fxReturn, 0, value);
}

void cStageBoxMIDIManager::SendFXReturnMute(UBYTE fxReturn, bool mute)
{
    Record(SMC_FX_RETURN_MUTE, fxReturn, 0, mute ? 1 : 0);
}

void cStageBoxMIDIManager::SendFXReturnMainOn(UBYTE fxReturn, bool on)
{
    Record(SMC_FX_RETURN_MAIN_ON, fxReturn, 0, on ? 1 : 0);
}

void cStageBoxMIDIManager::SendFXReturnSendGain(UBYTE fxReturn, UBYTE bus, UWORD value)
{
    Record(SMC_FX_RETURN_SEND_GAIN, fxReturn, bus, value);
}

void cStageBoxMIDIManager::SendFXReturnDCAGroupAssign(UBYTE fxReturn, UBYTE dca, bool assigned)
{
    Record(SMC_FX_RETURN_DCA_GROUP_ASSIGN, fxReturn, dca, assigned ? 1 : 0);
}

void cStageBoxMIDIManager::SendFXSendGain(UBYTE send, UWORD value)
{
    Record(SMC_FX_SEND_GAIN, send, 0, value);
}

void cStageBoxMIDIManager::SendFXSendMute(UBYTE send, bool mute)
{
    Record(SMC_FX_SEND_MUTE, send, 0, mute ? 1 : 0);
}

void cStageBoxMIDIManager::SendFXSendDCAGroupAssign(UBYTE send, UBYTE dca, bool assigned)
{
    Record(SMC_FX_SEND_DCA_GROUP_ASSIGN, send, dca, assigned ? 1 : 0);
}
