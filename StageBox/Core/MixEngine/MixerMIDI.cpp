#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/MixEngine/Mixer.h"

// Changes the MIDI manager makes: applied on the left input of a pair (the DCA assignment on the
// input given) and sent to the links as this object's own change.

UBYTE cMixer::LeftInputOf(UBYTE input) const
{
    return GetInputAttributes(input).mStereo ? UBYTE(input & ~1) : input;
}

void cMixer::MIDISetMainGain(UBYTE input, UWORD value)
{
    if (!IsInputValid(input))
        return;
    input = LeftInputOf(input);
    SetMainGain(input, UWORDToGain(value), 0);
    SendParameterUWORD(mMethodBases.Method(MF_MAIN_GAIN, input, 0), value);
}

void cMixer::MIDISetAuxGain(UBYTE input, UBYTE bus, UWORD value)
{
    if (!IsInputValid(input) || !IsBusValid(bus))
        return;
    input = LeftInputOf(input);
    SetAuxGain(input, bus, UWORDToGain(value), 0);
    SendParameterUWORD(mMethodBases.Method(MF_AUX_GAIN, input, bus), value);
}

void cMixer::MIDISetMainMute(UBYTE input, bool mute)
{
    if (!IsInputValid(input))
        return;
    input = LeftInputOf(input);
    SetMainMute(input, mute);
    SendParameterUBYTE(mMethodBases.Method(MF_MUTE, input, 0), BoolToUBYTE(GetInputMute(input)));
}

void cMixer::MIDISetMainOnSwitch(UBYTE input, bool on)
{
    if (!IsInputValid(input))
        return;
    input = LeftInputOf(input);
    SetMainOnSwitch(input, on);
    SendParameterUBYTE(mMethodBases.Method(MF_MAIN_ON, input, 0), BoolToUBYTE(on));
}

void cMixer::MIDISetDCAGroupAssign(UBYTE dca, UBYTE input, bool assign)
{
    if (!IsControlGroupValid(dca) || !IsInputValid(input))
        return;
    SetDCAGroupAssign(dca, input, assign);
    SendParameterUBYTE(mMethodBases.Method(MF_IN_DCA_GROUP, input, dca), BoolToUBYTE(assign));
}
