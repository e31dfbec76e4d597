#pragma once

#include "IPController/SoftControls/SoftControl.h"
#include "QRVCommon/ChannelStripKey.h"

class cChannelBasedSoftSetting;
class cPAFLSoftSetting;
class cSoftControlAssignmentHelpers;

// The controls that work on one channel's switch on the rack. Each links one parameter of the
// channel's object to its own 0x1000 both ways, synchronised, so that it learns the state at
// once and a press, which toggles the state it last heard, reaches the object.
//
// The key is the setting's strip adjusted to a stereo input's left-hand half; without helpers, or
// for a channel that does not exist, the control makes no link.
class cChannelSoftControl : public cSoftControl
{
public:
    static constexpr UWORD P_STATE = 0x1000;

    // The channel's parameters move with the mixer configuration, an input's with the input one.
    bool MixerConfigurationDependent() const override;
    bool InputConfigurationDependent() const override;

    const sChannelStripKey& GetChannelStripKey() const { return mKey; }
    bool GetState() const { return mState; }

protected:
    cChannelSoftControl(const char* name, UWORD numberOfParameters, bool tickScan,
                        const cChannelBasedSoftSetting& setting, UWORD keyIndex, bool isLED,
                        cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);

    // Links object ↔ P_STATE, synchronised; remove as the link's remove flag.
    void LinkState(const char* object, UWORD parameter, UBYTE remove);
    // Stores the state of a message on P_STATE; false when it has no byte.
    bool ReadState(const cKVNetMessage& message);
    void ToggleAndSendState();

    cSoftControlAssignmentHelpers* mHelpers;
    sChannelStripKey mKey;
    bool mState = false;
};

// On, Mute, Mute Group, Mute Group On: lit while muted (Mute, Mute Group) or while not muted.
class cMuteSoftControl : public cChannelSoftControl
{
public:
    cMuteSoftControl(const char* name, const cChannelBasedSoftSetting& setting, UWORD keyIndex, bool isLED,
                     cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);
    ~cMuteSoftControl() override;

    void CreateAssignments(UBYTE remove) override;
    void EntrypointMessage(cKVNetMessage& message) override;

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    bool LitWhileMuted() const;
    bool IsLinkable() const;
};

// PAFL of the channel on one PAFL bus; lit while on.
class cPAFLSoftControl : public cChannelSoftControl
{
public:
    cPAFLSoftControl(const char* name, const cPAFLSoftSetting& setting, UWORD keyIndex, bool isLED,
                     cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);
    ~cPAFLSoftControl() override;

    void CreateAssignments(UBYTE remove) override;
    void EntrypointMessage(cKVNetMessage& message) override;

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    UBYTE mPAFLNumber;
};

// The channel's talkback assignment on the rack's channel mapper; lit while assigned.
class cTalkbackAssignSoftControl : public cChannelSoftControl
{
public:
    cTalkbackAssignSoftControl(const char* name, const cChannelBasedSoftSetting& setting, UWORD keyIndex, bool isLED,
                               cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);
    ~cTalkbackAssignSoftControl() override;

    void EntrypointMessage(cKVNetMessage& message) override;

protected:
    void SwitchStateChangedAction(bool pressed) override;
};

// Fader On-Off, lit while the channel's fader is open, and Fader Start, a pulse of
// kStartPulseTicks each time the fader leaves off. Presses do nothing.
class cFaderIndicatorSoftControl : public cChannelSoftControl
{
public:
    static constexpr UBYTE kStartPulseTicks = 5;

    cFaderIndicatorSoftControl(const char* name, const cChannelBasedSoftSetting& setting, UWORD keyIndex, bool isLED,
                               cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);
    ~cFaderIndicatorSoftControl() override;

    void CreateAssignments(UBYTE remove) override;
    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

private:
    bool IsFaderStart() const { return GetSetting().GetFunction() == SF_FADER_START; }

    bool mFaderClosed = true;
    UBYTE mPulseCountdown = 0;
};
