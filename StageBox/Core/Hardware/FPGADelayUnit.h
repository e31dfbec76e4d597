#pragma once

#include "KVNet/Core/KVTypes.h"

#include <optional>

// The FPGA delay unit: one delay line per input channel (0 to 127, up to 32767 samples) and
// per mix channel (128 to 191, up to 65535 samples). No device is open in the editor; the unit
// keeps the last delay written to each line.
class cFPGADelayUnit
{
public:
    static constexpr UWORD kNumberOfLines = 192;
    static constexpr UWORD kFirstMixLine = 128;
    static constexpr ULONG kLongestInputDelay = 32767;
    static constexpr ULONG kLongestMixDelay = 65535;

    // Refuses, with a trace, a line beyond the last and a delay beyond its bank's longest.
    void WriteDelayAmount(UWORD channel, ULONG samples);

    std::optional<ULONG> GetLastDelay(UWORD channel) const;
    ULONG GetNumberOfWrites() const { return mNumberOfWrites; }

private:
    std::optional<ULONG> mDelays[kNumberOfLines];
    ULONG mNumberOfWrites = 0;
};
