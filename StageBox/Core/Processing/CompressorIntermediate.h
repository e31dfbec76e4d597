#pragma once

#include "StageBox/Core/Processing/FilterBand.h"
#include "StageBox/Core/Processing/ProcessingIntermediate.h"

struct sBiquadCoefficients;

// The link point of a compressor of one channel, stereo pair or mix: a copy of every unit
// parameter, passed on both ways, and the design of the two side-chain bands. Front ends set one
// band value at a time; the intermediate designs the band and sends it to the unit (and the right
// leg of a pair) as one band set. Front-end side-chain edits wait until the unit's side-chain
// bypass has arrived, which the link brings after the whole side-chain set, so a restarted
// intermediate never designs from its empty copy.
class cCompressorIntermediate : public cProcessingIntermediate
{
public:
    static constexpr UWORD kInitialRatioCopy = 256;
    enum eMethod : UWORD {
        M_COMPRESSOR_SIDE_CHAIN_BYPASS_FRONT_END = PARAMETER_BASE + 0x24,
        M_COMPRESSOR_SIDE_CHAIN_BAND_PASS_FRONT_END = PARAMETER_BASE + 0x25,
        M_COMPRESSOR_SIDE_CHAIN_BAND_PASS_FREQ_FRONT_END = PARAMETER_BASE + 0x26,
        // Per band: band 0 has the first number, band 1 the next.
        M_COMPRESSOR_SIDE_CHAIN_GAIN = PARAMETER_BASE + 0x27,
        M_COMPRESSOR_SIDE_CHAIN_FREQ = PARAMETER_BASE + 0x29,
        M_COMPRESSOR_SIDE_CHAIN_QUALITY_FACTOR = PARAMETER_BASE + 0x2B,
        M_COMPRESSOR_SIDE_CHAIN_BAND_TYPE = PARAMETER_BASE + 0x2D,
        M_COMPRESSOR_SIDE_CHAIN_CONSTANT_Q = PARAMETER_BASE + 0x2F,
        M_COMPRESSOR_SIDE_CHAIN_BAND_BYPASS = PARAMETER_BASE + 0x31,
        M_COMPRESSOR_SIDE_CHAIN_FREQ_RANGE = PARAMETER_BASE + 0x33,
        M_COMPRESSOR_SIDE_CHAIN_Q_RANGE = PARAMETER_BASE + 0x35,
    };

    static constexpr UWORD kNumberOfParameters = 0x37;
    static constexpr GAIN kBandGainLimit = 3840;
    static constexpr UWORD kLowestQ = 128;
    static constexpr UWORD kHighestQ = 1536;
    // A range message: lower and upper limit and a zero byte.
    static constexpr UWORD kRangeLength = 5;

    using sBandSettings = sFilterBandSettings;

    // partnerUnit: the right leg of a pair, or null or empty for none.
    cCompressorIntermediate(const char* name, const char* unit, const char* partnerUnit);

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    const sBandSettings& GetBand(UBYTE band) const { return mBands[band & 1]; }
    UBYTE GetSideChainBypass() const { return mSideChainBypass; }
    bool IsReady() const { return mReady; }

    // The band's coefficients as its settings ask: flat while bypassed, and flat (traced) for a
    // type the side chain does not know.
    bool CalculateSideChainCoeffs(const sBandSettings& band, sBiquadCoefficients& coefficients) const;
    static UWORD LowestFrequency(UBYTE band);
    static UWORD HighestFrequency(UBYTE band);

private:
    void CreateAssignments(const char* unit, const char* partnerUnit);
    void NewUnitParameter(cKVNetMessage& message);
    void NewSideChainBandSet(cKVNetMessage& message);
    void NewSideChainAllBandSet(const cKVNetMessage& message);
    void UpdateSideChainFrontEnd();
    void NewSideChainBypassFromFrontEnd(cKVNetMessage& message);
    void NewSideChainBandPassFromFrontEnd(cKVNetMessage& message);
    void NewSideChainBandPassFreqFromFrontEnd(cKVNetMessage& message);
    void RefreshSideChainBandsAndPassOn(cKVNetMessage& message);
    void NewSideChainBandValue(cKVNetMessage& message);
    // A front end's value of one side-chain band: passed on, stored and the band designed
    // again; a short payload is refused with a trace.
    void NewSideChainGain(cKVNetMessage& message, UBYTE band);
    void NewSideChainFreq(cKVNetMessage& message, UBYTE band);
    void NewSideChainQualityFactor(cKVNetMessage& message, UBYTE band);
    void NewSideChainBandType(cKVNetMessage& message, UBYTE band);
    void NewSideChainConstantQ(cKVNetMessage& message, UBYTE band);
    void NewSideChainBandBypass(cKVNetMessage& message, UBYTE band);
    bool StoreSideChainBandValue(cKVNetMessage& message, UBYTE band, eFilterBandValue value);
    void RefreshSideChainBand(UBYTE band);
    void SideChainBandSet(UBYTE band, const ULONG words[5]);
    static UWORD BandMethod(eFilterBandValue value, UBYTE band)
    {
        return UWORD(M_COMPRESSOR_SIDE_CHAIN_GAIN + 2 * value + band);
    }
    void InformBandValue(eFilterBandValue value, UBYTE band);
    void InformUBYTE(UWORD method, UBYTE value);
    void InformUWORD(UWORD method, UWORD value);
    void FillRange(UWORD lower, UWORD upper);

    sBandSettings mBands[2];
    UBYTE mSideChainBypass = 0;
    UBYTE mBandPass = 0;
    UWORD mBandPassFrequency = 0;
    bool mReady = false;
};
