#pragma once

#include "QRVCommon/FXProgramDefine.h"

// Which parameter of the selected effects unit's program each of the six soft rotaries beside a
// screen controls.
class cFXSoftRotaryUtility
{
public:
    static constexpr UBYTE kNumberOfSoftRotaries = 6;

    // The program's slot for the rotary. A rotary the program gives no parameter, a program
    // without soft rotaries or a rotary above 5 gives an empty slot held fixed, which no control
    // may change.
    static sIFXParameterSlot GetSoftRotaryIFXParameter(ULONG program, UBYTE rotary);
};
