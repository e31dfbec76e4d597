#pragma once

#include "KVNet/Core/KVTypes.h"

// The stereo two-tap delays "TwoTapDelay" (5 to 680 ms) and "TwoTapDelaySubTs" (to 1360 ms, its
// line running at half the sample rate whenever the longer delay does not fit at full rate). A
// time change glides over the ramp steps through two pointer sets and a crossfade pair; the
// half-rate delay changes its sample divider only with the return muted. Their handlers are the
// unit object's ProcessStdDelayParameters and ProcessStdDelaySubTsParameters, their operations
// the driver's StdDelay... and StdDelaySubTs... operations and constants.
namespace FXTwoTapDelay
{
// The longest delay in samples the full-rate line holds, and the half-rate one.
constexpr ULONG kFullRateSamples = 32640;
constexpr ULONG kHalfRateSamples = 65280;

// The divider the half-rate line needs for its longer delay: 1 while it fits at full rate.
inline UBYTE RequiredDivider(ULONG longestSamples)
{
    return longestSamples <= kFullRateSamples ? 1 : 2;
}
}  // namespace FXTwoTapDelay
