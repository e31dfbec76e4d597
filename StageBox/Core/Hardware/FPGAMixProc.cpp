#include "StageBox/Core/Hardware/FPGAMixProc.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/Hardware/FDSPFirmware.h"

namespace {

constexpr UWORD kFPGAMixProcListenUnitBase = 29;
constexpr UWORD kFPGAMixProcListenPointBase = 25;
constexpr ULONG kFPGAMixProcSourceTaps[cFPGAMixProc::kNumberOfSourcePoints] = {48, 64, 352, 1872, 2256, 0};
// The mix compressor's words sit 0x6E above the input compressor's; entry 24 is the feedback
// bit of the mix's flag word.
constexpr UWORD kFPGAMixProcCompressorOffsets[sCompressorParamAddressList::kNumberOfAddresses] = {
    0xAF, 0xB0, 0xB1, 0xB2, 0xB5, 0xB4, 0xBD, 0xB7, 0xB8, 0xB6, 0xB9, 0xBC, 0xBE,
    0xBF, 0xC0, 0xC1, 0xC2, 0xC4, 0xC5, 0xC6, 0xC7, 0xC3, 0xBA, 0xB3, 0, 0xBB};
constexpr UWORD kFPGAMixProcFeedbackFlagBit = 2;

struct sFPGAMixProcConstant
{
    UWORD mIndex;
    ULONG mValue;
};

constexpr sFPGAMixProcConstant kFPGAMixProcFirstConstants[] = {
    {0, 0x10000000}, {1, 0xF0000000}, {2, 0}, {7, 16}, {4, 0x4000000}, {18, 0x40000000}};
constexpr sFPGAMixProcConstant kFPGAMixProcLastConstants[] = {
    {23, 0x100000},  {24, 256},        {19, 48},       {20, 64},         {21, 2256},     {22, 0},
    {3, 0x8000000},  {5, 0x2000000},   {6, 2122},      {8, 0xFFE4BDA8},  {9, 70888256},  {10, 0xFD156540},
    {11, 14722368},  {14, 0x0FFFEF40}, {15, 268155232}, {16, 131329280}, {17, 35006560}, {12, 1280},
    {13, 0xFF4FFFFF}};

} // namespace

cFPGAMixProc::cFPGAMixProc(cUSBDriverFDSP* driver)
    : cFPGAAudioProc(driver, FPGA_MIX_PROCESSOR, kNumberOfMixes, "Mix")
{
    ZeroFlagShadows();
    LoadProgram(MIX_FDSP_CODE);
    for (const sFPGAMixProcConstant& constant : kFPGAMixProcFirstConstants)
        WriteConstantsMemoryAsULONG(constant.mIndex, constant.mValue);
    WriteMathsLookupTable();
    for (const sFPGAMixProcConstant& constant : kFPGAMixProcLastConstants)
        WriteConstantsMemoryAsULONG(constant.mIndex, constant.mValue);
}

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
    WriteCoefficientMemory(GetMixDirectOutAddress(mix), coefficient);
}

std::optional<ULONG> cFPGAMixProc::GetLastMixDirectOutCoefficient(UBYTE mix) const
{
    if (mix >= kNumberOfMixes)
        return std::nullopt;
    return mMixDirectOutCoefficients[mix];
}

sCompressorParamAddressList cFPGAMixProc::GetCompParameterBase(UBYTE mix)
{
    sCompressorParamAddressList list{};
    for (int i = 0; i < sCompressorParamAddressList::kNumberOfAddresses; ++i)
        list.mAddresses[size_t(i)] = UWORD(GetChannelBaseAddress(mix) + kFPGAMixProcCompressorOffsets[i]);
    list.mAddresses[24] = kFPGAMixProcFeedbackFlagBit;
    return list;
}

void cFPGAMixProc::SetMixSendSourcePoint(UBYTE send, ULONG sourcePoint)
{
    if (sourcePoint >= kNumberOfSourcePoints) {
        DebugErrTrace(TRACE_HERE, "Unknown Mix Send Source - SendPoint %d", int(send));
        WriteConstantsMemoryAsULONG(UWORD(kMixSendSourceConstant + send), 0);
        return;
    }
    WriteConstantsMemoryAsULONG(UWORD(kMixSendSourceConstant + send), kFPGAMixProcSourceTaps[sourcePoint]);
}
