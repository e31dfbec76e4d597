#pragma once

#include "KVNet/Core/KVTypes.h"

// What a meter display driver feeds: a level and a peak, both in 1/256 dB, on the syscall
// thread. Implemented by every meter-like widget.
class cMeterDriverBase
{
public:
    virtual ~cMeterDriverBase() {}
    virtual void NewMeterValueLog(SWORD level, SWORD peak) = 0;
    // Switches the display's alternative look; a plain meter has none.
    virtual void SetDisplayStateToggle(bool) {}
    virtual void SetName(const char* name) = 0;
    // True when the meter wants levels exactly as sent, without attack and decay.
    virtual bool UseDisplayValueNoBallistics() = 0;
};
