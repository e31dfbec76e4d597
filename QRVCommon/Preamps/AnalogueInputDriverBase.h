#pragma once

#include "KVNet/Core/KVTypes.h"

class cAnalogueInput;

// A bank of mic preamps: it creates one cAnalogueInput per input and carries out what the
// preamp objects ask of the hardware.
class cAnalogueInputDriverBase
{
public:
    cAnalogueInputDriverBase();
    virtual ~cAnalogueInputDriverBase();

    cAnalogueInputDriverBase(const cAnalogueInputDriverBase&) = delete;
    cAnalogueInputDriverBase& operator=(const cAnalogueInputDriverBase&) = delete;

    // What a preamp object asks of its hardware; a bank without hardware ignores it.
    virtual void SetGain(UWORD input, SWORD gain);
    virtual void SetPad(UWORD input, bool pad);
    virtual void SetPhPwr(UWORD input, bool phantomPower);
    virtual void MuteInput(UWORD input);
    virtual void UnMuteInput(UWORD input);
    // Scene preview.
    virtual void SetHardwareOffline(bool offline) { mOffline = offline; }
    // Null for an input beyond the last.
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
