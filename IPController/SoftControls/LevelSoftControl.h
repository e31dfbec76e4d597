#pragma once

#include "IPController/SoftControls/SoftControl.h"
#include "QRVCommon/ChannelStripKey.h"

class cLevelSoftSetting;
class cSoftControlAssignmentHelpers;

// Level Up and Level Down of a channel's fader or, for the send kinds, of its send into a mix:
// a step of 1.5 dB at the press, and while the key stays down one step per tick from the 12th
// tick on. Below -40 dB counts as off: a step up from there lands on -40 dB, a step down to it
// turns the level off. Only the switch control links; the LED control never lights.
class cLevelSoftControl : public cSoftControl
{
public:
    static constexpr UWORD P_LEVEL = 0x1000;
    static constexpr UWORD kStep = 384;
    static constexpr UWORD kLowestLevel = 0x5800;
    static constexpr UWORD kFirstRepeatTicks = 12;

    cLevelSoftControl(const char* name, const cLevelSoftSetting& setting, UWORD keyIndex, bool isLED,
                      cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);
    ~cLevelSoftControl() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    bool MixerConfigurationDependent() const override;
    bool InputConfigurationDependent() const override;

    UWORD GetCurrentLevel() const { return mCurrentLevel; }

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    bool IsSend() const;
    void StepGain();
    void SendGainLevelMessage();
    UWORD IncreaseGain() const;
    UWORD DecreaseGain() const;

    sChannelStripKey mKey;
    sChannelStripKey mDestination;
    bool mUp;
    UWORD mMinimum;
    UWORD mMaximum;
    UWORD mCurrentLevel = 0;
    UWORD mRepeatCountdown = 0;
};
