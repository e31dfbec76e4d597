#pragma once

// "Tape Delay": three playback heads per side in milliseconds or note values of the tempo of
// the first left head. Every change is written at once; the DSP program smooths a time change
// at the rate of "Ramp Speed". Its handler is the unit object's ProcessTapeDelayParameters, its
// operations the driver's TapeDelayParamChanged and TapeDelayConstIni.
namespace FXTapeDelay
{
// The input gain curve by step -15 to 15, as a fraction of full scale.
float InputGain(int step);
}  // namespace FXTapeDelay
