#pragma once

// "Bucket Brigade": a stereo delay of two voices in milliseconds or note values of the tempo of
// the left time, with regeneration, width, input filters, a damping filter per voice and a
// two-step character. Every change is written at once. Its handler is the unit object's
// ProcessBBDelayParameters, its operations the driver's BBDelayParamChanged and BBDelayConstIni.
namespace FXBBDelay
{
}  // namespace FXBBDelay
