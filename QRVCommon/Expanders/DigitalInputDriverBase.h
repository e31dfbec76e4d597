#pragma once

#include "KVNet/Core/KVTypes.h"

class cLinxaDigitalInput;

// A bank of digital input pairs, one cLinxaDigitalInput per pair.
class cDigitalInputDriverBase
{
public:
    cDigitalInputDriverBase() = default;
    virtual ~cDigitalInputDriverBase() = default;

    cDigitalInputDriverBase(const cDigitalInputDriverBase&) = delete;
    cDigitalInputDriverBase& operator=(const cDigitalInputDriverBase&) = delete;

    virtual void SetSRCBypass(UWORD pair, bool bypass) = 0;
    // Null, with a trace, for a pair beyond the last.
    virtual cLinxaDigitalInput* GetLinxaDigitalInput(UWORD pair) const = 0;

    // The recall filters of the audio core; a pair beyond the last is refused with a trace.
    void SetRecallFilter(UWORD pair, bool filter);
    bool GetRecallFilter(UWORD pair) const;
};
