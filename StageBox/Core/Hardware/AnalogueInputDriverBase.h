#pragma once

#include "StageBox/Core/Hardware/IOChannelDriverBase.h"

class cAnalogueInput;

// A bank of mic preamps. A bank that drives preamp hardware creates one cAnalogueInput per input
// and overrides the hardware operations; the banks whose hardware the editor does not carry yet
// (the expander links) keep one plain channel object per input under the same names.
class cAnalogueInputDriverBase : public cIOChannelDriverBase
{
public:
    // Parameters of the plain channel objects: as many as a preamp's, with room for the trim
    // compensation the attenuators follow.
    static constexpr UWORD kNumberOfParameters = 8;

    // A bank whose preamps are cAnalogueInput objects it creates itself.
    cAnalogueInputDriverBase();
    // A bank of plain channel objects named from a printf form, counting from 1.
    cAnalogueInputDriverBase(const char* nameFormat, UWORD numberOfInputs);
    ~cAnalogueInputDriverBase() override;

    // What a preamp object asks of its hardware; a bank without hardware ignores it.
    virtual void SetGain(UWORD input, SWORD gain);
    virtual void SetPad(UWORD input, bool pad);
    virtual void SetPhPwr(UWORD input, bool phantomPower);
    virtual void MuteInput(UWORD input);
    virtual void UnMuteInput(UWORD input);
    // Scene preview.
    virtual void SetHardwareOffline(bool offline) { mOffline = offline; }
    // Null for a bank of plain channel objects and for an input beyond the last.
    virtual cAnalogueInput* GetAnalogueInput(UWORD input) const;

    bool IsHardwareOffline() const { return mOffline; }

    // The recall filters of the audio core; an input beyond the last is refused with a trace.
    void SetRecallFilter(UWORD input, bool filter);
    // False for an input beyond the last.
    bool GetRecallFilter(UWORD input) const;
    // The MIDI manager's path to a preamp; an input beyond the last is refused with a trace.
    void MIDISetGain(UWORD input, SWORD gain);
    void MIDISetPad(UWORD input, bool pad);
    void MIDISetPhPwr(UWORD input, bool phantomPower);
    bool GetPad(UWORD input) const;
    bool GetPhantomPower(UWORD input) const;

private:
    cAnalogueInput* CheckedInput(UWORD input) const;

    bool mOffline = false;
};
