#pragma once

#include "QRVCommon/Expanders/DigitalOutputSampleRate.h"

class cLinxaDigitalOutput;

// A bank of digital output pairs, one cLinxaDigitalOutput per pair.
class cDigitalOutputDriverBase
{
public:
    cDigitalOutputDriverBase() = default;
    virtual ~cDigitalOutputDriverBase() = default;

    cDigitalOutputDriverBase(const cDigitalOutputDriverBase&) = delete;
    cDigitalOutputDriverBase& operator=(const cDigitalOutputDriverBase&) = delete;

    virtual void SetSampleRate(UWORD pair, eDigitalOutputSampleRate rate) = 0;
    // Null, with a trace, for a pair beyond the last.
    virtual cLinxaDigitalOutput* GetLinxaDigitalOutput(UWORD pair) const = 0;

    // The recall filters of the audio core; a pair beyond the last is refused with a trace.
    void SetRecallFilter(UWORD pair, bool filter);
    bool GetRecallFilter(UWORD pair) const;
};
