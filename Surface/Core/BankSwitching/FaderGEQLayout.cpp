#include "Surface/Core/BankSwitching/FaderGEQLayout.h"

namespace {

struct sPage
{
    UBYTE mFirst;
    UBYTE mLast;
};

// Each model's table: pages 1 to 4 of the left, middle and right bank; (0, 0) shows no band.
using tTable = sPage[3][4];

constexpr tTable kTableA = {{{0, 11}, {12, 23}}, {}, {{12, 15}, {24, 27}}};
constexpr tTable kTableB = {{{0, 11}, {4, 15}}, {{12, 19}, {16, 23}}, {{20, 23}, {24, 27}}};
constexpr tTable kTableC = {{{0, 11}}, {{12, 23}}, {{24, 27}}};
constexpr tTable kTableD = {{{0, 11}, {8, 19}}, {}, {{12, 19}, {20, 27}}};
constexpr tTable kTableE = {{{0, 9}, {6, 15}, {12, 21}, {18, 27}}, {}, {}};

constexpr const char* kLabels[cFaderGEQLayout::kNumberOfBands] = {
    " 31  ", " 40  ", " 50  ", " 63  ", " 80  ", " 100 ", " 125 ", " 160 ", " 200 ", " 250 ",
    " 315 ", " 400 ", " 500 ", " 630 ", " 800 ", " 1k  ", "1.25k", "1.6k ", " 2k  ", "2.5k ",
    "3.15k", " 4k  ", " 5k  ", "6.3k ", " 8k  ", " 10k ", "12.5k", " 16k ",
};

} // namespace

cFaderGEQLayout::cFaderGEQLayout(eUnitType surface, eBank bank)
{
    const tTable* table = &kTableE;
    switch (surface) {
    case UNIT_TYPE_VARO_A:
    case UNIT_TYPE_NIMO_B:
        mGEQPages = 2;
        table = &kTableA;
        break;
    case UNIT_TYPE_VARO_B:
        mGEQPages = 2;
        table = &kTableB;
        break;
    case UNIT_TYPE_VARO_C:
        mGEQPages = 1;
        table = &kTableC;
        break;
    case UNIT_TYPE_NIMO_C:
        mGEQPages = 2;
        mGEQMasterStrip = 11;
        table = &kTableD;
        break;
    default:
        mGEQPages = 4;
        mGEQMasterBank = BANK_LEFT;
        mGEQMasterStrip = 11;
        break;
    }
    if (bank > BANK_RIGHT)
        return;
    for (UBYTE page = 0; page < kMaximumPages; ++page)
        mGEQBandTable[page] = {(*table)[bank][page].mFirst, (*table)[bank][page].mLast};
}

bool cFaderGEQLayout::GetFirstBand(UBYTE page, UBYTE& first, UBYTE& last) const
{
    if (page == 0 || page > mGEQPages)
        return false;
    const sRange& range = mGEQBandTable[page - 1];
    if (range.mFirst == 0 && range.mLast == 0)
        return false;
    first = range.mFirst;
    last = range.mLast;
    return true;
}

UBYTE cFaderGEQLayout::GetBand(UBYTE page, UBYTE strip) const
{
    UBYTE first = 0;
    UBYTE last = 0;
    if (!GetFirstBand(page, first, last))
        return kNoBand;
    const int band = first + strip;
    return band <= last && band < kNumberOfBands ? UBYTE(band) : kNoBand;
}

bool cFaderGEQLayout::HasBand(UBYTE band) const
{
    for (UBYTE page = 1; page <= mGEQPages; ++page) {
        UBYTE first = 0;
        UBYTE last = 0;
        if (GetFirstBand(page, first, last) && band >= first && band <= last)
            return true;
    }
    return false;
}

UWORD cFaderGEQLayout::GainOfPosition(UWORD position)
{
    return UWORD(float(position) * 24.094118f + 29696.0f);
}

// Clamped rather than cut to eight bits: a band above +12 dB would otherwise wrap to a low fader
// position.
UBYTE cFaderGEQLayout::PositionOfGain(UWORD gain)
{
    const float position = (float(gain) - 29696.0f) / 24.094118f;
    if (position <= 0.0f)
        return 0;
    return position >= 255.0f ? UBYTE(255) : UBYTE(position);
}

const char* cFaderGEQLayout::GetLabel(UBYTE band)
{
    return band < kNumberOfBands ? kLabels[band] : "";
}
