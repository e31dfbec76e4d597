#include "StageBox/Core/Hardware/FPGAInputProc.h"

#include "KVNet/Core/DebugTrace.h"

namespace {

constexpr UWORD kFPGAInputProcListenUnitBase = 40;
constexpr UWORD kFPGAInputProcListenPointBase = 36;
// The preamp model's sixteen words follow the trim in each channel's block.
constexpr UWORD kFPGAInputProcPreAmpModelOffset = 4;
// Bits 0 to 6 of an input's flag word are the filters' and side chains'.
constexpr UWORD kFeedbackFlagBit = 7;
constexpr ULONG kFPGAInputProcDirectOutSources[] = {80, 496, 768, 784, 816, 1440, 1472, 0};

} // namespace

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
        list.mAddresses[size_t(i)] = UWORD(channel * 128u + kFPGAInputProcPreAmpModelOffset + i);
    return list;
}

sCompressorParamAddressList cFPGAInputProc::GetCompParameterList(UBYTE channel)
{
    // Words 20 to 43 and 115 of the channel; entry 24 is the feedback bit of the flag word.
    sCompressorParamAddressList list{};
    for (int i = 0; i < 24; ++i)
        list.mAddresses[size_t(i)] = UWORD(channel * 128u + 20 + i);
    list.mAddresses[24] = kFeedbackFlagBit;
    list.mAddresses[25] = UWORD(channel * 128u + 115);
    return list;
}

sGateParameterList cFPGAInputProc::GetGateParameterList(UBYTE channel)
{
    const UWORD base = UWORD(channel * 128u + 45);
    return sGateParameterList{base, UWORD(base + 1), UWORD(base + 2), UWORD(base + 3),
                              UWORD(base + 4), UWORD(base + 5), UWORD(base + 6), UWORD(base + 7)};
}

sInputFlagAddressList cFPGAInputProc::GetInputFlagAddressList()
{
    return sInputFlagAddressList{0, 1, 5, 4, 6, 2, 3};
}

void cFPGAInputProc::SetFlagMemory(UBYTE channel, UWORD bit, bool on)
{
    if (channel >= kNumberOfInputs) {
        DebugErrTrace(TRACE_HERE, "Input channel out of range: %d", int(channel));
        return;
    }
    const ULONG mask = ULONG(1) << (bit % 32);
    mFlagWords[channel] = on ? (mFlagWords[channel] | mask) : (mFlagWords[channel] & ~mask);
    mWrittenFlagWords[channel] = mFlagWords[channel];
}

std::optional<ULONG> cFPGAInputProc::GetLastFlagWord(UBYTE channel) const
{
    if (channel >= kNumberOfInputs)
        return std::nullopt;
    return mWrittenFlagWords[channel];
}

void cFPGAInputProc::SetDirectOutSourcePoint(ULONG sourcePoint)
{
    if (sourcePoint >= sizeof(kFPGAInputProcDirectOutSources) / sizeof(kFPGAInputProcDirectOutSources[0])) {
        DebugErrTrace(TRACE_HERE, "Unknown Direct Output Source");
        WriteConstantsMemoryAsULONG(kDirectOutSourceConstant, 0);
        return;
    }
    WriteConstantsMemoryAsULONG(kDirectOutSourceConstant, kFPGAInputProcDirectOutSources[sourcePoint]);
}
