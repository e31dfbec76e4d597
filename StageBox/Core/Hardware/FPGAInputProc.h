#pragma once

#include "StageBox/Core/Hardware/FPGAAudioProc.h"

#include <array>

// The flag bit numbers of an input channel's flag word, in this order.
struct sInputFlagAddressList
{
    UWORD mHighPassBypass;
    UWORD mLowPassBypass;
    UWORD mPEQBeforeCompressor;
    UWORD mCompressorSideChainStereo;
    UWORD mCompressorSideChainInternal;
    UWORD mGateSideChainStereo;
    UWORD mGateSideChainInternal;
};

// The coefficient addresses of an input channel's preamp model, in this order: harmonic gain;
// stage 1 coefficients 1 to 4; stage 1 hi gain; clip positive; clip negative; stage 2
// coefficients 1 to 4; stage 2 hi gain; HF trim; in trim; out trim.
struct sPreAmpModelAddressList
{
    static constexpr int kNumberOfAddresses = 16;
    std::array<UWORD, kNumberOfAddresses> mAddresses;
};

// The coefficient addresses of a channel's compressor, in the order its driver writes them;
// entry 24 is not an address but the number of the feedback bit in the channel's flag word.
struct sCompressorParamAddressList
{
    static constexpr int kNumberOfAddresses = 26;
    std::array<UWORD, kNumberOfAddresses> mAddresses;
};

// The coefficient addresses of an input's gate.
struct sGateParameterList
{
    UWORD mUpperThreshold;
    UWORD mHold;
    UWORD mLowerThreshold;
    UWORD mAttack;
    UWORD mRelease;
    UWORD mDepthA;
    UWORD mDepthB;
    UWORD mIn;
};

// The FPGA input channel processor: the processing of the 128 input channels, each with 128
// coefficient words from c x 128 and one 32-bit flag word.
class cFPGAInputProc : public cFPGAAudioProc
{
public:
    static constexpr UBYTE kNumberOfInputs = 128;
    static constexpr UWORD kDirectOutSourceConstant = 35;

    // Constants addresses of the listen-unit word (what listen channel 0..3 taps) and the
    // listen-point word (where in the processing it taps).
    UWORD GetListenUnitPtr(UBYTE listenChannel) const;
    UWORD GetListenPointPtr(UBYTE listenChannel) const;

    static UWORD GetChannelBaseAddress(UBYTE channel) { return UWORD(channel * 128u); }
    static UWORD GetInputTrimCoefficientAddress(UBYTE channel) { return UWORD(channel * 128u + 3); }
    static UWORD GetStereoImageInputCoeffAddress(UBYTE channel) { return UWORD(channel * 128u + 1); }
    static UWORD GetStereoImageStereoContributionCoeffAddress(UBYTE channel) { return UWORD(channel * 128u + 2); }
    static UWORD GetDirectOutTrimAddress(UBYTE channel) { return UWORD(channel * 128u + 114); }
    static sPreAmpModelAddressList GetPreAmpModelParameterList(UBYTE channel);
    static sCompressorParamAddressList GetCompParameterList(UBYTE channel);
    static sGateParameterList GetGateParameterList(UBYTE channel);
    // The first word of each biquad block: two side-chain sections of the compressor, four EQ
    // bands, one low-pass, two high-pass and two gate side-chain sections.
    static UWORD GetCompSideChainPEQAddress(UBYTE channel) { return UWORD(channel * 128u + 55); }
    static UWORD GetPEQCoeffBase(UBYTE channel) { return UWORD(channel * 128u + 65); }
    static UWORD GetLPFCoeffBase(UBYTE channel) { return UWORD(channel * 128u + 85); }
    static UWORD GetHPFCoeffBase(UBYTE channel) { return UWORD(channel * 128u + 90); }
    static UWORD GetGateSideChainPEQAddress(UBYTE channel) { return UWORD(channel * 128u + 100); }
    static sInputFlagAddressList GetInputFlagAddressList();
    // The three words of each of the two insert points (1 and 2): send level, return level and
    // bypass path.
    static UWORD GetInsert1SendAddress(UBYTE channel) { return UWORD(channel * 128u + 112); }
    static UWORD GetInsert2SendAddress(UBYTE channel) { return UWORD(channel * 128u + 113); }
    static UWORD GetInsert1ReturnAddress(UBYTE channel) { return UWORD(channel * 128u + 53); }
    static UWORD GetInsert2ReturnAddress(UBYTE channel) { return UWORD(channel * 128u + 110); }
    static UWORD GetInsert1BypassAddress(UBYTE channel) { return UWORD(channel * 128u + 54); }
    static UWORD GetInsert2BypassAddress(UBYTE channel) { return UWORD(channel * 128u + 111); }

    void SetFlagMemory(UBYTE channel, UWORD bit, bool on) override;
    // The last flag word written for the channel; none when never written.
    std::optional<ULONG> GetLastFlagWord(UBYTE channel) const;

    // One source point for every direct output (constants word 35); a point above 7 is reported
    // and 0 written.
    void SetDirectOutSourcePoint(ULONG sourcePoint);

private:
    ULONG mFlagWords[kNumberOfInputs] = {};
    std::optional<ULONG> mWrittenFlagWords[kNumberOfInputs];
};
