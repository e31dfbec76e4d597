#pragma once

#include "KVNet/Core/KVTypes.h"

class cFXEffectUnit;

// The handler of one family of effect programs on one unit: it turns the changed parameters of
// the running program into DSP words and writes the family's constants at program load. A
// handler reads what it needs through its unit, clears the pending mark of every parameter it
// has taken up and, for a change that needs several ticks, leaves the mark set until done.
class cFXEffectFamily
{
public:
    explicit cFXEffectFamily(cFXEffectUnit& unit) : mUnit(unit) {}
    virtual ~cFXEffectFamily() = default;

    cFXEffectFamily(const cFXEffectFamily&) = delete;
    cFXEffectFamily& operator=(const cFXEffectFamily&) = delete;

    virtual void ProcessParameters(ULONG type, ULONG subType) = 0;
    // The constants of the running program, once per program load.
    virtual void ConstIni() = 0;

protected:
    cFXEffectUnit& mUnit;
};
