#include "StageBox/Core/AudioObjects/XFade.h"

namespace {

// Computes the step of a ramp over distance in frames: four frames' worth, at least one unit
// in the direction of travel. A ramp of 0 frames is taken as one frame. The step saturates at
// the 16-bit range instead of wrapping, so short ramps over long distances never turn round.
SWORD XFadeStepFor(SLONG distance, UWORD frames, SLONG& perFrame)
{
    perFrame = distance / (frames == 0 ? 1 : SLONG(frames));
    SLONG step = 4 * perFrame;
    if (step > 32767)
        step = 32767;
    else if (step < -32767)
        step = -32767;
    if (step == 0)
        step = distance >= 0 ? 1 : -1;
    return SWORD(step);
}

// Moves value by step towards target without passing it.
SLONG XFadeStepTowards(SLONG value, SLONG step, SLONG target)
{
    const SLONG next = value + step;
    if (target > value)
        return next < target ? next : target;
    return next > target ? next : target;
}

} // namespace

void sGainXFade::SetGain(GAIN newTarget, UWORD frames)
{
    target = newTarget;
    if (frames == 0) {
        current = target;
        return;
    }
    CalculateFrameDelta(frames);
}

SLONG sGainXFade::CalculateFrameDelta(UWORD frames)
{
    if (current == target) {
        delta = 0;
        return 0;
    }
    if (current == GAIN_OFF)
        current = kRampFloor;
    const SLONG end = target == GAIN_OFF ? kRampFloor : target;
    SLONG perFrame = 0;
    delta = XFadeStepFor(end - SLONG(current), frames, perFrame);
    return perFrame;
}

void sGainXFade::RampGain()
{
    if (current == target)
        return;
    const bool falling = target < current;
    SLONG next = SLONG(current) + delta;
    if (falling && target == GAIN_OFF && next < kRampFloor)
        next = GAIN_OFF;
    current = GAIN(XFadeStepTowards(current, next - current, target));
}

void sPanXFade::CalculateFrameDelta(UWORD frames)
{
    if (current == target) {
        delta = 0;
        return;
    }
    SLONG perFrame = 0;
    delta = XFadeStepFor(SLONG(target) - SLONG(current), frames, perFrame);
}

void sPanXFade::RampPan()
{
    if (current == target)
        return;
    current = UWORD(XFadeStepTowards(current, delta, target));
}
