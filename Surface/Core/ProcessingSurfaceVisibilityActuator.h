#pragma once

#include "KVNet/Core/NetObject.h"

class cRotaryUSBDriver;
class cSwitchLEDUSBDriver;

// What the processing panel's rules switch: each section's keys and rotaries (true enables).
class cProcessingSurfaceVisibilityActuatorInterface
{
public:
    virtual ~cProcessingSurfaceVisibilityActuatorInterface() = default;
    virtual void EnableSwitchLEDPEQControls(bool on) = 0;
    virtual void EnableRotaryPEQControls(bool on) = 0;
    virtual void EnablePEQLFWidthControl(bool on) = 0;
    virtual void EnablePEQLFGainControl(bool on) = 0;
    virtual void EnablePEQHFWidthControl(bool on) = 0;
    virtual void EnablePEQHFGainControl(bool on) = 0;
    virtual void EnableSwitchLEDPreAmpControls(bool on) = 0;
    virtual void EnableSwitchLEDPreAmpTrimControls(bool on) = 0;
    virtual void EnableRotaryPreAmpGainControl(bool on) = 0;
    virtual void EnableRotaryPreAmpTrimControl(bool on) = 0;
    virtual void EnableSwitchLEDHPFControls(bool on) = 0;
    virtual void EnableRotaryHPFControls(bool on) = 0;
    virtual void EnableSwitchLEDLPFControls(bool on) = 0;
    virtual void EnableRotaryLPFControls(bool on) = 0;
};

// "Surface Processing Visibilty Actuator": carries the rules out on the surface's keys, rotaries
// and the LED rings of the processing rotaries. On the compact surfaces, whose EQ rotaries set a
// band's frequency or its width, it follows the width shift switch and shows on the rings which
// of the two a rotary sets.
class cProcessingSurfaceVisibilityActuator : public cProcessingSurfaceVisibilityActuatorInterface, public cNetObject
{
public:
    static constexpr const char* kObjectName = "Surface Processing Visibilty Actuator";
    enum eParameter : UWORD {
        P_PREAMP_GAIN_LED = 0x1000,
        P_PREAMP_TRIM_LED = 0x1001,
        P_HPF_FREQUENCY_LED = 0x1002,
        P_LPF_FREQUENCY_LED = 0x1003,
        P_LF_GAIN_LED = 0x1004,
        P_LF_FREQUENCY_LED = 0x1005,
        P_LF_WIDTH_LED = 0x1006,
        P_LM_GAIN_LED = 0x1007,
        P_LM_FREQUENCY_LED = 0x1008,
        P_LM_WIDTH_LED = 0x1009,
        P_HM_GAIN_LED = 0x100A,
        P_HM_FREQUENCY_LED = 0x100B,
        P_HM_WIDTH_LED = 0x100C,
        P_HF_GAIN_LED = 0x100D,
        P_HF_FREQUENCY_LED = 0x100E,
        P_HF_WIDTH_LED = 0x100F,
        P_WIDTH_SHIFT = 0x1010,
    };

    // Either driver may be null (no surface hardware): nothing is enabled then.
    cProcessingSurfaceVisibilityActuator(cSwitchLEDUSBDriver* switchLEDDriver, cRotaryUSBDriver* rotaryDriver);
    ~cProcessingSurfaceVisibilityActuator() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    void EnableSwitchLEDPEQControls(bool on) override;
    void EnableRotaryPEQControls(bool on) override;
    void EnablePEQLFWidthControl(bool on) override;
    void EnablePEQLFGainControl(bool on) override;
    void EnablePEQHFWidthControl(bool on) override;
    void EnablePEQHFGainControl(bool on) override;
    void EnableSwitchLEDPreAmpControls(bool on) override;
    void EnableSwitchLEDPreAmpTrimControls(bool on) override;
    void EnableRotaryPreAmpGainControl(bool on) override;
    void EnableRotaryPreAmpTrimControl(bool on) override;
    void EnableSwitchLEDHPFControls(bool on) override;
    void EnableRotaryHPFControls(bool on) override;
    void EnableSwitchLEDLPFControls(bool on) override;
    void EnableRotaryLPFControls(bool on) override;

    // Sends the ring's state to its LED object.
    void LightLED(UWORD parameter, bool on);
    bool GetWidthShift() const { return mWidthShift; }

private:
    bool IsCompact() const;
    void WidthShiftChanged(bool on);

    cSwitchLEDUSBDriver* mSwitchLEDDriver;
    cRotaryUSBDriver* mRotaryDriver;
    bool mWidthShift = false;
    bool mLFWidthEnabled = false;
    bool mHFWidthEnabled = false;
};
