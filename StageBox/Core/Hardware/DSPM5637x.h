#pragma once

#include "KVNet/Core/KVTypes.h"

#include <optional>
#include <vector>

// One DSP core of the rack (monitor or FX). No device is open in the editor: the core keeps
// the words written to its X and Y data memory, in order.
class cDSPM5637x
{
public:
    struct sMemoryWrite
    {
        ULONG mAddress;
        ULONG mValue;

        bool operator==(const sMemoryWrite& other) const { return mAddress == other.mAddress && mValue == other.mValue; }
    };

    static constexpr ULONG kMemorySize = 0x10000;

    // An address beyond the memory is reported and nothing written.
    void WriteULONGXMem(ULONG address, ULONG value);
    void WriteULONGYMem(ULONG address, ULONG value);

    const std::vector<sMemoryWrite>& GetXMemWrites() const { return mXMemWrites; }
    const std::vector<sMemoryWrite>& GetYMemWrites() const { return mYMemWrites; }
    // Forgets the writes made so far, keeping the room.
    void ClearWrites()
    {
        mXMemWrites.clear();
        mYMemWrites.clear();
    }
    // The last word written at the address, none when it was never written.
    std::optional<ULONG> GetLastXMemWord(ULONG address) const;
    std::optional<ULONG> GetLastYMemWord(ULONG address) const;

private:
    std::vector<sMemoryWrite> mXMemWrites;
    std::vector<sMemoryWrite> mYMemWrites;
};
