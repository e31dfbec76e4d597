#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/BiquadFunctions.h"

class cFXManagerDriver;

// The filter designs of an FX unit's bands.
enum eFXBiquadType : ULONG {
    FX_BIQUAD_BELL = 0,
    FX_BIQUAD_LF_SHELF = 1,
    FX_BIQUAD_HF_SHELF = 2,
    FX_BIQUAD_LPF_40 = 3,
    FX_BIQUAD_HPF = 4,
    FX_BIQUAD_LPRC_40 = 5,
    FX_BIQUAD_LPF_Q_40 = 6,
    FX_BIQUAD_LPF_Q_40_WIDE = 7,
    FX_BIQUAD_HPF_Q_WIDE = 8,
    FX_BIQUAD_BELL_FLAT_WIDE = 9,
    FX_BIQUAD_HPRC_WIDE = 10,
    FX_BIQUAD_LPRC_WIDE = 11,
    FX_BIQUAD_LPF_Q_WIDE = 12,
    FX_BIQUAD_ALLPASS_BPF = 13,
    FX_BIQUAD_ALLPASS_LPF = 14,
    FX_BIQUAD_ALLPASS_HPF = 15,
    FX_BIQUAD_HPRC_40 = 16,
    FX_NUMBER_OF_BIQUAD_TYPES = 17,
};

// One band: gain UWORD (0x8000 = 0 dB), frequency UWORD, Q in 1/256, filter type.
struct sPEQValues
{
    UWORD mGain;
    UWORD mFrequency;
    UWORD mQ;
    ULONG mType;
};

// The twelve second-order filter sections of one FX unit. Each change recomputes the band and
// writes its five coefficients through the core's coefficient mailbox, so the DSP takes all
// five at once; the mailbox is shared by the two units of a core, and each band's six writes
// are queued in order with nothing between them.
class cFXPEQBands
{
public:
    static constexpr UBYTE kNumberOfBands = 12;
    static constexpr UBYTE kNumberOfPresetBands = 8;
    static constexpr ULONG kMailboxAddress = 0xB00;

    explicit cFXPEQBands(cFXManagerDriver& driver);

    // Every band back to 0 dB, 1 kHz, Q 2.41, bell, and written.
    void Reset();

    void SetPEQGain(UBYTE band, UWORD value);
    void SetPEQFreq(UBYTE band, UWORD value);
    void SetPEQQ(UBYTE band, UWORD value);
    void SetPEQType(UBYTE band, ULONG type);
    // Bands 0 to 7, each field stored and the band written after each (four writes a band).
    void ConfigureEightPEQs(const sPEQValues* presets);
    void ConfigureOnePEQ(const sPEQValues* presets, UBYTE band);
    void RefreshFXPEQBand(UBYTE band);

    const sPEQValues& GetBand(UBYTE band) const;

    // The coefficients of a band, already divided by the type's scale; false (traced) for a type
    // outside the designs.
    static bool CalculateFXPEQCoeffs(const sPEQValues& band, sBiquadCoefficients& coefficients);
    // The eight band presets of a constant set, null for a set without presets.
    static const sPEQValues* GetPresets(ULONG config);

private:
    bool IsBandValid(UBYTE band, const char* field) const;

    cFXManagerDriver& mDriver;
    sPEQValues mBands[kNumberOfBands];
};
