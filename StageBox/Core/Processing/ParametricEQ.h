#pragma once

#include "QRVCommon/ParametricEqType.h"
#include "StageBox/Core/AudioObjects/SingleRecordObject.h"
#include "StageBox/Core/Processing/FilterBand.h"

#include <memory>

class cParametricEQDriver;
struct sBiquadCoefficients;


// A cascade of biquad sections in an audio processor: the EQ of an input, mix or FX return, an
// input's low-pass filter, a gate's side-chain filter or the talkback high-pass. The unit keeps
// each band's finished coefficient words (b0, b1, b2, -a1, -a2) with the settings they came from;
// the intermediate designs them. The unit designs only its defaults.
class cParametricEQ : public cSingleRecordAudioObject
{
public:
    static constexpr UWORD kNumberOfParameters = 5;
    static constexpr UWORD kBandSetMethod = PARAMETER_BASE + 0;
    static constexpr UWORD kParametricSetMethod = PARAMETER_BASE + 1;
    static constexpr UWORD kBypassMethod = PARAMETER_BASE + 2;
    static constexpr UWORD kBandPassMethod = PARAMETER_BASE + 3;
    static constexpr UWORD kBandPassFrequencyMethod = PARAMETER_BASE + 4;
    static constexpr UBYTE kStatusRecordVersion = 2;
    static constexpr UWORD kBandBlockLength = 29;
    static constexpr UWORD kBandSetLength = 31;
    // The band set as read: band number and one band block.
    static constexpr UWORD kBandSetReadLength = 30;
    static constexpr UWORD kDefaultBandPassFrequency = 26007;
    static constexpr ULONG kFPGAScale = 0x10000000;
    static constexpr ULONG kDSPScale = 0x7FFFFF;

    using sBand = sFilterBand;

    cParametricEQ(const char* name, UBYTE numberOfBands, cParametricEQDriver& driver,
                  cNonVolatileStorageManager& storage, double divisor, double period, double rate, ULONG scale,
                  bool loadDefaults, bool lowPassMode);
    ~cParametricEQ() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void Reset();
    void LoadDefaults();
    void InformObjectsOfNewSettings();

    UBYTE GetNumberOfBands() const { return mNumberOfBands; }
    sBand GetBand(UBYTE band) const;
    bool GetBypass() const { return mBypass.Get() != 0; }
    UWORD StatusRecordLength() const { return UWORD(kBandBlockLength * mNumberOfBands + 2); }
    UWORD ParametricSetLength() const { return UWORD(kBandBlockLength * mNumberOfBands + 4); }

    // A designed coefficient as the processor's word: trunc(c x scale), and on the FPGA (whose
    // processor ignores the four lowest bits) 8 more so that the truncation rounds; a DSP's 0.23
    // word takes the scaled value as it is.
    static ULONG CoefficientToWord(double coefficient, ULONG scale);
    static void CoefficientsToWords(const sBiquadCoefficients& coefficients, ULONG scale, ULONG words[5]);
    // The unit's defaults: trunc(c x scale) + 8 for every scale.
    static void DefaultCoefficientsToWords(const sBiquadCoefficients& coefficients, ULONG scale, ULONG words[5]);

protected:
    void SetStatus(const cKVNetMessage& message) override;
    void GetStatus(const cKVNetMessage& request) override;
    void LoadDefaultsOnRequest() override { LoadDefaults(); }

private:
    void SetBand(const cKVNetMessage& message);
    void SetAllBands(const cKVNetMessage& message);
    void WriteBandToDriver(UBYTE band);
    void WriteLowPassFlag();
    void UpdateNewObjectParametricSet();
    void DefaultBand(UBYTE band, sBand& value) const;

    cParametricEQDriver& mDriver;
    UBYTE mNumberOfBands;
    double mDivisor;
    double mPeriod;
    double mRate;
    ULONG mScale;
    bool mLowPassMode;
    cStoredSentinels mSentinels;
    std::unique_ptr<sStoredFilterBand[]> mBands;
    tStoredValue<UBYTE> mBypass;
    tStoredValue<UBYTE> mBandPass;
    tStoredValue<UWORD> mBandPassFrequency;
};
