#pragma once

#include "StageBox/Core/Hardware/FPGAAudioProc.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"

#include <array>

// The FPGA mix processor (processor 2): the processing of the 64 mix buses, each with 256
// coefficient words from m x 256 and one flag word.
class cFPGAMixProc : public cFPGAAudioProc
{
public:
    static constexpr UBYTE kNumberOfMixes = 64;
    static constexpr UWORD kMixSendSourceConstant = 19;
    static constexpr UBYTE kNumberOfSourcePoints = 6;

    // Loads the processor's microcode, program and constants through the driver; a null driver
    // gives the processor a private one.
    explicit cFPGAMixProc(cUSBDriverFDSP* driver = nullptr);

    // Constants addresses of the listen-unit word (what listen channel 0..3 taps) and the
    // listen-point word (where in the processing it taps).
    UWORD GetListenUnitPtr(UBYTE listenChannel) const;
    UWORD GetListenPointPtr(UBYTE listenChannel) const;

    static UWORD GetChannelBaseAddress(UBYTE mix) { return UWORD(mix * 256u); }
    static UWORD GetExternalInputTrimCoefficientAddress(UBYTE mix) { return UWORD(mix * 256u); }
    // Four EQ bands, 28 graphic EQ bands with the graphic EQ's dry and wet gains after them, two
    // compressor side-chain sections and the compressor's words.
    static UWORD GetPEQCoeffBase(UBYTE mix) { return UWORD(mix * 256u + 3); }
    static UWORD GetGEQCoeffBase(UBYTE mix) { return UWORD(mix * 256u + 23); }
    static UWORD GetGEQDryBypassParamAddress(UBYTE mix) { return UWORD(mix * 256u + 163); }
    static UWORD GetGEQWetBypassParamAddress(UBYTE mix) { return UWORD(mix * 256u + 164); }
    static UWORD GetCompSideChainPEQAddress(UBYTE mix) { return UWORD(mix * 256u + 165); }
    static sCompressorParamAddressList GetCompParameterBase(UBYTE mix);
    // The insert point's send level, return level and bypass path.
    static UWORD GetInsertSendAddress(UBYTE mix) { return UWORD(mix * 256u + 200); }
    static UWORD GetInsertReturnAddress(UBYTE mix) { return UWORD(mix * 256u + 1); }
    static UWORD GetInsertBypassAddress(UBYTE mix) { return UWORD(mix * 256u + 2); }
    static UWORD GetInsertSendParameterAddress(UBYTE mix) { return GetInsertSendAddress(mix); }
    static UWORD GetInsertReturnParameterAddress(UBYTE mix) { return GetInsertReturnAddress(mix); }
    static UWORD GetInsertBypassParameterAddress(UBYTE mix) { return GetInsertBypassAddress(mix); }
    static UWORD GetMixDirectOutAddress(UBYTE mix) { return UWORD(mix * 256u + 201); }
    // Flag word bits 0 and 1: compressor side chain stereo and internal.
    static std::array<UBYTE, 2> GetMixFlagAddressList() { return {0, 1}; }

    // Writes the direct-output coefficient of one mix; a mix beyond the last is reported and
    // ignored.
    void SetMixDirectOutCoefficient(UBYTE mix, ULONG coefficient);
    // The last coefficient asked for the mix (the processor takes it with its low 4 bits clear),
    // none when it was never written.
    std::optional<ULONG> GetLastMixDirectOutCoefficient(UBYTE mix) const;
    // Where mix send `send` taps the mix processing (constant 19 + send); a point above 5 is
    // reported and 0 written.
    void SetMixSendSourcePoint(UBYTE send, ULONG sourcePoint);

private:
    std::optional<ULONG> mMixDirectOutCoefficients[kNumberOfMixes];
};
