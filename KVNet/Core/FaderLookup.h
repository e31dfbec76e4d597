#pragma once

#include "KVNet/Core/KVTypes.h"

// A view of a rising table of UWORD points, indices 0 to the last index. The table is static
// data shared by every copy.
class cNonLinearLookup
{
public:
    cNonLinearLookup(const UWORD* table, UBYTE lastIndex);

    // The smallest index whose point is at or above the value; the last index when none is.
    UBYTE GetIndex(UWORD value) const;

    const UWORD* GetTable() const { return mTable; }
    UBYTE GetLastIndex() const { return mLastIndex; }

private:
    const UWORD* mTable;
    UBYTE mLastIndex;
};

constexpr int FADER_LAW_TABLE_SIZE = 256;
// The fader position of 0 dB and of the top of the law (+10 dB).
constexpr UBYTE FADER_LAW_0DB_POSITION = 196;
constexpr UBYTE FADER_LAW_LAST_POSITION = 255;

// The fader law: the gain (16-bit wire form) of every fader position 0 to 255; position 0 is
// off, 196 is 0 dB, 255 is +10 dB.
const UWORD* GetFaderLawTable();

// Turns gains back into fader positions; the last index limits the law (255 for the whole law,
// FADER_LAW_0DB_POSITION for a law that ends at 0 dB).
class cFaderLookup : public cNonLinearLookup
{
public:
    explicit cFaderLookup(UBYTE lastIndex);
};
