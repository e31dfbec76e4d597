#include "StageBox/Core/Hardware/FPGADelayUnit.h"

#include "KVNet/Core/DebugTrace.h"

void cFPGADelayUnit::WriteDelayAmount(UWORD channel, ULONG samples)
{
    if (channel >= kNumberOfLines) {
        DebugErrTrace(TRACE_HERE, "ChannelNumber out of range");
        return;
    }
    const ULONG longest = channel < kFirstMixLine ? kLongestInputDelay : kLongestMixDelay;
    if (samples > longest) {
        DebugErrTrace(TRACE_HERE, "Delay value too high");
        return;
    }
    mDelays[channel] = samples;
    ++mNumberOfWrites;
}

std::optional<ULONG> cFPGADelayUnit::GetLastDelay(UWORD channel) const
{
    if (channel >= kNumberOfLines)
        return std::nullopt;
    return mDelays[channel];
}
