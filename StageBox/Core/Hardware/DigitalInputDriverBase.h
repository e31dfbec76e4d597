#pragma once

#include "StageBox/Core/Hardware/IOChannelDriverBase.h"

// A bank of digital inputs: one object per input, whose parameter 0 is the input's gain that the
// channel selectors follow.
class cDigitalInputDriverBase : public cIOChannelDriverBase
{
public:
    static constexpr UWORD kNumberOfParameters = 1;

    cDigitalInputDriverBase(const char* nameFormat, UWORD numberOfInputs)
        : cIOChannelDriverBase(nameFormat, numberOfInputs, kNumberOfParameters)
    {
    }
};
