#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstdint>

// What one tap display of a tap-tempo panel remembers: the previous press. Each press after the
// first measures the interval from the press before; an interval up to a fifth beyond the
// maximum counts as the maximum, and one outside the limits gives nothing. Every press becomes
// the reference of the next, whatever it gave. GUI thread only.
class cFXTapMemory
{
public:
    // What Press gives when nothing is to be posted.
    static constexpr int kNoInterval = -1;

    // The interval in ms to post for a press at time (ms), within minimum ... maximum, or
    // kNoInterval: for the first press after construction or Disarm, for a zero or negative
    // interval (a clock step back), and for one outside the limits.
    int Press(int64_t time, int minimum, int maximum);
    // The display lost its external control: the next press only arms again.
    void Disarm() { mArmed = false; }
    bool IsArmed() const { return mArmed; }

    // 60000 / ms, truncated, within the tempo limits 23 ... 12000; ms of 0 or less gives the top.
    static UWORD MsToBPM(int milliseconds);

private:
    bool mArmed = false;
    int64_t mPreviousTime = 0;
};
