#pragma once

#include "StageBox/Core/Hardware/FPGAAudioProc.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"

// The FPGA mix processor: the processing of the 64 mix buses.
class cFPGAMixProc : public cFPGAAudioProc
{
public:
    static constexpr UBYTE kNumberOfMixes = 64;

    // Constants addresses of the listen-unit word (what listen channel 0..3 taps) and the
    // listen-point word (where in the processing it taps).
    UWORD GetListenUnitPtr(UBYTE listenChannel) const;
    UWORD GetListenPointPtr(UBYTE listenChannel) const;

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

    // Bit 0 compressor side chain stereo, bit 1 internal.
    void SetFlagMemory(UBYTE mix, UWORD bit, bool on) override;
    std::optional<ULONG> GetLastFlagWord(UBYTE mix) const;

    // Writes the direct-output coefficient of one mix; a mix beyond the last is reported and
    // ignored.
    void SetMixDirectOutCoefficient(UBYTE mix, ULONG coefficient);
    // The last coefficient written for the mix, none when it was never written.
    std::optional<ULONG> GetLastMixDirectOutCoefficient(UBYTE mix) const;

private:
    std::optional<ULONG> mMixDirectOutCoefficients[kNumberOfMixes];
    ULONG mFlagWords[kNumberOfMixes] = {};
    std::optional<ULONG> mWrittenFlagWords[kNumberOfMixes];
};
