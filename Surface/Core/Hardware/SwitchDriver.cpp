#include "Surface/Core/Hardware/SwitchDriver.h"

#include "Surface/Core/Hardware/SwitchLEDLayout.h"
#include "Surface/Core/Hardware/SwitchLEDUSBDriver.h"

cSwitchDriver::cSwitchDriver(const char* name, cSwitchLEDUSBDriver& board, UBYTE switchByte, UBYTE switchMask,
                             UWORD ledPosition, UBYTE ledMask, bool latching, bool radio, bool ledInverted,
                             UBYTE holdCount)
    : cSwitchBaseDriver(name)
    , mBoard(board)
    , mSwitchByte(switchByte)
    , mSwitchMask(switchMask)
    , mLEDPosition(ledPosition)
    , mLEDMask(ledMask)
    , mLatching(latching)
    , mLEDInverted(ledInverted)
    , mRadio(radio)
    , mHoldCount(holdCount)
{
    mBoard.AddSwitchReader(mSwitchByte, this);
}

cSwitchDriver::~cSwitchDriver()
{
    mBoard.RemoveSwitchReader(mSwitchByte, this);
    DestroyAudioObject();
}

bool cSwitchDriver::ReadKey() const
{
    return mBoard.GetSwitchValue(mSwitchByte, mSwitchMask);
}

bool cSwitchDriver::HasLED() const
{
    return mLEDPosition != NO_LED;
}

void cSwitchDriver::ShowLED(bool on)
{
    if (HasLED())
        mBoard.SetLedValue(mLEDPosition, mLEDMask, on);
}

void cSwitchDriver::UpdateLED()
{
    if (mEnabled)
        ShowLED(mState != mLEDInverted);
}

UBYTE cSwitchDriver::ReadSwitch()
{
    if (!mEnabled)
        return mState ? 1 : 0;
    const bool pressed = ReadKey();
    if (!mLatching) {
        mState = pressed;
        UpdateLED();
        return mState ? 1 : 0;
    }
    if (pressed && mPreviousReading) {
        if (mHoldCounter != 0 && --mHoldCounter == 0) {
            mState = !mState;
            UpdateLED();
        }
    } else if (pressed) {
        if (mState && mRadio) {
            // A radio key is turned off by its group, never by itself.
        } else if (mHoldCount != 0) {
            mHoldCounter = mHoldCount;
        } else {
            mState = !mState;
            UpdateLED();
        }
    }
    mPreviousReading = pressed;
    return mState ? 1 : 0;
}

void cSwitchDriver::WriteSwitch(UBYTE state)
{
    if (!mLatching)
        return;
    mState = state != 0;
    UpdateLED();
}

void cSwitchDriver::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    ShowLED(enabled && mState != mLEDInverted);
    // An enabled key reads its byte again, which may have changed meanwhile.
    if (enabled)
        NewStateToRead();
}

cLayerSwitchDriver::cLayerSwitchDriver(const char* name, cSwitchLEDUSBDriver& board, UBYTE switchByte,
                                       UBYTE switchMask, UWORD ledPosition, UBYTE ledMask)
    : cSwitchDriver(nullptr, board, switchByte, switchMask, ledPosition, ledMask, true, true, false, 0)
{
    SetAudioObject(new cLayerSwitchNetObject(name, this));
}

cLayerSwitchDriver::~cLayerSwitchDriver()
{
    DestroyAudioObject();
}

UBYTE cLayerSwitchDriver::ReadSwitch()
{
    if (!mEnabled)
        return mState ? 1 : 0;
    const bool pressed = ReadKey();
    if (pressed && !mPreviousReading) {
        mPressed = true;
        if (!mState) {
            mState = true;
            UpdateLED();
        }
    }
    mPreviousReading = pressed;
    return mState ? 1 : 0;
}

cLayerSwitchNetObject::cLayerSwitchNetObject(const char* name, cLayerSwitchDriver* driver)
    : cSwitchObject(name, driver, true)
    , mLayerDriver(driver)
{
}

cLayerSwitchNetObject::~cLayerSwitchNetObject()
{
    Unregister();
}

void cLayerSwitchNetObject::ActionTick()
{
    if (mLayerDriver == nullptr)
        return;
    if (mFirstReadPending) {
        mFirstReadPending = false;
        mState = mLayerDriver->ReadSwitch();
        RestFromTicks();
        return;
    }
    const UBYTE state = mLayerDriver->ReadSwitch();
    if (state != mState || mLayerDriver->GetLayerSwitchPressed()) {
        mState = state;
        PrepareOwnParameterMessage(kStateParameter, 1);
        mMessage.SetDataBufferUBYTE(state, 0);
        InformOtherObjects(mMessage);
        mLayerDriver->ClearLayerSwitchPressed();
    }
    // A layer key has no hold count: the board wakes it on its next press or release.
    RestFromTicks();
}
