#pragma once

#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/Hardware/USBDriverFDSP.h"

#include <memory>
#include <optional>

// The FPGA delay unit (processor 4): one delay line per input channel (0 to 127) and per mix
// channel (128 to 191). Lines 0 to 127 sit at addresses 0 to 127 and take up to 32767 samples;
// lines 128 to 159 at 128 to 159, lines 160 to 191 at 192 to 223, all up to 65535 samples.
class cFPGADelayUnit
{
public:
    static constexpr UWORD kNumberOfLines = 192;
    static constexpr UWORD kFirstMixLine = 128;

    // A null driver gives the unit a private one. The unit writes nothing when built.
    explicit cFPGADelayUnit(cUSBDriverFDSP* driver = nullptr);
    virtual ~cFPGADelayUnit();

    cFPGADelayUnit(const cFPGADelayUnit&) = delete;
    cFPGADelayUnit& operator=(const cFPGADelayUnit&) = delete;

    // Refuses, with a trace, a line beyond the last and a delay beyond its block's longest.
    void WriteDelayAmount(UWORD channel, ULONG samples);
    static UWORD GetChannelAddress(UWORD channel) { return UWORD(channel < 160 ? channel : channel + 32); }
    // The longest delay the address's block of 64 takes.
    static ULONG GetLongestDelay(UWORD address) { return address / 64 < 2 ? 32767 : 65535; }

    void USBStart() { mDriver->USBStart(); }

    // The last delay written to the line, none when never written.
    std::optional<ULONG> GetLastDelay(UWORD channel) const;

private:
    std::unique_ptr<cPrivateFDSPDriver> mPrivateDriver;
    cUSBDriverFDSP* mDriver;
};
