#include "StageBox/Core/Hardware/FPGADynProc.h"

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
