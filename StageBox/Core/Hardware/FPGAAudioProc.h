#pragma once

#include "KVNet/Core/KVTypes.h"

#include <map>
#include <optional>

// What the rack's three FPGA audio processors (input, mix, dynamics) share: their constants
// memory. No device is open in the editor; the processor keeps the last word written at each
// address.
class cFPGAAudioProc
{
public:
    static constexpr UBYTE kNumberOfListenChannels = 4;

    virtual ~cFPGAAudioProc();

    void WriteConstantsMemoryAsULONG(UWORD address, ULONG value);

    std::optional<ULONG> GetLastConstantsWord(UWORD address) const;
    ULONG GetNumberOfConstantsWrites() const { return mNumberOfConstantsWrites; }

protected:
    cFPGAAudioProc() = default;

    // The constants address of a listen channel's word at base + channel; 0xFFFF, with a trace,
    // for a channel beyond the last.
    static UWORD GetListenAddress(UWORD base, UBYTE listenChannel);

private:
    std::map<UWORD, ULONG> mConstants;
    ULONG mNumberOfConstantsWrites = 0;
};
