#pragma once

#include "StageBox/Core/Hardware/IOChannelDriverBase.h"

// A bank of analogue inputs: one preamp object per input with the mic pre's parameters (gain,
// phantom power, pad and the trim compensation the attenuators follow), which scene preview can
// take offline.
class cAnalogueInputDriverBase : public cIOChannelDriverBase
{
public:
    static constexpr UWORD kNumberOfParameters = 8;

    cAnalogueInputDriverBase(const char* nameFormat, UWORD numberOfInputs)
        : cIOChannelDriverBase(nameFormat, numberOfInputs, kNumberOfParameters)
    {
    }

    virtual void SetHardwareOffline(bool offline) { mOffline = offline; }
    bool IsHardwareOffline() const { return mOffline; }

private:
    bool mOffline = false;
};
