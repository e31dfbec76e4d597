#pragma once

#include "KVNet/Core/AudioDriver.h"
#include "KVNet/Core/KVTypes.h"

class cDSPM5637x;

// The hardware end of a PFL delay: the delay line of the monitor DSP that delays a PAFL bus,
// split over two chained lines (the second is line + 2) of at most 8191 samples each. The delay
// unit that holds the settings calls these when its delay changes; with no DSP core nothing is
// written.
class cPFLDelayDriver : public cAudioDriver
{
public:
    static constexpr UWORD kLongestLine = 8191;

    cPFLDelayDriver(UBYTE line, cDSPM5637x* dsp);
    ~cPFLDelayDriver() override;

    virtual void MuteDelay(GAIN gain);
    virtual void UnMuteDelay();
    virtual void SetDelay(UWORD samples);

    UBYTE GetLine() const { return mLine; }
    UWORD GetSecondLine() const { return mSecondLine; }

private:
    UBYTE mLine;
    UWORD mSecondLine;
    cDSPM5637x* mDSP;
};
