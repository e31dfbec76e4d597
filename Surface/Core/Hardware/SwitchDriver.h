#pragma once

#include "KVNet/Core/SwitchObject.h"

class cSwitchLEDUSBDriver;

// One key of the surface's switch and LED board, the hardware end of a "Control Surface …" switch
// object. Momentary keys follow the key; latching ones toggle on a new press (a radio key never
// turns itself off; a key with a hold count toggles only once held that many further reads); an
// inverted LED is lit while the key is off. A disabled key keeps its state, reads nothing and
// keeps its LED dark.
class cSwitchDriver : public cSwitchBaseDriver
{
public:
    // ledPosition NO_LED: the key has no LED.
    cSwitchDriver(const char* name, cSwitchLEDUSBDriver& board, UBYTE switchByte, UBYTE switchMask, UWORD ledPosition,
                  UBYTE ledMask, bool latching, bool radio, bool ledInverted, UBYTE holdCount);
    ~cSwitchDriver() override;

    UBYTE ReadSwitch() override;
    // Sets a latching key's state from outside; a momentary key ignores it.
    void WriteSwitch(UBYTE state) override;
    // The board tells the key when its byte changes, so its object rests between presses; a key
    // held while its hold count runs is read on every tick.
    bool ReportsNewStates() const override { return !(mPreviousReading && mHoldCounter != 0); }
    // The board's call: the key's byte changed.
    void KeyImageChanged() { NewStateToRead(); }

    void SetEnabled(bool enabled);
    // Shows the state on the LED, when enabled.
    void UpdateLED();
    void ShowLED(bool on);

    bool IsEnabled() const { return mEnabled; }
    bool GetState() const { return mState; }
    bool IsLatching() const { return mLatching; }

protected:
    // Whether the key is pressed now.
    bool ReadKey() const;
    bool HasLED() const;

    cSwitchLEDUSBDriver& mBoard;
    UBYTE mSwitchByte;
    UBYTE mSwitchMask;
    UWORD mLEDPosition;
    UBYTE mLEDMask;
    bool mLatching;
    bool mLEDInverted;
    bool mRadio;
    bool mEnabled = true;
    UBYTE mHoldCount;
    UBYTE mHoldCounter = 0;
    bool mState = false;
    bool mPreviousReading = false;
};

// A layer key of a fader bank: latching and radio, and every new press is reported, even of the
// layer already selected, so that the bank can act on it again.
class cLayerSwitchDriver : public cSwitchDriver
{
public:
    cLayerSwitchDriver(const char* name, cSwitchLEDUSBDriver& board, UBYTE switchByte, UBYTE switchMask,
                       UWORD ledPosition, UBYTE ledMask);
    ~cLayerSwitchDriver() override;

    UBYTE ReadSwitch() override;
    virtual bool GetLayerSwitchPressed() const { return mPressed; }
    void ClearLayerSwitchPressed() { mPressed = false; }

private:
    bool mPressed = false;
};

// The switch object of a layer key: informs its links on a change and on every new press.
class cLayerSwitchNetObject : public cSwitchObject
{
public:
    cLayerSwitchNetObject(const char* name, cLayerSwitchDriver* driver);
    ~cLayerSwitchNetObject() override;

    void ActionTick() override;

private:
    cLayerSwitchDriver* mLayerDriver;
};
