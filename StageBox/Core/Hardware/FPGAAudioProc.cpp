#include "StageBox/Core/Hardware/FPGAAudioProc.h"

#include "KVNet/Core/DebugTrace.h"

cFPGAAudioProc::~cFPGAAudioProc() = default;

void cFPGAAudioProc::WriteConstantsMemoryAsULONG(UWORD address, ULONG value)
{
    mConstants[address] = value;
    ++mNumberOfConstantsWrites;
}

std::optional<ULONG> cFPGAAudioProc::GetLastConstantsWord(UWORD address) const
{
    const auto found = mConstants.find(address);
    if (found == mConstants.end())
        return std::nullopt;
    return found->second;
}

UWORD cFPGAAudioProc::GetListenAddress(UWORD base, UBYTE listenChannel)
{
    if (listenChannel >= kNumberOfListenChannels) {
        DebugErrTrace(TRACE_HERE, "Listen channel out of range: %d", int(listenChannel));
        return 0xFFFF;
    }
    return UWORD(base + listenChannel);
}

void cFPGAAudioProc::WriteCoefficientMemory(UWORD address, ULONG word)
{
    RecordCoefficientWord(address, word & ~ULONG(0xF));
}

void cFPGAAudioProc::RecordCoefficientWord(UWORD address, ULONG word)
{
    mCoefficients[address] = word;
    mCoefficientWrites.push_back(sCoefficientWrite{address, word});
}

void cFPGAAudioProc::WriteOneBiquad(UWORD address, ULONG w0, ULONG w1, ULONG w2, ULONG w3, ULONG w4)
{
    RecordCoefficientWord(address, (w0 & ~ULONG(0xF)) | 1u);
    WriteCoefficientMemory(UWORD(address + 1), w1);
    WriteCoefficientMemory(UWORD(address + 2), w2);
    WriteCoefficientMemory(UWORD(address + 3), w3);
    WriteCoefficientMemory(UWORD(address + 4), w4);
}

void cFPGAAudioProc::SetAttenuationCoefficient(UWORD address, ULONG word)
{
    WriteCoefficientMemory(address, word);
}

void cFPGAAudioProc::SetFlagMemory(UBYTE channel, UWORD bit, bool on)
{
    DebugErrTrace(TRACE_HERE, "No flag memory: channel %d, bit %d, %d", int(channel), int(bit), int(on));
}

std::optional<ULONG> cFPGAAudioProc::GetLastCoefficientWord(UWORD address) const
{
    const auto found = mCoefficients.find(address);
    if (found == mCoefficients.end())
        return std::nullopt;
    return found->second;
}
