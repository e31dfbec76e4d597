#pragma once

#include "KVNet/Core/LEDObject.h"

class cSwitchLEDUSBDriver;

// One LED of the surface's board, the hardware end of a "Control Surface … LED" object: lit while
// its byte is not 0 and it is enabled.
class cSurfaceLEDDriver : public cLEDBaseDriver
{
public:
    // Writes the LED off.
    cSurfaceLEDDriver(const char* name, cSwitchLEDUSBDriver& board, UWORD ledPosition, UBYTE ledMask);
    ~cSurfaceLEDDriver() override;

    void WriteLed(UBYTE state) override;
    void SetEnabled(bool enabled);

private:
    cSwitchLEDUSBDriver& mBoard;
    UWORD mLEDPosition;
    UBYTE mLEDMask;
    bool mEnabled = true;
    bool mState = false;
};

// One RGB LED of the board, in one nibble of its byte: its byte is the colour (0 dark, 1 red,
// 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white).
class cSurfaceRGBLEDDriver : public cLEDBaseDriver
{
public:
    // Writes the LED dark.
    cSurfaceRGBLEDDriver(const char* name, cSwitchLEDUSBDriver& board, UWORD ledPosition, bool highNibble);
    ~cSurfaceRGBLEDDriver() override;

    void WriteLed(UBYTE colour) override;
    void SetEnabled(bool enabled);

private:
    cSwitchLEDUSBDriver& mBoard;
    UWORD mLEDPosition;
    bool mHighNibble;
    bool mEnabled = true;
    UBYTE mColour = 0;
};
