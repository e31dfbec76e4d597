#pragma once

// "StereoDelay" and the beat delay "Delay": one delay line per side, the first in the system's
// time values, the second in milliseconds or note values of the tempo of the left time. Both
// glide a time change through two pointer sets and a crossfade pair. Their handlers are the unit
// object's ProcessStereoDelayParameters and ProcessStereoBeatDelayParameters, their operations
// the driver's StereoDelay... operations, StereoBeatDelayParamChanged, StereoDelayConstIni and
// StereoBeatDelayConstIni.
namespace FXStereoDelay
{
}  // namespace FXStereoDelay
