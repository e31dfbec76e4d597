#include "StageBox/Core/MIDI/Controls/StageBoxMIDIMixerControls.h"

#include "StageBox/Core/AudioCore/AudioCoreDM.h"
#include "StageBox/Core/FX/FXGlobalTapTempo.h"
#include "StageBox/Core/Hardware/StageBoxMicPreDriver.h"
#include "StageBox/Core/Hardware/StageBoxQSnakeAnalogueInputDriver.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/MixEngine/FXMixer.h"
#include "StageBox/Core/MixEngine/FXMixerDriver.h"
#include "StageBox/Core/MixEngine/FXSendMixer.h"
#include "StageBox/Core/MixEngine/FXSendMixerDriver.h"
#include "StageBox/Core/MixEngine/InputMixer.h"
#include "StageBox/Core/MixEngine/InputMixerDriver.h"
#include "StageBox/Core/MixEngine/MixMixer.h"
#include "StageBox/Core/MixEngine/MixMixerDriver.h"

namespace {
constexpr UBYTE kNumberOfLocalPreamps = 64;
} // namespace

cStageBoxMIDIMixerControls::cStageBoxMIDIMixerControls(cAudioCoreDM& audioCore)
    : mAudioCore(audioCore)
{
    if (audioCore.mInputMixerDriver)
        mInputMixer = audioCore.mInputMixerDriver->GetInputMixer();
    if (audioCore.mMixMixerDriver)
        mMixMixer = audioCore.mMixMixerDriver->GetMixMixer();
    mDCA = audioCore.mDCALevelsAndMutes.get();
    if (audioCore.mFXMixerDriver)
        mFXMixer = audioCore.mFXMixerDriver->GetFXMixer();
    if (audioCore.mFXSendMixerDriver)
        mFXSendMixer = audioCore.mFXSendMixerDriver->GetMixer();
}

void cStageBoxMIDIMixerControls::RegisterMIDIManager(cStageBoxMIDIManager* manager)
{
    if (mInputMixer != nullptr)
        mInputMixer->SetMIDIManager(manager);
    if (mMixMixer != nullptr)
        mMixMixer->SetMIDIManager(manager);
    if (mDCA != nullptr)
        mDCA->SetMIDIManager(manager);
    if (mFXMixer != nullptr)
        mFXMixer->SetMIDIManager(manager);
    if (mFXSendMixer != nullptr)
        mFXSendMixer->SetMIDIManager(manager);
}

void cStageBoxMIDIMixerControls::SetInputMute(UBYTE input, bool mute)
{
    if (mInputMixer != nullptr)
        mInputMixer->MIDISetMainMute(input, mute);
}

void cStageBoxMIDIMixerControls::SetInputLevel(UBYTE input, UWORD level)
{
    if (mInputMixer != nullptr)
        mInputMixer->MIDISetMainGain(input, level);
}

void cStageBoxMIDIMixerControls::SetInputDCAAssign(UBYTE input, UBYTE dca, bool assigned)
{
    if (mInputMixer != nullptr)
        mInputMixer->MIDISetDCAGroupAssign(dca, input, assigned);
}

void cStageBoxMIDIMixerControls::SetInputMainOn(UBYTE input, bool on)
{
    if (mInputMixer != nullptr)
        mInputMixer->MIDISetMainOnSwitch(input, on);
}

void cStageBoxMIDIMixerControls::SetInputSendLevel(UBYTE input, UBYTE mix, UWORD level)
{
    if (mInputMixer != nullptr)
        mInputMixer->MIDISetAuxGain(input, mix, level);
}

void cStageBoxMIDIMixerControls::SetMixMute(UBYTE mix, bool mute)
{
    if (mMixMixer != nullptr)
        mMixMixer->MIDISetMixMute(mix, mute);
}

void cStageBoxMIDIMixerControls::SetMixLevel(UBYTE mix, UWORD level)
{
    if (mMixMixer != nullptr)
        mMixMixer->MIDISetMixGain(mix, level);
}

void cStageBoxMIDIMixerControls::SetMixDCAAssign(UBYTE mix, UBYTE dca, bool assigned)
{
    if (mMixMixer != nullptr)
        mMixMixer->MIDISetDCAGroupAssign(dca, mix, assigned);
}

void cStageBoxMIDIMixerControls::SetMixMainOn(UBYTE mix, bool on)
{
    if (mMixMixer != nullptr)
        mMixMixer->MIDISetMainOnSwitch(mix, on);
}

void cStageBoxMIDIMixerControls::SetMixAuxLevel(UBYTE mix, UBYTE destination, UWORD level)
{
    if (mMixMixer != nullptr)
        mMixMixer->MIDISetAuxGain(mix, destination, level);
}

void cStageBoxMIDIMixerControls::SetMixMatrixLevel(UBYTE mix, UBYTE destination, UWORD level)
{
    if (mMixMixer != nullptr)
        mMixMixer->MIDISetMatrixGain(mix, destination, level);
}

void cStageBoxMIDIMixerControls::SetDCAMute(UBYTE dca, bool mute)
{
    if (mDCA != nullptr)
        mDCA->MIDISetDCAGroupMute(dca, mute);
}

void cStageBoxMIDIMixerControls::SetDCALevel(UBYTE dca, UWORD level)
{
    if (mDCA != nullptr)
        mDCA->MIDISetDCAGroupGain(dca, level);
}

// The FX mixer is set on the first leg of each return.
void cStageBoxMIDIMixerControls::SetFXReturnMute(UBYTE fxReturn, bool mute)
{
    if (mFXMixer != nullptr)
        mFXMixer->MIDISetMainMute(UBYTE(2 * fxReturn), mute);
}

void cStageBoxMIDIMixerControls::SetFXReturnLevel(UBYTE fxReturn, UWORD level)
{
    if (mFXMixer != nullptr)
        mFXMixer->MIDISetMainGain(UBYTE(2 * fxReturn), level);
}

void cStageBoxMIDIMixerControls::SetFXReturnDCAAssign(UBYTE fxReturn, UBYTE dca, bool assigned)
{
    if (mFXMixer != nullptr)
        mFXMixer->MIDISetDCAGroupAssign(dca, UBYTE(2 * fxReturn), assigned);
}

void cStageBoxMIDIMixerControls::SetFXReturnMainOn(UBYTE fxReturn, bool on)
{
    if (mFXMixer != nullptr)
        mFXMixer->MIDISetMainOnSwitch(UBYTE(2 * fxReturn), on);
}

void cStageBoxMIDIMixerControls::SetFXReturnSendLevel(UBYTE fxReturn, UBYTE mix, UWORD level)
{
    if (mFXMixer != nullptr)
        mFXMixer->MIDISetAuxGain(UBYTE(2 * fxReturn), mix, level);
}

void cStageBoxMIDIMixerControls::SetFXSendMute(UBYTE fxSend, bool mute)
{
    if (mFXSendMixer != nullptr)
        mFXSendMixer->MIDISetMainMute(fxSend, mute);
}

void cStageBoxMIDIMixerControls::SetFXSendLevel(UBYTE fxSend, UWORD level)
{
    if (mFXSendMixer != nullptr)
        mFXSendMixer->MIDISetMainGain(fxSend, level);
}

void cStageBoxMIDIMixerControls::SetFXSendDCAAssign(UBYTE fxSend, UBYTE dca, bool assigned)
{
    if (mFXSendMixer != nullptr)
        mFXSendMixer->MIDISetDCAGroupAssign(dca, fxSend, assigned);
}

const char* cStageBoxMIDIMixerControls::GetChannelName(eChannelStripType type, UBYTE number) const
{
    return mAudioCore.GetChannelName(type, number);
}

void cStageBoxMIDIMixerControls::SetChannelName(eChannelStripType type, UBYTE number, const char* name)
{
    mAudioCore.SetChannelName(type, number, name);
}

UBYTE cStageBoxMIDIMixerControls::GetChannelColour(eChannelStripType type, UBYTE number) const
{
    return UBYTE(mAudioCore.GetChannelColour(type, number));
}

void cStageBoxMIDIMixerControls::SetChannelColour(eChannelStripType type, UBYTE number, UBYTE colour)
{
    mAudioCore.SetChannelColour(type, number, eLCDBacklightColours(colour));
}

cAnalogueInputDriverBase* cStageBoxMIDIMixerControls::PreampBank(UBYTE preamp, UWORD& input) const
{
    if (preamp < kNumberOfLocalPreamps) {
        input = preamp;
        return mAudioCore.mMicPreDriver.get();
    }
    input = UWORD(preamp - kNumberOfLocalPreamps);
    return mAudioCore.mQSnakeAnalogueInputDriver.get();
}

void cStageBoxMIDIMixerControls::SetPreampGain(UBYTE preamp, SWORD gain)
{
    UWORD input = 0;
    if (cAnalogueInputDriverBase* bank = PreampBank(preamp, input))
        bank->MIDISetGain(input, gain);
}

void cStageBoxMIDIMixerControls::SetPreampPad(UBYTE preamp, bool pad)
{
    UWORD input = 0;
    if (cAnalogueInputDriverBase* bank = PreampBank(preamp, input))
        bank->MIDISetPad(input, pad);
}

void cStageBoxMIDIMixerControls::SetPreampPhantomPower(UBYTE preamp, bool on)
{
    UWORD input = 0;
    if (cAnalogueInputDriverBase* bank = PreampBank(preamp, input))
        bank->MIDISetPhPwr(input, on);
}

bool cStageBoxMIDIMixerControls::GetPreampPad(UBYTE preamp) const
{
    UWORD input = 0;
    const cAnalogueInputDriverBase* bank = PreampBank(preamp, input);
    return bank != nullptr && bank->GetPad(input);
}

bool cStageBoxMIDIMixerControls::GetPreampPhantomPower(UBYTE preamp) const
{
    UWORD input = 0;
    const cAnalogueInputDriverBase* bank = PreampBank(preamp, input);
    return bank != nullptr && bank->GetPhantomPower(input);
}

void cStageBoxMIDIMixerControls::SetGlobalTempo(UWORD beatsPerMinute)
{
    if (mAudioCore.mFXTapTempo)
        mAudioCore.mFXTapTempo->SetGlobalBPMFromMIDI(beatsPerMinute);
}
