#include "Surface/Core/Hardware/SurfaceLEDDriver.h"

#include "Surface/Core/Hardware/SwitchLEDUSBDriver.h"

cSurfaceLEDDriver::cSurfaceLEDDriver(const char* name, cSwitchLEDUSBDriver& board, UWORD ledPosition, UBYTE ledMask)
    : cLEDBaseDriver(name)
    , mBoard(board)
    , mLEDPosition(ledPosition)
    , mLEDMask(ledMask)
{
    mBoard.SetLedValue(mLEDPosition, mLEDMask, false);
}

cSurfaceLEDDriver::~cSurfaceLEDDriver()
{
    DestroyAudioObject();
}

void cSurfaceLEDDriver::WriteLed(UBYTE state)
{
    mState = state != 0;
    if (mEnabled)
        mBoard.SetLedValue(mLEDPosition, mLEDMask, mState);
}

void cSurfaceLEDDriver::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    mBoard.SetLedValue(mLEDPosition, mLEDMask, enabled && mState);
}

cSurfaceRGBLEDDriver::cSurfaceRGBLEDDriver(const char* name, cSwitchLEDUSBDriver& board, UWORD ledPosition,
                                           bool highNibble)
    : cLEDBaseDriver(name)
    , mBoard(board)
    , mLEDPosition(ledPosition)
    , mHighNibble(highNibble)
{
    mBoard.SetRGBLEDValue(mLEDPosition, mHighNibble, 0);
}

cSurfaceRGBLEDDriver::~cSurfaceRGBLEDDriver()
{
    DestroyAudioObject();
}

void cSurfaceRGBLEDDriver::WriteLed(UBYTE colour)
{
    mColour = colour;
    if (mEnabled)
        mBoard.SetRGBLEDValue(mLEDPosition, mHighNibble, colour);
}

void cSurfaceRGBLEDDriver::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    mBoard.SetRGBLEDValue(mLEDPosition, mHighNibble, enabled ? mColour : UBYTE(0));
}
