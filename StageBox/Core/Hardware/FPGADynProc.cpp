#include "StageBox/Core/Hardware/FPGADynProc.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/Hardware/FDSPFirmware.h"

namespace {

constexpr UWORD kFPGADynProcListenUnitBase = 28;
constexpr UWORD kFPGADynProcListenPointBase = 24;

struct sFPGADynProcConstant
{
    UWORD mIndex;
    ULONG mValue;
};

constexpr sFPGADynProcConstant kFPGADynProcConstants[] = {
    {0, 0x10000000},  {3, 0x8000000},   {4, 0x2000000},   {1, 0xF0000000},   {2, 0},          {11, 16},
    {5, 0x4000000},   {6, 0x40000000},  {9, 267040989},   {17, 5119},        {22, 9320672},   {23, 259114784},
    {10, 2122},       {12, 0xFFE4BDA7}, {13, 70888256},   {14, 0xFD156540},  {15, 14722368},  {18, 0x0FFFEF40},
    {19, 268155232},  {20, 131329280},  {21, 35006560},   {16, 0xFB651392},  {7, 16},         {8, 48}};

} // namespace

cFPGADynProc::cFPGADynProc(cUSBDriverFDSP* driver)
    : cFPGAAudioProc(driver, FPGA_DYNAMICS_PROCESSOR, kNumberOfUnits, "Dynamics unit")
{
    ZeroFlagShadows();
    LoadProgram(DYN_FDSP_CODE);
    for (const sFPGADynProcConstant& constant : kFPGADynProcConstants)
        WriteConstantsMemoryAsULONG(constant.mIndex, constant.mValue);
    WriteMathsLookupTable();
}

void cFPGADynProc::SetAttenuationCoefficient(UWORD, ULONG)
{
}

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
