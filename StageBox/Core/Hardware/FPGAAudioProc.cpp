#include "StageBox/Core/Hardware/FPGAAudioProc.h"

#include "KVNet/Core/DebugTrace.h"

cFPGAAudioProc::~cFPGAAudioProc() = default;

void cFPGAAudioProc::WriteConstantsMemoryAsULONG(UWORD address, ULONG value)
{
    mConstants[address] = value;
    ++mNumberOfConstantsWrites;
}

std::optional<ULONG> cFPGAAudioProc::GetLastConstantsWord(UWORD address) const
{
    const auto found = mConstants.find(address);
    if (found == mConstants.end())
        return std::nullopt;
    return found->second;
}

UWORD cFPGAAudioProc::GetListenAddress(UWORD base, UBYTE listenChannel)
{
    if (listenChannel >= kNumberOfListenChannels) {
        DebugErrTrace(TRACE_HERE, "Listen channel out of range: %d", int(listenChannel));
        return 0xFFFF;
    }
    return UWORD(base + listenChannel);
}
