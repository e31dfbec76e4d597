#include "StageBox/Core/Hardware/DSPM5637x.h"

#include "KVNet/Core/DebugTrace.h"

namespace {

std::optional<ULONG> DSPM5637xLastWordAt(const std::vector<cDSPM5637x::sMemoryWrite>& writes, ULONG address)
{
    for (auto write = writes.rbegin(); write != writes.rend(); ++write) {
        if (write->mAddress == address)
            return write->mValue;
    }
    return std::nullopt;
}

} // namespace

void cDSPM5637x::WriteULONGXMem(ULONG address, ULONG value)
{
    if (address >= kMemorySize) {
        DebugErrTrace(TRACE_HERE, "XMem - Address out-of-range, %X", unsigned(address));
        return;
    }
    mXMemWrites.push_back(sMemoryWrite{address, value});
}

void cDSPM5637x::WriteULONGYMem(ULONG address, ULONG value)
{
    if (address >= kMemorySize) {
        DebugErrTrace(TRACE_HERE, "YMem - Address out-of-range, %X", unsigned(address));
        return;
    }
    mYMemWrites.push_back(sMemoryWrite{address, value});
}

std::optional<ULONG> cDSPM5637x::GetLastXMemWord(ULONG address) const
{
    return DSPM5637xLastWordAt(mXMemWrites, address);
}

std::optional<ULONG> cDSPM5637x::GetLastYMemWord(ULONG address) const
{
    return DSPM5637xLastWordAt(mYMemWrites, address);
}
