#include "StageBox/Core/Hardware/FPGAInputProc.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/BiquadFunctions.h"
#include "StageBox/Core/Hardware/FDSPFirmware.h"

namespace {

constexpr UWORD kFPGAInputProcListenUnitBase = 40;
constexpr UWORD kFPGAInputProcListenPointBase = 36;
constexpr ULONG kFPGAInputProcSourceTaps[cFPGAInputProc::kNumberOfSourcePoints] = {80, 496, 768, 784, 816, 1440, 1472, 0};
constexpr UWORD kFPGAInputProcCompressorOffsets[sCompressorParamAddressList::kNumberOfAddresses] = {
    0x41, 0x42, 0x43, 0x44, 0x47, 0x46, 0x4F, 0x49, 0x4A, 0x48, 0x4B, 0x4E, 0x50,
    0x51, 0x52, 0x53, 0x54, 0x56, 0x57, 0x58, 0x59, 0x55, 0x4C, 0x45, 0, 0x4D};
// Entry 24 of a compressor list is the feedback bit of the channel's flag word, not an address.
constexpr UWORD kFPGAInputProcFeedbackFlagBit = 7;
constexpr UWORD kFPGAInputProcPreAmpOffsets[sPreAmpModelAddressList::kNumberOfAddresses] = {
    0x04, 0x08, 0x05, 0x06, 0x07, 0x09, 0x0A, 0x0B, 0x11, 0x0C, 0x0D, 0x0E, 0x10, 0x0F, 0x12, 0x13};

struct sFPGAInputProcConstant
{
    UWORD mIndex;
    ULONG mValue;
};

constexpr sFPGAInputProcConstant kFPGAInputProcFirstConstants[] = {
    {0, 0x10000000}, {1, 0xF0000000}, {2, 0}, {18, 16}, {4, 0x4000000}, {30, 0x40000000}};
constexpr double kFPGAInputProcDoubleConstants[] = {0.01036260108500342,   0.00007038040606588414, 0.0002603827611897813,
                                                    0.00010416124150780526, 0.0010411243202754772,  0.00010416124150780526,
                                                    0.04332169878499658};
constexpr UWORD kFPGAInputProcFirstDoubleConstant = 54;
constexpr sFPGAInputProcConstant kFPGAInputProcLastConstants[] = {
    {31, 80},         {32, 784},        {33, 816},        {34, 0},          {3, 0x8000000},    {16, 0x2000000},
    {19, 2122},       {20, 0xFFE4BDA8}, {21, 70888256},   {22, 0xFD156540}, {23, 14722368},    {26, 0x0FFFEF40},
    {27, 268155232},  {28, 131329280},  {29, 35006560},   {11, 64156073},   {12, 0xFC2D0E57},  {17, 142615442},
    {24, 1280},       {25, 0xFF4FFFFF}, {5, 44536309},    {6, 44536309},    {7, 179362837},    {8, 0xF2A791F5},
    {9, 223899147},   {10, 179362837},  {13, 0xF0020277}, {14, 268303753},  {15, 268172049}};

ULONG FPGAInputProcFilterWord(double coefficient)
{
    return ULONG(static_cast<long long>(coefficient * 268435456.0) + 8);
}

} // namespace

cFPGAInputProc::cFPGAInputProc(cUSBDriverFDSP* driver)
    : cFPGAAudioProc(driver, FPGA_INPUT_PROCESSOR, kNumberOfInputs, "Input channel")
{
    LoadProgram(INPUT_FDSP_CODE);
    for (const sFPGAInputProcConstant& constant : kFPGAInputProcFirstConstants)
        WriteConstantsMemoryAsULONG(constant.mIndex, constant.mValue);
    for (UWORD n = 0; n < sizeof(kFPGAInputProcDoubleConstants) / sizeof(double); ++n)
        WriteConstantsMemoryAsDouble(UWORD(kFPGAInputProcFirstDoubleConstant + n), kFPGAInputProcDoubleConstants[n]);
    // The fixed high-pass (150 Hz) and low-pass (20 kHz) of the processor's own side chain.
    constexpr double kQ = 0.707106781187;
    constexpr double kRate = 96000.0;
    const sBiquadCoefficients high = cBiquadFunctions::HPF(kQ, UWORDToFreq(24099), 1.0, 1.0 / kRate, kRate);
    const sBiquadCoefficients low = cBiquadFunctions::LPF(kQ, UWORDToFreq(56622), 1.0, 1.0 / kRate, kRate);
    UWORD n = 44;
    for (const sBiquadCoefficients* filter : {&high, &low}) {
        for (double coefficient : {filter->mB2, filter->mB1, filter->mB0, filter->mMinusA2, filter->mMinusA1})
            WriteConstantsMemoryAsULONG(n++, FPGAInputProcFilterWord(coefficient));
    }
    WriteMathsLookupTable();
    for (const sFPGAInputProcConstant& constant : kFPGAInputProcLastConstants)
        WriteConstantsMemoryAsULONG(constant.mIndex, constant.mValue);
}

UWORD cFPGAInputProc::GetListenUnitPtr(UBYTE listenChannel) const
{
    return GetListenAddress(kFPGAInputProcListenUnitBase, listenChannel);
}

UWORD cFPGAInputProc::GetListenPointPtr(UBYTE listenChannel) const
{
    return GetListenAddress(kFPGAInputProcListenPointBase, listenChannel);
}

sPreAmpModelAddressList cFPGAInputProc::GetPreAmpModelParameterList(UBYTE channel)
{
    sPreAmpModelAddressList list{};
    for (int i = 0; i < sPreAmpModelAddressList::kNumberOfAddresses; ++i)
        list.mAddresses[size_t(i)] = UWORD(GetChannelBaseAddress(channel) + kFPGAInputProcPreAmpOffsets[i]);
    return list;
}

sCompressorParamAddressList cFPGAInputProc::GetCompParameterList(UBYTE channel)
{
    sCompressorParamAddressList list{};
    for (int i = 0; i < sCompressorParamAddressList::kNumberOfAddresses; ++i)
        list.mAddresses[size_t(i)] = UWORD(GetChannelBaseAddress(channel) + kFPGAInputProcCompressorOffsets[i]);
    list.mAddresses[24] = kFPGAInputProcFeedbackFlagBit;
    return list;
}

sGateParamAddressList cFPGAInputProc::GetGateParameterList(UBYTE channel)
{
    const UWORD base = UWORD(GetChannelBaseAddress(channel) + 0x2D);
    return sGateParamAddressList{base, UWORD(base + 1), UWORD(base + 2), UWORD(base + 3),
                              UWORD(base + 4), UWORD(base + 5), UWORD(base + 6), UWORD(base + 7)};
}

sInputFlagAddressList cFPGAInputProc::GetInputFlagAddressList()
{
    return sInputFlagAddressList{0, 1, 5, 4, 6, 2, 3};
}

void cFPGAInputProc::SetMixSendSourcePoint(UBYTE send, ULONG sourcePoint)
{
    if (sourcePoint >= kNumberOfSourcePoints) {
        DebugErrTrace(TRACE_HERE, "Unknown Mix Send Source - Send %d", int(send));
        WriteConstantsMemoryAsULONG(UWORD(kMixSendSourceConstant + send), 0);
        return;
    }
    WriteConstantsMemoryAsULONG(UWORD(kMixSendSourceConstant + send), kFPGAInputProcSourceTaps[sourcePoint]);
}

void cFPGAInputProc::SetDirectOutSourcePoint(ULONG sourcePoint)
{
    if (sourcePoint >= kNumberOfSourcePoints) {
        DebugErrTrace(TRACE_HERE, "Unknown Direct Output Source");
        WriteConstantsMemoryAsULONG(kDirectOutSourceConstant, 0);
        return;
    }
    WriteConstantsMemoryAsULONG(kDirectOutSourceConstant, kFPGAInputProcSourceTaps[sourcePoint]);
}
