#pragma once

#include "StageBox/Core/Hardware/IOChannelDriverBase.h"

// A bank of digital outputs: one object per output holding its level.
class cDigitalOutputDriverBase : public cIOChannelDriverBase
{
public:
    static constexpr UWORD kNumberOfParameters = 1;

    cDigitalOutputDriverBase(const char* nameFormat, UWORD numberOfOutputs)
        : cIOChannelDriverBase(nameFormat, numberOfOutputs, kNumberOfParameters)
    {
    }
};
