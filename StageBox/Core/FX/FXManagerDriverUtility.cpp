#include "StageBox/Core/FX/FXManagerDriver.h"


// The programs without effect parameters: the empty slot, the bypass, the test rack and the
// four memory tests. Each only writes its constants at program load; a run of writes stops at
// the first one that finds no DSP core.

namespace
{
constexpr ULONG kUtilityUnity = 0x7FFFFF;
// Each memory test covers a quarter of the external delay memory.
constexpr ULONG kMemoryTestSpan = 0x3FFFF;
}  // namespace

bool cFXManagerDriver::WriteUtilityK(ULONG n, ULONG value)
{
    return Unit().WriteX(Unit().GetAddresses().mConfigBlock + n, value);
}

bool cFXManagerDriver::WriteUtilityP(ULONG n, ULONG value)
{
    return Unit().WriteY(Unit().GetAddresses().mParameterBase + n, value);
}

bool cFXManagerDriver::WriteUtilityKZeros(ULONG from, ULONG to)
{
    for (ULONG n = from; n <= to; ++n)
        if (!WriteUtilityK(n, 0))
            return false;
    return true;
}

bool cFXManagerDriver::WriteUtilityProgramRunWord()
{
    return Unit().WriteX(Unit().GetAddresses().mProgramRunWord, 0);
}

void cFXManagerDriver::NullConstIni()
{
    WriteUtilityProgramRunWord();
}

void cFXManagerDriver::BypassConstIni()
{
    WriteUtilityProgramRunWord();
}

void cFXManagerDriver::SDRAMTestConstIni()
{
    (void)(WriteUtilityProgramRunWord() && WriteUtilityK(0, Unit().GetFXNum() & 1) && WriteUtilityK(1, 0) &&
           WriteUtilityK(2, 0x40000) && WriteUtilityK(3, kUtilityUnity) && WriteUtilityKZeros(4, 8) &&
           WriteUtilityP(0, 1) && WriteUtilityP(1, 0));
}

// As the first memory test, leaving the last configuration word alone.
void cFXManagerDriver::SDRAMTestV2ConstIni()
{
    (void)(WriteUtilityProgramRunWord() && WriteUtilityK(0, Unit().GetFXNum() & 1) && WriteUtilityK(1, 0) &&
           WriteUtilityK(2, 0x40000) && WriteUtilityK(3, kUtilityUnity) && WriteUtilityKZeros(4, 7) &&
           WriteUtilityP(0, 1) && WriteUtilityP(1, 0));
}

void cFXManagerDriver::SDRAMTestV3ConstIni()
{
    (void)(WriteUtilityProgramRunWord() && WriteUtilityK(0, Unit().GetFXNum() & 1) && WriteUtilityK(1, 0) &&
           WriteUtilityK(2, 0x40000) && WriteUtilityK(3, kUtilityUnity) && WriteUtilityKZeros(4, 13) &&
           WriteUtilityP(0, 1) && WriteUtilityP(1, 0) && WriteUtilityP(2, 0));
}

// Tests the unit's own quarter of the delay memory, the same quarter its delays use, units 8 to
// 15 included: taking the first quarter for those would overwrite the delays of a neighbour on
// the same memory that keeps running.
void cFXManagerDriver::SDRAMTestV4ConstIni()
{
    const ULONG start = Unit().GetAddresses().mExternalRegionStart;
    (void)(WriteUtilityProgramRunWord() && WriteUtilityK(0, Unit().GetFXNum() & 1) && WriteUtilityK(1, 0) &&
           WriteUtilityK(2, start) && WriteUtilityK(3, kUtilityUnity) && WriteUtilityKZeros(4, 11) &&
           WriteUtilityK(12, start) && WriteUtilityK(13, start + kMemoryTestSpan) && WriteUtilityK(14, 0) &&
           WriteUtilityP(0, 1) && WriteUtilityP(1, 0) && WriteUtilityP(2, 0) && WriteUtilityP(3, 0));
}
