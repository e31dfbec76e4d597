#pragma once

#include "StageBox/Core/MIDI/StageBoxMIDIControls.h"

class cAnalogueInputDriverBase;
class cAudioCoreDM;
class cDCALevelsAndMutes;
class cFXGlobalTapTempo;
class cFXMixer;
class cFXSendMixer;
class cInputMixer;
class cMixMixer;

// The rack's MIDI controls over its audio core: the mixers' MIDI setters (which inform the
// mixers' links but do not report back to MIDI), the names and colours, the local and expander
// preamps and the global tap tempo. The audio core must outlive it; whatever the core lacks is
// left alone.
class cStageBoxMIDIMixerControls : public cStageBoxMIDIControls
{
public:
    explicit cStageBoxMIDIMixerControls(cAudioCoreDM& audioCore);

    void RegisterMIDIManager(cStageBoxMIDIManager* manager) override;

    void SetInputMute(UBYTE input, bool mute) override;
    void SetInputLevel(UBYTE input, UWORD level) override;
    void SetInputDCAAssign(UBYTE input, UBYTE dca, bool assigned) override;
    void SetInputMainOn(UBYTE input, bool on) override;
    void SetInputSendLevel(UBYTE input, UBYTE mix, UWORD level) override;

    void SetMixMute(UBYTE mix, bool mute) override;
    void SetMixLevel(UBYTE mix, UWORD level) override;
    void SetMixDCAAssign(UBYTE mix, UBYTE dca, bool assigned) override;
    void SetMixMainOn(UBYTE mix, bool on) override;
    void SetMixAuxLevel(UBYTE mix, UBYTE destination, UWORD level) override;
    void SetMixMatrixLevel(UBYTE mix, UBYTE destination, UWORD level) override;

    void SetDCAMute(UBYTE dca, bool mute) override;
    void SetDCALevel(UBYTE dca, UWORD level) override;

    void SetFXReturnMute(UBYTE fxReturn, bool mute) override;
    void SetFXReturnLevel(UBYTE fxReturn, UWORD level) override;
    void SetFXReturnDCAAssign(UBYTE fxReturn, UBYTE dca, bool assigned) override;
    void SetFXReturnMainOn(UBYTE fxReturn, bool on) override;
    void SetFXReturnSendLevel(UBYTE fxReturn, UBYTE mix, UWORD level) override;

    void SetFXSendMute(UBYTE fxSend, bool mute) override;
    void SetFXSendLevel(UBYTE fxSend, UWORD level) override;
    void SetFXSendDCAAssign(UBYTE fxSend, UBYTE dca, bool assigned) override;

    const char* GetChannelName(eChannelStripType type, UBYTE number) const override;
    void SetChannelName(eChannelStripType type, UBYTE number, const char* name) override;
    UBYTE GetChannelColour(eChannelStripType type, UBYTE number) const override;
    void SetChannelColour(eChannelStripType type, UBYTE number, UBYTE colour) override;

    void SetPreampGain(UBYTE preamp, SWORD gain) override;
    void SetPreampPad(UBYTE preamp, bool pad) override;
    void SetPreampPhantomPower(UBYTE preamp, bool on) override;
    bool GetPreampPad(UBYTE preamp) const override;
    bool GetPreampPhantomPower(UBYTE preamp) const override;

    void SetGlobalTempo(UWORD beatsPerMinute) override;

private:
    // The bank a preamp number belongs to, and the preamp's number within it.
    cAnalogueInputDriverBase* PreampBank(UBYTE preamp, UWORD& input) const;

    cAudioCoreDM& mAudioCore;
    cInputMixer* mInputMixer = nullptr;
    cMixMixer* mMixMixer = nullptr;
    cDCALevelsAndMutes* mDCA = nullptr;
    cFXMixer* mFXMixer = nullptr;
    cFXSendMixer* mFXSendMixer = nullptr;
};
