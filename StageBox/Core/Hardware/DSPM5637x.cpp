#include "StageBox/Core/Hardware/DSPM5637x.h"

#include "KVNet/Core/DebugTrace.h"

cDSPM5637x::cDSPM5637x()
    : mPrivateChip(std::make_unique<cPrivateDSPChip>())
    , mChip(&mPrivateChip->Chip())
    , mCore(0)
{
}

cDSPM5637x::cDSPM5637x(cUSBDriverDSP* chip, UBYTE core)
    : mPrivateChip(chip == nullptr ? std::make_unique<cPrivateDSPChip>() : nullptr)
    , mChip(chip != nullptr ? chip : &mPrivateChip->Chip())
    , mCore(UBYTE(core & 1))
{
    if (core > 1)
        DebugErrTrace(TRACE_HERE, "DSP core out of range: %d", int(core));
}

cDSPM5637x::~cDSPM5637x() = default;

void cDSPM5637x::Write(ULONG command, ULONG address, ULONG value, const char* memoryName)
{
    if (address >= kMemorySize) {
        DebugErrTrace(TRACE_HERE, "%s - Address out-of-range, %X", memoryName, unsigned(address));
        return;
    }
    mChip->SetDSPCommand(command | address, value, mCore);
}

ULONG cDSPM5637x::Read(ULONG command, ULONG address)
{
    mChip->SetDSPCommand(command | (address & 0xFFFF), 0, mCore);
    mChip->USBStart();
    return mChip->GetDSPData(mCore);
}

void cDSPM5637x::WriteULONGXMem(ULONG address, ULONG value)
{
    Write(cUSBDriverDSP::kWriteX, address, value, "XMem");
}

void cDSPM5637x::WriteULONGYMem(ULONG address, ULONG value)
{
    Write(cUSBDriverDSP::kWriteY, address, value, "YMem");
}

void cDSPM5637x::WriteULONGPMem(ULONG address, ULONG value)
{
    Write(cUSBDriverDSP::kWriteP, address, value, "PMem");
}

ULONG cDSPM5637x::ReadULONGXMem(ULONG address)
{
    return Read(cUSBDriverDSP::kReadX, address);
}

ULONG cDSPM5637x::ReadULONGYMem(ULONG address)
{
    return Read(cUSBDriverDSP::kReadY, address);
}

ULONG cDSPM5637x::ReadULONGPMem(ULONG address)
{
    return Read(cUSBDriverDSP::kReadP, address);
}

void cDSPM5637x::LoadXMemConst(const ULONG* values, ULONG startAddress, UWORD count)
{
    for (UWORD n = 0; values != nullptr && n < count; ++n)
        WriteULONGXMem(startAddress + n, values[n]);
}

void cDSPM5637x::LoadYMemConst(const ULONG* values, ULONG startAddress, UWORD count)
{
    for (UWORD n = 0; values != nullptr && n < count; ++n)
        WriteULONGYMem(startAddress + n, values[n]);
}

void cDSPM5637x::LoadPMemConst(const ULONG* values, ULONG startAddress, UWORD count)
{
    for (UWORD n = 0; values != nullptr && n < count; ++n)
        WriteULONGPMem(startAddress + n, values[n]);
}

void cDSPM5637x::ClearWrites()
{
    for (UBYTE memory = 0; memory < NUMBER_OF_DSP_MEMORIES; ++memory)
        mChip->GetMemoryImage(mCore, eDSPMemory(memory)).Forget();
}

cPrivateDSPChip::cPrivateDSPChip()
    : mManager("DSP")
    , mChip(mManager, 97)
{
}
