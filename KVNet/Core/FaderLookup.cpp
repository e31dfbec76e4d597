#include "KVNet/Core/FaderLookup.h"

#include "KVNet/Core/DebugTrace.h"

#include <algorithm>
#include <array>

namespace {

struct sFaderLawBreakpoint
{
    int mPosition;
    UWORD mGain;
};

// Straight lines join these from position 8 to position 231.
constexpr sFaderLawBreakpoint kFaderLawLinearBreakpoints[] = {
    {8, 15104},   {16, 19968},  {31, 22528},  {124, 30208},
    {157, 31488}, {196, 32768}, {231, 34048},
};

constexpr UWORD kFaderLawBottom[] = {0, 7424, 8856, 9898, 10939, 11980, 13021, 14062}; // positions 0 to 7
constexpr UWORD kFaderLawTop[] = {34167, 34218, 34268, 34319, 34369, 34420, 34470, 34520, 34571, 34621, 34672, 34722,
                                  34773, 34823, 34874, 34924, 34974, 35025, 35075, 35126, 35176, 35227, 35277, 35328};
constexpr int kFaderLawTopFirstPosition = 232;

constexpr std::array<UWORD, FADER_LAW_TABLE_SIZE> FaderLawBuildTable()
{
    std::array<UWORD, FADER_LAW_TABLE_SIZE> table{};
    int position = 0;
    for (UWORD gain : kFaderLawBottom)
        table[position++] = gain;
    constexpr int breakpointCount = sizeof(kFaderLawLinearBreakpoints) / sizeof(kFaderLawLinearBreakpoints[0]);
    for (int i = 0; i + 1 < breakpointCount; ++i) {
        const sFaderLawBreakpoint a = kFaderLawLinearBreakpoints[i];
        const sFaderLawBreakpoint b = kFaderLawLinearBreakpoints[i + 1];
        for (int p = a.mPosition; p < b.mPosition; ++p)
            table[p] = UWORD(a.mGain + (SLONG(b.mGain) - a.mGain) * (p - a.mPosition) / (b.mPosition - a.mPosition));
    }
    table[kFaderLawLinearBreakpoints[breakpointCount - 1].mPosition] = kFaderLawLinearBreakpoints[breakpointCount - 1].mGain;
    position = kFaderLawTopFirstPosition;
    for (UWORD gain : kFaderLawTop)
        table[position++] = gain;
    return table;
}

constexpr std::array<UWORD, FADER_LAW_TABLE_SIZE> kFaderLawTable = FaderLawBuildTable();

static_assert(kFaderLawTopFirstPosition + sizeof(kFaderLawTop) / sizeof(kFaderLawTop[0]) == FADER_LAW_TABLE_SIZE,
              "the top stretch ends the law");
static_assert(kFaderLawTable[FADER_LAW_0DB_POSITION] == 32768, "0 dB position");

} // namespace

cNonLinearLookup::cNonLinearLookup(const UWORD* table, UBYTE lastIndex)
    : mTable(table)
    , mLastIndex(lastIndex)
{
    if (table == nullptr)
        DebugErrTrace(TRACE_HERE, "Non-linear lookup made without a table (last index %d)", int(lastIndex));
}

UBYTE cNonLinearLookup::GetIndex(UWORD value) const
{
    if (mTable == nullptr) {
        DebugErrTrace(TRACE_HERE, "Non-linear lookup has no table");
        return 0;
    }
    if (value >= mTable[mLastIndex])
        return mLastIndex;
    return UBYTE(std::lower_bound(mTable, mTable + mLastIndex, value) - mTable);
}

const UWORD* GetFaderLawTable()
{
    return kFaderLawTable.data();
}

cFaderLookup::cFaderLookup(UBYTE lastIndex)
    : cNonLinearLookup(kFaderLawTable.data(), lastIndex)
{
}
