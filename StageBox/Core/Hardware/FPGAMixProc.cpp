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

void cFPGAMixProc::SetFlagMemory(UBYTE mix, UWORD bit, bool on)
{
    if (mix >= kNumberOfMixes) {
        DebugErrTrace(TRACE_HERE, "Mix out of range: %d", int(mix));
        return;
    }
    const ULONG mask = ULONG(1) << (bit % 32);
    mFlagWords[mix] = on ? (mFlagWords[mix] | mask) : (mFlagWords[mix] & ~mask);
    mWrittenFlagWords[mix] = mFlagWords[mix];
}

std::optional<ULONG> cFPGAMixProc::GetLastFlagWord(UBYTE mix) const
{
    if (mix >= kNumberOfMixes)
        return std::nullopt;
    return mWrittenFlagWords[mix];
}

sCompressorParamAddressList cFPGAMixProc::GetCompParameterBase(UBYTE mix)
{
    // Entry 24 is the feedback bit of the flag word, after the two side-chain bits.
    sCompressorParamAddressList list{};
    for (int i = 0; i < sCompressorParamAddressList::kNumberOfAddresses; ++i)
        list.mAddresses[size_t(i)] = UWORD(mix * 256u + 201 + i);
    list.mAddresses[24] = 2;
    return list;
}
