#pragma once

#include "KVNet/Core/KVTypes.h"

#include <algorithm>
#include <cstddef>
#include <utility>

// Takes the fields of a fuzz input in order; past its end every byte reads 0 and every run of
// bytes is cut short, so a case never reads outside the input.
class cFuzzByteReader
{
public:
    cFuzzByteReader(const UBYTE* data, size_t size)
        : mData(data)
        , mSize(size)
    {
    }

    bool AtEnd() const { return mOffset >= mSize; }
    UBYTE Byte() { return mOffset < mSize ? mData[mOffset++] : 0; }
    // High byte first.
    UWORD Word()
    {
        const UBYTE high = Byte();
        return UWORD(high << 8 | Byte());
    }
    // Up to length bytes, fewer where the input ends.
    std::pair<const UBYTE*, size_t> Bytes(size_t length)
    {
        const size_t start = std::min(mOffset, mSize);
        const size_t available = std::min(length, mSize - start);
        mOffset = start + available;
        return {mData + start, available};
    }

private:
    const UBYTE* mData;
    size_t mSize;
    size_t mOffset = 0;
};
