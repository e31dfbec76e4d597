#include "StageBox/Core/Hardware/FPGAInputProc.h"

namespace {

constexpr UWORD kFPGAInputProcListenUnitBase = 40;
constexpr UWORD kFPGAInputProcListenPointBase = 36;

} // namespace

UWORD cFPGAInputProc::GetListenUnitPtr(UBYTE listenChannel) const
{
    return GetListenAddress(kFPGAInputProcListenUnitBase, listenChannel);
}

UWORD cFPGAInputProc::GetListenPointPtr(UBYTE listenChannel) const
{
    return GetListenAddress(kFPGAInputProcListenPointBase, listenChannel);
}
