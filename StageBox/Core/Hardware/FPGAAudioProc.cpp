#include "StageBox/Core/Hardware/FPGAAudioProc.h"

#include "KVNet/Core/DebugTrace.h"

#include <cmath>

cFPGAAudioProc::cFPGAAudioProc(cUSBDriverFDSP* driver, eFPGAProcessors processor, UBYTE numberOfFlagWords,
                               const char* flagWordName)
    : mPrivateDriver(driver == nullptr ? std::make_unique<cPrivateFDSPDriver>() : nullptr)
    , mDriver(driver != nullptr ? driver : &mPrivateDriver->Driver())
    , mProcessor(processor)
    , mNumberOfFlagWords(numberOfFlagWords > 128 ? 128 : numberOfFlagWords)
    , mFlagWordName(flagWordName)
{
}

cFPGAAudioProc::~cFPGAAudioProc() = default;

void cFPGAAudioProc::WriteConstantsMemoryAsULONG(UWORD n, ULONG value)
{
    mDriver->SetDSPCommand(mProcessor, UWORD(kConstantsMemory + n), &value, 1);
}

void cFPGAAudioProc::WriteConstantsMemoryAsDouble(UWORD n, double x)
{
    WriteConstantsMemoryAsULONG(n, ULONG(static_cast<long long>(x * 268435456.0)));
}

void cFPGAAudioProc::WriteCoefficientMemory(UWORD address, ULONG word)
{
    const ULONG cleared = word & ~ULONG(0xF);
    mDriver->SetDSPCommand(mProcessor, address, &cleared, 1);
}

void cFPGAAudioProc::WriteOneBiquad(UWORD address, ULONG w0, ULONG w1, ULONG w2, ULONG w3, ULONG w4)
{
    const ULONG words[] = {(w0 & ~ULONG(0xF)) | 1u, w1 & ~ULONG(0xF), w2 & ~ULONG(0xF), w3 & ~ULONG(0xF),
                           w4 & ~ULONG(0xF)};
    mDriver->SetDSPCommand(mProcessor, address, words, 5);
}

void cFPGAAudioProc::WriteFlagMemory(UBYTE n, ULONG value)
{
    mDriver->SetDSPCommand(mProcessor, UWORD(kFlagMemory + n), &value, 1);
}

void cFPGAAudioProc::SetAttenuationCoefficient(UWORD address, ULONG word)
{
    WriteCoefficientMemory(address, word);
}

void cFPGAAudioProc::SetFlagMemory(UBYTE n, ULONG bit, bool on)
{
    if (n >= mNumberOfFlagWords) {
        DebugErrTrace(TRACE_HERE, "%s out of range: %d", mFlagWordName, int(n));
        return;
    }
    if (bit > 31) {
        DebugErrTrace(TRACE_HERE, "Flag bit out of range: %u", unsigned(bit));
        return;
    }
    const ULONG mask = ULONG(1) << bit;
    mFlagShadows[n] = on ? (mFlagShadows[n] | mask) : (mFlagShadows[n] & ~mask);
    WriteFlagMemory(n, mFlagShadows[n]);
}

void cFPGAAudioProc::WriteMathsLookupTable()
{
    for (int i = 0; i < kMathsLookupTableSize; ++i) {
        const double value = i * std::log(2.0) * 0.0625 * 268435456.0;
        WriteConstantsMemoryAsULONG(UWORD(kMathsLookupTableConstant + i), ULONG(static_cast<long long>(value)) & ~ULONG(0xF));
    }
}

void cFPGAAudioProc::LoadProgram(const unsigned long long* program)
{
    mDriver->WriteAudioProcessorMicroCode(mProcessor);
    mDriver->LoadDSPProgramCode(mProcessor, program);
}

void cFPGAAudioProc::ZeroFlagShadows()
{
    for (ULONG& shadow : mFlagShadows)
        shadow = 0;
}

std::optional<ULONG> cFPGAAudioProc::GetLastConstantsWord(UWORD n) const
{
    return Image().GetLastWord(UWORD(kConstantsMemory + n));
}

std::optional<ULONG> cFPGAAudioProc::GetLastCoefficientWord(UWORD address) const
{
    return Image().GetLastWord(address);
}

std::optional<ULONG> cFPGAAudioProc::GetLastFlagWord(UBYTE n) const
{
    if (n >= mNumberOfFlagWords)
        return std::nullopt;
    return Image().GetLastWord(UWORD(kFlagMemory + n));
}

const std::vector<cFPGAAudioProc::sCoefficientWrite>& cFPGAAudioProc::GetCoefficientWrites() const
{
    return Image().GetLog();
}

void cFPGAAudioProc::ClearCoefficientWrites()
{
    mDriver->GetMemoryImage(mProcessor).ClearLog();
}

void cFPGAAudioProc::ReserveCoefficientWrites(size_t count)
{
    mDriver->GetMemoryImage(mProcessor).ReserveLog(count);
}

UWORD cFPGAAudioProc::GetListenAddress(UWORD base, UBYTE listenChannel)
{
    if (listenChannel >= kNumberOfListenChannels) {
        DebugErrTrace(TRACE_HERE, "Listen channel out of range: %d", int(listenChannel));
        return 0xFFFF;
    }
    return UWORD(base + listenChannel);
}
