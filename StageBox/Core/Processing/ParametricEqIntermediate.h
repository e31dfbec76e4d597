#pragma once

#include "KVNet/Core/NetObject.h"
#include "StageBox/Core/Processing/FilterBand.h"

#include <string>
#include <vector>

struct sBiquadCoefficients;

// What a parametric EQ intermediate is built with.
struct sParametricEqIntermediateSetup
{
    UBYTE mNumberOfBands = 4;
    std::string mUnitName;
    // The right leg of a stereo pair; empty for none.
    std::string mSecondUnitName;
    double mDivisor = 1.0;
    bool mFullRange = false;
    // A bell without constant Q reads its Q code as an index into the bell width table.
    bool mBellWidthTable = true;
    // The shared attributes object whose full-range switch the EQ follows; empty for none.
    std::string mAttributesName;
    double mRate = 96000.0;
    double mPeriod = 1.0 / 96000.0;
    ULONG mScale = 0x10000000;
    // The processor's low-pass flag bypasses the block, so bypassed bands keep their real words.
    bool mBypassByFlag = false;
};

// The link point of a parametric EQ block and the place its bands are designed. Front ends set
// one band value at a time in user units; the intermediate designs the band and sends it to the
// unit (and the right leg of a pair) as one band set. Everything that reaches the unit comes back
// and is spread over the front-end parameters. Front-end edits wait until the unit's bypass has
// arrived, so a restarted intermediate never designs from its empty copy.
class cParametricEqIntermediate : public cNetObject
{
public:
    static constexpr UWORD kBandSetMethod = PARAMETER_BASE + 0;
    static constexpr UWORD kParametricSetMethod = PARAMETER_BASE + 1;
    static constexpr UWORD kUnitBypassMethod = PARAMETER_BASE + 2;
    static constexpr UWORD kUnitBandPassMethod = PARAMETER_BASE + 3;
    static constexpr UWORD kUnitBandPassFrequencyMethod = PARAMETER_BASE + 4;
    static constexpr UWORD kBypassMethod = PARAMETER_BASE + 5;
    static constexpr UWORD kFullRangeMethod = PARAMETER_BASE + 7;
    static constexpr UWORD kBandPassMethod = PARAMETER_BASE + 8;
    static constexpr UWORD kBandPassFrequencyMethod = PARAMETER_BASE + 9;
    static constexpr UWORD kFirstBandMethod = PARAMETER_BASE + 10;
    static constexpr GAIN kGainLimit = 3840;
    static constexpr UWORD kFullRangeLower = 10699;
    static constexpr UWORD kFullRangeUpper = 56622;
    // A range message: lower and upper limit and a zero byte.
    static constexpr UWORD kRangeLength = 5;

    enum eBandParameter : UBYTE {
        BP_GAIN = FBV_GAIN,
        BP_FREQUENCY = FBV_FREQUENCY,
        BP_Q = FBV_Q,
        BP_TYPE = FBV_TYPE,
        BP_CONSTANT_Q = FBV_CONSTANT_Q,
        BP_BYPASS = FBV_BYPASS,
        BP_FREQUENCY_RANGE = 6,
        BP_Q_RANGE = 7,
        BP_COUNT = 8,
    };

    using sBandSettings = sFilterBandSettings;

    cParametricEqIntermediate(const char* name, const sParametricEqIntermediateSetup& setup);
    ~cParametricEqIntermediate() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UWORD BandMethod(eBandParameter parameter, UBYTE band) const
    {
        return UWORD(kFirstBandMethod + parameter * mSetup.mNumberOfBands + band);
    }
    const sBandSettings& GetBand(UBYTE band) const { return mBands[band]; }
    bool IsSynchronised() const { return mSynchronised; }
    bool GetFullRange() const { return mSetup.mFullRange; }

    // The band's coefficients as its settings ask, or flat; false (traced) when the type has none.
    bool CalculateCoeffs(const sBandSettings& band, sBiquadCoefficients& coefficients) const;
    bool CalculateFlatResponseCoeffs(const sBandSettings& band, sBiquadCoefficients& coefficients) const;
    // The normal frequency range of a band of a block of the given size, as frequency codes.
    static UWORD GetFrequencyRangesLower(UBYTE numberOfBands, UBYTE band);
    static UWORD GetFrequencyRangesUpper(UBYTE numberOfBands, UBYTE band);

private:
    void CreateSharedAttributeAssignments();
    void CreateAssignments();
    // False, traced, for a band type that nothing can be designed for.
    bool IsKnownType(UBYTE type) const;
    void NewEQBandSet(const cKVNetMessage& message);
    void NewEQParametricSet(const cKVNetMessage& message);
    void UpdateFrontEnd();
    void InformBypass();
    // The front ends' block bypass.
    void NewBypass(cKVNetMessage& message);
    void NewBandParameter(cKVNetMessage& message);
    // A front end's value of one band: passed on, stored and the band designed again. A short
    // payload, or a type nothing can be designed for, is refused with a trace.
    void NewGain(cKVNetMessage& message, UBYTE band);
    void NewFreq(cKVNetMessage& message, UBYTE band);
    void NewQualityFactor(cKVNetMessage& message, UBYTE band);
    void NewEQType(cKVNetMessage& message, UBYTE band);
    void NewConstantQ(cKVNetMessage& message, UBYTE band);
    void NewBandBypass(cKVNetMessage& message, UBYTE band);
    bool HasBandValue(const cKVNetMessage& message, eFilterBandValue value) const;
    void NewBandValue(cKVNetMessage& message, UBYTE band, eFilterBandValue value);
    void RefreshBand(UBYTE band);
    void RefreshAllBands();
    // The block's fixed band-pass values, as the two parameters given.
    void InformBandPass(UWORD bandPassMethod, UWORD frequencyMethod);
    void EqBandSet(UBYTE band, const ULONG words[5]);
    void SetAllowFullFreqRange(bool on);
    void SetNormalFrequencyRange(UBYTE band);
    void InformBandValue(eBandParameter parameter, UBYTE band);
    void InformRange(UWORD method, UWORD lower, UWORD upper);
    void FillRange(UWORD lower, UWORD upper);
    // The range answers of a band's frequency and Q parameters; the Q range is false for a type
    // that has none.
    void UpdateNewObjectFreqRange(UBYTE band);
    bool UpdateNewObjectQRange(UBYTE band);

    sParametricEqIntermediateSetup mSetup;
    std::vector<sBandSettings> mBands;
    UBYTE mBypass = 0;
    UBYTE mBandPass = 0;
    UWORD mBandPassFrequency = 0;
    bool mSynchronised = false;
};
