#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

void PrintTo(const sStageBoxMIDICall& call, std::ostream* out)
{
    *out << "{call " << int(call.mCall) << ", channel " << int(call.mChannel) << ", index " << int(call.mIndex)
         << ", value " << call.mValue << "}";
}

namespace {

TEST(StageBoxMIDIManager, KeepsEveryReportWithItsArgumentsInOrder)
{
    cStageBoxMIDIManager midi;

    midi.SendInputMainGain(1, 0x8000);
    midi.SendInputMainOn(2, true);
    midi.SendInputMute(3, false);
    midi.SendInputSendGain(4, 63, 0x7F00);
    midi.SendInputDCAGroupAssign(127, 23, true);
    midi.SendMixMainGain(5, 0);
    midi.SendMixMute(6, true);
    midi.SendMixMainOn(7, false);
    midi.SendMixDCAGroupAssign(8, 31, true);
    midi.SendMixSendGain(9, 40, 0x8A00);
    midi.SendDCAGain(10, 0x8100);
    midi.SendDCAMute(11, true);
    midi.SendFXReturnGain(12, 0x7000);
    midi.SendFXReturnMute(13, true);
    midi.SendFXReturnMainOn(14, true);
    midi.SendFXReturnSendGain(15, 20, 0x6000);
    midi.SendFXReturnDCAGroupAssign(0, 1, false);
    midi.SendFXSendGain(1, 0xFFFF);
    midi.SendFXSendMute(2, false);
    midi.SendFXSendDCAGroupAssign(3, 4, true);

    const std::vector<sStageBoxMIDICall> expected = {
        {SMC_INPUT_MAIN_GAIN, 1, 0, 0x8000},
        {SMC_INPUT_MAIN_ON, 2, 0, 1},
        {SMC_INPUT_MUTE, 3, 0, 0},
        {SMC_INPUT_SEND_GAIN, 4, 63, 0x7F00},
        {SMC_INPUT_DCA_GROUP_ASSIGN, 127, 23, 1},
        {SMC_MIX_MAIN_GAIN, 5, 0, 0},
        {SMC_MIX_MUTE, 6, 0, 1},
        {SMC_MIX_MAIN_ON, 7, 0, 0},
        {SMC_MIX_DCA_GROUP_ASSIGN, 8, 31, 1},
        {SMC_MIX_SEND_GAIN, 9, 40, 0x8A00},
        {SMC_DCA_GAIN, 10, 0, 0x8100},
        {SMC_DCA_MUTE, 11, 0, 1},
        {SMC_FX_RETURN_GAIN, 12, 0, 0x7000},
        {SMC_FX_RETURN_MUTE, 13, 0, 1},
        {SMC_FX_RETURN_MAIN_ON, 14, 0, 1},
        {SMC_FX_RETURN_SEND_GAIN, 15, 20, 0x6000},
        {SMC_FX_RETURN_DCA_GROUP_ASSIGN, 0, 1, 0},
        {SMC_FX_SEND_GAIN, 1, 0, 0xFFFF},
        {SMC_FX_SEND_MUTE, 2, 0, 0},
        {SMC_FX_SEND_DCA_GROUP_ASSIGN, 3, 4, 1},
    };
    EXPECT_EQ(midi.GetSentCalls(), expected);

    midi.ClearSentCalls();
    EXPECT_TRUE(midi.GetSentCalls().empty());
}

} // namespace
