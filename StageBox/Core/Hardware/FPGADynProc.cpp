#include "StageBox/Core/Hardware/FPGADynProc.h"

#include "KVNet/Core/DebugTrace.h"

namespace {

constexpr UWORD kFPGADynProcListenUnitBase = 28;
constexpr UWORD kFPGADynProcListenPointBase = 24;

} // namespace

UWORD cFPGADynProc::GetListenUnitPtr(UBYTE listenChannel) const
{
    return GetListenAddress(kFPGADynProcListenUnitBase, listenChannel);
}

UWORD cFPGADynProc::GetListenPointPtr(UBYTE listenChannel) const
{
    return GetListenAddress(kFPGADynProcListenPointBase, listenChannel);
}

sPelmoParamAddressList cFPGADynProc::GetPelmoParameterList(UBYTE unit)
{
    if (unit >= kNumberOfUnits) {
        DebugErrTrace(TRACE_HERE, "Dynamics unit out of range: %d", int(unit));
        unit = 0;
    }
    static const UWORD kTailOffsets[] = {164, 185, 188, 187, 186};
    const UWORD base = UWORD(unit * kUnitBlockSize);
    sPelmoParamAddressList list{};
    UBYTE entry = 0;
    for (UWORD section = 0; section < 12; ++section)
        list.mAddresses[entry++] = UWORD(base + 104 + 5 * section);
    for (UWORD section = 0; section < 4; ++section)
        list.mAddresses[entry++] = UWORD(base + 165 + 5 * section);
    for (UWORD section = 0; section < 10; ++section)
        list.mAddresses[entry++] = UWORD(base + 197 + 5 * section);
    for (UWORD word = 0; word <= 103; ++word)
        list.mAddresses[entry++] = UWORD(base + word);
    for (UWORD word = 189; word <= 196; ++word)
        list.mAddresses[entry++] = UWORD(base + word);
    for (UWORD offset : kTailOffsets)
        list.mAddresses[entry++] = UWORD(base + offset);
    return list;
}
