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
struct sGateParamAddressList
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

// The FPGA input channel processor (processor 1): the processing of the 128 input channels,
// each with 128 coefficient words from c x 128 and one flag word.
class cFPGAInputProc : public cFPGAAudioProc
{
public:
    static constexpr UBYTE kNumberOfInputs = 128;
    static constexpr UWORD kMixSendSourceConstant = 31;
    static constexpr UWORD kDirectOutSourceConstant = 35;
    static constexpr UBYTE kNumberOfSourcePoints = 8;

    // Loads the processor's microcode, program and constants through the driver; a null driver
    // gives the processor a private one.
    explicit cFPGAInputProc(cUSBDriverFDSP* driver = nullptr);

    // Constants addresses of the listen-unit word (what listen channel 0..3 taps) and the
    // listen-point word (where in the processing it taps).
    UWORD GetListenUnitPtr(UBYTE listenChannel) const;
    UWORD GetListenPointPtr(UBYTE listenChannel) const;

    static UWORD GetChannelBaseAddress(UBYTE channel) { return UWORD(channel * 128u); }
    static UWORD GetPhaseAlignmentCoefficientAddress(UBYTE channel) { return UWORD(channel * 128u); }
    static UWORD GetStereoImageInputCoeffAddress(UBYTE channel) { return UWORD(channel * 128u + 1); }
    static UWORD GetStereoImageStereoContributionCoeffAddress(UBYTE channel) { return UWORD(channel * 128u + 2); }
    static UWORD GetInputTrimCoefficientAddress(UBYTE channel) { return UWORD(channel * 128u + 3); }
    static UWORD GetDirectOutTrimAddress(UBYTE channel) { return UWORD(channel * 128u + 114); }
    static sPreAmpModelAddressList GetPreAmpModelParameterList(UBYTE channel);
    static sCompressorParamAddressList GetCompParameterList(UBYTE channel);
    static sGateParamAddressList GetGateParameterList(UBYTE channel);
    // The first word of each biquad block: two high-pass sections, one low-pass, two gate
    // side-chain sections, two compressor side-chain sections and four EQ bands.
    static UWORD GetHPFCoeffBase(UBYTE channel) { return UWORD(channel * 128u + 20); }
    static UWORD GetLPFCoeffBase(UBYTE channel) { return UWORD(channel * 128u + 30); }
    static UWORD GetGateSideChainPEQAddress(UBYTE channel) { return UWORD(channel * 128u + 35); }
    static UWORD GetCompSideChainPEQAddress(UBYTE channel) { return UWORD(channel * 128u + 55); }
    static UWORD GetPEQCoeffBase(UBYTE channel) { return UWORD(channel * 128u + 90); }
    static sInputFlagAddressList GetInputFlagAddressList();
    // The three words of each of the two insert points (1 and 2): send level, return level and
    // bypass path.
    static UWORD GetInsert1SendAddress(UBYTE channel) { return UWORD(channel * 128u + 112); }
    static UWORD GetInsert2SendAddress(UBYTE channel) { return UWORD(channel * 128u + 113); }
    static UWORD GetInsert1ReturnAddress(UBYTE channel) { return UWORD(channel * 128u + 53); }
    static UWORD GetInsert2ReturnAddress(UBYTE channel) { return UWORD(channel * 128u + 110); }
    static UWORD GetInsert1BypassAddress(UBYTE channel) { return UWORD(channel * 128u + 54); }
    static UWORD GetInsert2BypassAddress(UBYTE channel) { return UWORD(channel * 128u + 111); }
    static UWORD GetInsertSend1ParamaterAddress(UBYTE channel) { return GetInsert1SendAddress(channel); }
    static UWORD GetInsertSend2ParamaterAddress(UBYTE channel) { return GetInsert2SendAddress(channel); }
    static UWORD GetInsertReturn1ParameterAddress(UBYTE channel) { return GetInsert1ReturnAddress(channel); }
    static UWORD GetInsertReturn2ParameterAddress(UBYTE channel) { return GetInsert2ReturnAddress(channel); }
    static UWORD GetInsertBypass1ParameterAddress(UBYTE channel) { return GetInsert1BypassAddress(channel); }
    static UWORD GetInsertBypass2ParameterAddress(UBYTE channel) { return GetInsert2BypassAddress(channel); }

    // Where each of the mix sends of every input taps the processing (constant 31 + send); a
    // point above 7 is reported and 0 written.
    void SetMixSendSourcePoint(UBYTE send, ULONG sourcePoint);
    // One source point for every direct output (constant 35); a point above 7 is reported and 0
    // written.
    void SetDirectOutSourcePoint(ULONG sourcePoint);
};
