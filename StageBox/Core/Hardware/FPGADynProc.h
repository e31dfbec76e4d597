#pragma once

#include "StageBox/Core/Hardware/FPGAAudioProc.h"

// The coefficient addresses of one dynamics unit: entries 0 to 25 start five-word biquad
// sections (crossovers, dynamic EQ bands, compressor and dynamic EQ side-chain filters), entries
// 26 to 129 are the unit's words 0 to 103, then the side-chain self words and the all-bands-out,
// trim, stereo, wet and dry words.
struct sPelmoParamAddressList
{
    static constexpr UBYTE kNumberOfEntries = 143;
    UWORD mAddresses[kNumberOfEntries];
};

// The FPGA dynamics processor (processor 3): the 64 dynamics units.
class cFPGADynProc : public cFPGAAudioProc
{
public:
    static constexpr UBYTE kNumberOfUnits = 64;
    static constexpr UWORD kUnitBlockSize = 256;

    // Loads the processor's microcode, program and constants through the driver; a null driver
    // gives the processor a private one.
    explicit cFPGADynProc(cUSBDriverFDSP* driver = nullptr);

    static UWORD GetChannelBaseAddress(UBYTE unit) { return UWORD(unit * 256u); }
    // The units' trims are part of their own word lists: nothing to write here.
    void SetAttenuationCoefficient(UWORD address, ULONG word) override;

    // The addresses of a unit (0 to 63) inside its block of 256 words; a unit beyond the last
    // traces and gives unit 0's.
    static sPelmoParamAddressList GetPelmoParameterList(UBYTE unit);

    // Constants addresses of the listen-unit word (what listen channel 0..3 taps) and the
    // listen-point word (where in the processing it taps).
    UWORD GetListenUnitPtr(UBYTE listenChannel) const;
    UWORD GetListenPointPtr(UBYTE listenChannel) const;
};
