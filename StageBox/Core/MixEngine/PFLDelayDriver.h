#pragma once

#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/Processing/DelayDriver.h"

#include <string>

class cDSPM5637x;

// The hardware end of one side of a PFL bus's delay: the delay line of the monitor DSP that
// delays the bus, split over two chained lines (the second is line + 2) of at most 8191 samples
// each, and the mute word in front of it. It owns the side's delay unit, "PFL %02d Delay Left"
// or "Right". With no DSP core nothing is written.
class cPFLDelayDriver : public cDelayDriver
{
public:
    static constexpr UWORD kLongestLine = 8191;
    // What the two lines hold together.
    static constexpr UWORD kLongestDelay = 2 * (kLongestLine - 1);

    // pflBus counts from 0; line 0 is the left side, 1 the right.
    cPFLDelayDriver(UBYTE pflBus, UBYTE line, cDSPM5637x* dsp, cNonVolatileStorageManager& storage,
                    bool loadDefaults = false);
    ~cPFLDelayDriver() override;

    // "PFL 01 Delay Left" for bus 0, line 0.
    static std::string UnitName(UBYTE pflBus, UBYTE line);

    void MuteDelay(GAIN gain) override;
    void UnMuteDelay() override;
    // A delay beyond what the two lines hold is refused with a trace; the lines keep theirs.
    void SetDelay(UWORD samples) override;

    UWORD GetSecondLine() const { return mSecondLine; }

private:
    UWORD mSecondLine;
    cDSPM5637x* mDSP;
};
