#include "StageBox/Core/Hardware/FPGAMixProc.h"

#include "KVNet/Core/DebugTrace.h"

namespace {

constexpr UWORD kFPGAMixProcListenUnitBase = 29;
constexpr UWORD kFPGAMixProcListenPointBase = 25;

} // namespace

UWORD cFPGAMixProc::GetListenUnitPtr(UBYTE listenChannel) const
{
    return GetListenAddress(kFPGAMixProcListenUnitBase, listenChannel);
}

UWORD cFPGAMixProc::GetListenPointPtr(UBYTE listenChannel) const
{
    return GetListenAddress(kFPGAMixProcListenPointBase, listenChannel);
}

void cFPGAMixProc::SetMixDirectOutCoefficient(UBYTE mix, ULONG coefficient)
{
    if (mix >= kNumberOfMixes) {
        DebugErrTrace(TRACE_HERE, "Mix out of range: %d", int(mix));
        return;
    }
    mMixDirectOutCoefficients[mix] = coefficient;
}

std::optional<ULONG> cFPGAMixProc::GetLastMixDirectOutCoefficient(UBYTE mix) const
{
    if (mix >= kNumberOfMixes)
        return std::nullopt;
    return mMixDirectOutCoefficients[mix];
}
