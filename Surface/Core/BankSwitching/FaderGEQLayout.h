#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/Surface/Discovery/UnitType.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"

// How a surface model spreads the 28 bands of a graphic EQ over its fader banks: the pages, each
// bank's first and last band on each page, and the position that keeps showing the selected
// channel. The GEQ spans ±12 dB over the fader's 256 positions.
class cFaderGEQLayout
{
public:
    static constexpr UBYTE kNumberOfBands = 28;
    static constexpr UBYTE kNoBand = 255;
    static constexpr UBYTE kMaximumPages = 4;
    static constexpr UWORD kFlatGain = 32768;

    cFaderGEQLayout(eUnitType surface, eBank bank);

    UBYTE GetPages() const { return mGEQPages; }
    eBank GetMasterBank() const { return mGEQMasterBank; }
    UBYTE GetMasterStrip() const { return mGEQMasterStrip; }
    // The band the strip shows on the page (1-based), kNoBand for none.
    UBYTE GetBand(UBYTE page, UBYTE strip) const;
    // The first band of the page, false when this bank shows none on it.
    bool GetFirstBand(UBYTE page, UBYTE& first, UBYTE& last) const;
    // Whether the band lies on some page of this bank.
    bool HasBand(UBYTE band) const;

    static UWORD GainOfPosition(UWORD position);
    static UBYTE PositionOfGain(UWORD gain);
    // Within 31 steps of 0 dB: the band's Sel LED is lit.
    static bool IsFlat(UWORD gain) { return gain >= 32737 && gain <= 32799; }
    // Five characters: " 31  " to " 16k ".
    static const char* GetLabel(UBYTE band);

private:
    struct sRange
    {
        UBYTE mFirst;
        UBYTE mLast;
    };
    UBYTE mGEQPages = 1;
    eBank mGEQMasterBank = BANK_RIGHT;
    UBYTE mGEQMasterStrip = 7;
    sRange mGEQBandTable[kMaximumPages] = {};
};
