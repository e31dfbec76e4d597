#pragma once

// "Dimension Chorus": a stereo chorus with a mode selector, used either inserted (the direct
// signal kept) or on a send (the direct signal removed). Its handler is the unit object's
// ProcessDimensionParameters, its operations the driver's DimensionModeChanged,
// DimensionDirectSignalChanged and DimensionConstIni.
namespace FXDimensionChorus
{
}  // namespace FXDimensionChorus
