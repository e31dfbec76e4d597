#pragma once

#include "KVNet/Core/KVTypes.h"

// Ramp records of the mix engine: a value moves from current to target by delta on each ramp
// step. The mixers step their ramps on every fourth action tick, so a delta covers four frames
// (action ticks of 20 ms). Both are plain records kept inside the mixers' stored attributes;
// every level and pan of the mix engine is read from current.

// A gain ramp. Ramps from or to off run through -72 dB: a rise from off starts there, and a fade
// to off jumps to off once it passes it.
struct sGainXFade
{
    static constexpr GAIN kRampFloor = -18432;

    GAIN current;
    GAIN target;
    SWORD delta;

    // Sets the target and starts a ramp of that many frames; 0 frames jumps to the target.
    void SetGain(GAIN newTarget, UWORD frames);
    // Starts a ramp towards the stored target; returns the change per frame. A ramp of 0 frames
    // takes a single step.
    SLONG CalculateFrameDelta(UWORD frames);
    // One ramp step; it never passes the target and does nothing at it.
    void RampGain();
};

// A pan ramp. The position's high byte is the pan index 0..74, the low byte a fraction that only
// ramps carry.
struct sPanXFade
{
    UWORD current;
    UWORD target;
    SWORD delta;

    // Starts a ramp towards the stored target; a ramp of 0 frames takes a single step.
    void CalculateFrameDelta(UWORD frames);
    // One ramp step; it never passes the target and does nothing at it.
    void RampPan();
};
