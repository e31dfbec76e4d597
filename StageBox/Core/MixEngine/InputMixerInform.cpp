#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/MixEngine/InputMixer.h"
#include "StageBox/Core/MixEngine/InputToMatrixProxy.h"

// What the input mixer sends beyond the mixer base: the total main gains, the matrix sends through
// its proxy, the full refresh after a new configuration and the answers to newly linked objects.

void cInputMixer::InformObjectsOfNewTotalGain(UBYTE input)
{
    if (IsInputValid(input))
        SendParameterUWORD(UWORD(kTotalMainGainBase + input), GainToUWORD(GetInputAttributes(input).mTotalMainGain));
}

void cInputMixer::InformObjectsOfNewMatrixOnSetting(UBYTE input, UBYTE bus, bool on)
{
    mMatrixProxy->InformObjectsOfNewMatrixOnSetting(input, bus, on);
}

void cInputMixer::InformObjectsOfNewMatrixPreSetting(UBYTE input, UBYTE bus, bool pre)
{
    mMatrixProxy->InformObjectsOfNewMatrixPreSetting(input, bus, pre);
}

void cInputMixer::InformObjectsOfNewMatrixGainSetting(UBYTE input, UBYTE bus, GAIN gain, UWORD frames)
{
    mMatrixProxy->InformObjectsOfNewMatrixGainSetting(input, bus, gain, frames);
}

void cInputMixer::InformObjectsOfNewMatrixPanSetting(UBYTE input, UBYTE bus, const sPanXFade& pan, UWORD frames)
{
    mMatrixProxy->InformObjectsOfNewMatrixPanSetting(input, bus, pan, frames);
}

// Muted by DCA goes out here only while the input's own mute is off: the surface shows one mute
// state at a time.
void cInputMixer::InformObjectsOfNewSettings()
{
    for (UBYTE input = 0; input < GetNumberOfInputs(); ++input) {
        const sInputAttributes& a = GetInputAttributes(input);
        SendInputSettings(input, IsChannelMuted(input) && !a.mMute, true);
        SendParameterUWORD(UWORD(kTotalMainGainBase + input), GainToUWORD(a.mTotalMainGain));
        // A stereo pair is shown on its left input.
        if (a.IsLeftLeg())
            ++input;
    }
}

void cInputMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    const int total = int(sourceMethod) - int(kTotalMainGainBase);
    if (total >= 0 && total < kNumberOfInputs) {
        SendToObject(connectionId, handle, destinationMethod, 2, GainToUWORD(GetInputAttributes(UBYTE(total)).mTotalMainGain));
        return;
    }
    if (!AnswerNewObject(connectionId, handle, destinationMethod, sourceMethod))
        cMixer::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
