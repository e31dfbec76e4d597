#pragma once

#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/Hardware/USBDriverDSP.h"

#include <memory>
#include <optional>
#include <vector>

class cPrivateDSPChip;

// One DSP core of the rack (monitor or FX): it reads and writes 32-bit words of its X, Y and P
// memories through its chip's command ring. A core built without a chip brings a private one,
// so it works alone the same way.
class cDSPM5637x
{
public:
    using sMemoryWrite = sDSPMemoryWrite;

    static constexpr ULONG kMemorySize = 0x10000;

    cDSPM5637x();
    // Core 0 or 1 of the chip: the ring its accesses go to.
    cDSPM5637x(cUSBDriverDSP* chip, UBYTE core);
    ~cDSPM5637x();

    cDSPM5637x(const cDSPM5637x&) = delete;
    cDSPM5637x& operator=(const cDSPM5637x&) = delete;

    // An address beyond the memory is reported and nothing queued.
    void WriteULONGXMem(ULONG address, ULONG value);
    void WriteULONGYMem(ULONG address, ULONG value);
    void WriteULONGPMem(ULONG address, ULONG value);
    // Queues the read, runs the transport and answers the chip's result for this core. Only
    // the low 16 bits of the address reach the chip.
    ULONG ReadULONGXMem(ULONG address);
    ULONG ReadULONGYMem(ULONG address);
    ULONG ReadULONGPMem(ULONG address);
    // count consecutive words from startAddress on, each checked as a single write.
    void LoadXMemConst(const ULONG* values, ULONG startAddress, UWORD count);
    void LoadYMemConst(const ULONG* values, ULONG startAddress, UWORD count);
    void LoadPMemConst(const ULONG* values, ULONG startAddress, UWORD count);

    UBYTE GetCoreIndex() const { return mCore; }
    cUSBDriverDSP& GetChip() const { return *mChip; }

    // What the core's memory holds, as the editor keeps it: the writes in order since the last
    // clear, and the last word written at an address (none when never written).
    const std::vector<sMemoryWrite>& GetXMemWrites() const { return Image(DSP_MEMORY_X).GetLog(); }
    const std::vector<sMemoryWrite>& GetYMemWrites() const { return Image(DSP_MEMORY_Y).GetLog(); }
    const std::vector<sMemoryWrite>& GetPMemWrites() const { return Image(DSP_MEMORY_P).GetLog(); }
    // Forgets the writes made so far and their last words, keeping the room.
    void ClearWrites();
    std::optional<ULONG> GetLastXMemWord(ULONG address) const { return Image(DSP_MEMORY_X).GetLastWord(address); }
    std::optional<ULONG> GetLastYMemWord(ULONG address) const { return Image(DSP_MEMORY_Y).GetLastWord(address); }
    std::optional<ULONG> GetLastPMemWord(ULONG address) const { return Image(DSP_MEMORY_P).GetLastWord(address); }

private:
    void Write(ULONG command, ULONG address, ULONG value, const char* memoryName);
    ULONG Read(ULONG command, ULONG address);
    const tDSPMemoryImage& Image(eDSPMemory memory) const { return mChip->GetMemoryImage(mCore, memory); }

    std::unique_ptr<cPrivateDSPChip> mPrivateChip;
    cUSBDriverDSP* mChip;
    UBYTE mCore;
};

// A DSP chip driver on a USB manager of its own, for a core built without the rack's chip.
class cPrivateDSPChip
{
public:
    cPrivateDSPChip();
    cUSBDriverDSP& Chip() { return mChip; }

private:
    cUSBManager mManager;
    cUSBDriverDSP mChip;
};
