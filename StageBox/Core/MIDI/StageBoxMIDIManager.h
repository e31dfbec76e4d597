#pragma once

#include "KVNet/Core/KVTypes.h"

#include <vector>

// The changes the rack's mixers report for outgoing MIDI, one kind per report operation.
enum eStageBoxMIDICall : UBYTE {
    SMC_INPUT_MAIN_GAIN,
    SMC_INPUT_MAIN_ON,
    SMC_INPUT_MUTE,
    SMC_INPUT_SEND_GAIN,
    SMC_INPUT_DCA_GROUP_ASSIGN,
    SMC_MIX_MAIN_GAIN,
    SMC_MIX_MUTE,
    SMC_MIX_MAIN_ON,
    SMC_MIX_DCA_GROUP_ASSIGN,
    SMC_MIX_SEND_GAIN,
    SMC_DCA_GAIN,
    SMC_DCA_MUTE,
    SMC_FX_RETURN_GAIN,
    SMC_FX_RETURN_MUTE,
    SMC_FX_RETURN_MAIN_ON,
    SMC_FX_RETURN_SEND_GAIN,
    SMC_FX_RETURN_DCA_GROUP_ASSIGN,
    SMC_FX_SEND_GAIN,
    SMC_FX_SEND_MUTE,
    SMC_FX_SEND_DCA_GROUP_ASSIGN,
};

// One report as it was made: the channel it is about, the second index where the report has one
// (send destination mix or bus, DCA or group; otherwise 0) and the value (a UWORD gain in message
// form, or 0/1 for a switch).
struct sStageBoxMIDICall
{
    eStageBoxMIDICall mCall;
    UBYTE mChannel;
    UBYTE mIndex;
    UWORD mValue;

    bool operator==(const sStageBoxMIDICall& other) const
    {
        return mCall == other.mCall && mChannel == other.mChannel && mIndex == other.mIndex && mValue == other.mValue;
    }
    bool operator!=(const sStageBoxMIDICall& other) const { return !(*this == other); }
};

// The rack's MIDI manager as the mixers see it: each report operation takes a change the mixers
// made on a message and keeps it, in order, as the outgoing MIDI to send.
class cStageBoxMIDIManager
{
public:
    void SendInputMainGain(UBYTE input, UWORD value);
    void SendInputMainOn(UBYTE input, bool on);
    void SendInputMute(UBYTE input, bool mute);
    void SendInputSendGain(UBYTE input, UBYTE mix, UWORD value);
    void SendInputDCAGroupAssign(UBYTE input, UBYTE dca, bool assigned);

    void SendMixMainGain(UBYTE mix, UWORD value);
    void SendMixMute(UBYTE mix, bool mute);
    void SendMixMainOn(UBYTE mix, bool on);
    void SendMixDCAGroupAssign(UBYTE mix, UBYTE group, bool assigned);
    void SendMixSendGain(UBYTE mix, UBYTE destinationMix, UWORD value);

    void SendDCAGain(UBYTE dca, UWORD value);
    void SendDCAMute(UBYTE dca, bool mute);

    void SendFXReturnGain(UBYTE fxReturn, UWORD value);
    void SendFXReturnMute(UBYTE fxReturn, bool mute);
    void SendFXReturnMainOn(UBYTE fxReturn, bool on);
    void SendFXReturnSendGain(UBYTE fxReturn, UBYTE bus, UWORD value);
    void SendFXReturnDCAGroupAssign(UBYTE fxReturn, UBYTE dca, bool assigned);

    void SendFXSendGain(UBYTE send, UWORD value);
    void SendFXSendMute(UBYTE send, bool mute);
    void SendFXSendDCAGroupAssign(UBYTE send, UBYTE dca, bool assigned);

    // The reports received so far, oldest first.
    const std::vector<sStageBoxMIDICall>& GetSentCalls() const { return mSentCalls; }
    void ClearSentCalls() { mSentCalls.clear(); }

private:
    void Record(eStageBoxMIDICall call, UBYTE channel, UBYTE index, UWORD value);

    std::vector<sStageBoxMIDICall> mSentCalls;
};
