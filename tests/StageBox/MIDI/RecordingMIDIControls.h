#pragma once

#include "StageBox/Core/MIDI/StageBoxMIDIControls.h"

#include <string>
#include <vector>

// The rack as the MIDI manager sees it, recording every change asked of it as one line
// ("InputMute 5 1") and answering names, colours and preamp states from its own tables.
class cRecordingMIDIControls : public cStageBoxMIDIControls
{
public:
    void RegisterMIDIManager(cStageBoxMIDIManager* manager) override { mRegistered = manager; }

    void SetInputMute(UBYTE input, bool mute) override { Record("InputMute", input, mute); }
    void SetInputLevel(UBYTE input, UWORD level) override { Record("InputLevel", input, level); }
    void SetInputDCAAssign(UBYTE input, UBYTE dca, bool assigned) override
    {
        Record("InputDCAAssign", input, dca, assigned);
    }
    void SetInputMainOn(UBYTE input, bool on) override { Record("InputMainOn", input, on); }
    void SetInputSendLevel(UBYTE input, UBYTE mix, UWORD level) override
    {
        Record("InputSendLevel", input, mix, level);
    }
    void SetMixMute(UBYTE mix, bool mute) override { Record("MixMute", mix, mute); }
    void SetMixLevel(UBYTE mix, UWORD level) override { Record("MixLevel", mix, level); }
    void SetMixDCAAssign(UBYTE mix, UBYTE dca, bool assigned) override { Record("MixDCAAssign", mix, dca, assigned); }
    void SetMixMainOn(UBYTE mix, bool on) override { Record("MixMainOn", mix, on); }
    void SetMixAuxLevel(UBYTE mix, UBYTE destination, UWORD level) override
    {
        Record("MixAuxLevel", mix, destination, level);
    }
    void SetMixMatrixLevel(UBYTE mix, UBYTE destination, UWORD level) override
    {
        Record("MixMatrixLevel", mix, destination, level);
    }
    void SetDCAMute(UBYTE dca, bool mute) override { Record("DCAMute", dca, mute); }
    void SetDCALevel(UBYTE dca, UWORD level) override { Record("DCALevel", dca, level); }
    void SetFXReturnMute(UBYTE fxReturn, bool mute) override { Record("FXReturnMute", fxReturn, mute); }
    void SetFXReturnLevel(UBYTE fxReturn, UWORD level) override { Record("FXReturnLevel", fxReturn, level); }
    void SetFXReturnDCAAssign(UBYTE fxReturn, UBYTE dca, bool assigned) override
    {
        Record("FXReturnDCAAssign", fxReturn, dca, assigned);
    }
    void SetFXReturnMainOn(UBYTE fxReturn, bool on) override { Record("FXReturnMainOn", fxReturn, on); }
    void SetFXReturnSendLevel(UBYTE fxReturn, UBYTE mix, UWORD level) override
    {
        Record("FXReturnSendLevel", fxReturn, mix, level);
    }
    void SetFXSendMute(UBYTE fxSend, bool mute) override { Record("FXSendMute", fxSend, mute); }
    void SetFXSendLevel(UBYTE fxSend, UWORD level) override { Record("FXSendLevel", fxSend, level); }
    void SetFXSendDCAAssign(UBYTE fxSend, UBYTE dca, bool assigned) override
    {
        Record("FXSendDCAAssign", fxSend, dca, assigned);
    }

    const char* GetChannelName(eChannelStripType type, UBYTE number) const override
    {
        return type == CST_INPUT && number == 3 ? "Vox" : nullptr;
    }
    void SetChannelName(eChannelStripType type, UBYTE number, const char* name) override
    {
        mCalls.push_back("Name " + std::to_string(int(type)) + " " + std::to_string(number) + " '" + name + "'");
    }
    UBYTE GetChannelColour(eChannelStripType, UBYTE) const override { return 5; }
    void SetChannelColour(eChannelStripType type, UBYTE number, UBYTE colour) override
    {
        Record("Colour", UBYTE(type), number, colour);
    }

    void SetPreampGain(UBYTE preamp, SWORD gain) override { Record("PreampGain", preamp, gain); }
    void SetPreampPad(UBYTE preamp, bool pad) override { Record("PreampPad", preamp, pad); }
    void SetPreampPhantomPower(UBYTE preamp, bool on) override { Record("PreampPhantomPower", preamp, on); }
    bool GetPreampPad(UBYTE) const override { return false; }
    bool GetPreampPhantomPower(UBYTE preamp) const override { return preamp == 70; }

    void SetGlobalTempo(UWORD beatsPerMinute) override { Record("Tempo", beatsPerMinute); }

    std::vector<std::string> mCalls;
    cStageBoxMIDIManager* mRegistered = nullptr;

private:
    template <typename... tValues>
    void Record(const char* what, tValues... values)
    {
        std::string line = what;
        ((line += " " + std::to_string(int(values))), ...);
        mCalls.push_back(line);
    }
};
