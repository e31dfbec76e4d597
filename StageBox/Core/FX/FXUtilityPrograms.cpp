#include "StageBox/Core/FX/FXUtilityPrograms.h"

#include "StageBox/Core/FX/FXFamilyHandler.h"

namespace {

constexpr ULONG kUnity = 0x7FFFFF;
// Each memory test covers a quarter of the external delay memory.
constexpr ULONG kMemoryTestSpan = 0x3FFFF;

class cFXConstantsOnlyProgram : public cFXFamilyHandler
{
public:
    using cFXFamilyHandler::cFXFamilyHandler;

    // These programs carry no effect parameters; the test rack's test values are dropped.
    void ProcessParameter(sIFXCCParameter parameter) override
    {
        mUnit.ClearParameterChanged(parameter.mParamType, parameter.mSubType);
    }

protected:
    bool WriteProgramRunWord() { return mUnit.WriteX(mUnit.GetAddresses().mProgramRunWord, 0); }
    bool WriteK(ULONG n, ULONG value) { return mUnit.WriteX(mUnit.GetAddresses().mConfigBlock + n, value); }
    bool WriteP(ULONG n, ULONG value) { return mUnit.WriteY(mUnit.GetAddresses().mParameterBase + n, value); }
    bool WriteKZeros(ULONG from, ULONG to)
    {
        for (ULONG n = from; n <= to; ++n)
            if (!WriteK(n, 0))
                return false;
        return true;
    }
};

class cFXNullProgram : public cFXConstantsOnlyProgram
{
public:
    using cFXConstantsOnlyProgram::cFXConstantsOnlyProgram;
    void ConstIni() override { WriteProgramRunWord(); }
};

// The first two memory tests; the second leaves the last configuration word alone.
class cFXSDRAMTestProgram : public cFXConstantsOnlyProgram
{
public:
    cFXSDRAMTestProgram(cFXUnitAccess& unit, ULONG lastZeroWord)
        : cFXConstantsOnlyProgram(unit), mLastZeroWord(lastZeroWord)
    {
    }

    void ConstIni() override
    {
        const UBYTE unit = mUnit.GetFXNum();
        (void)(WriteProgramRunWord() && WriteK(0, unit & 1) && WriteK(1, 0) && WriteK(2, 0x40000) &&
               WriteK(3, kUnity) && WriteKZeros(4, mLastZeroWord) && WriteP(0, 1) && WriteP(1, 0));
    }

private:
    ULONG mLastZeroWord;
};

class cFXSDRAMTestV3Program : public cFXConstantsOnlyProgram
{
public:
    using cFXConstantsOnlyProgram::cFXConstantsOnlyProgram;

    void ConstIni() override
    {
        const UBYTE unit = mUnit.GetFXNum();
        (void)(WriteProgramRunWord() && WriteK(0, unit & 1) && WriteK(1, 0) && WriteK(2, 0x40000) &&
               WriteK(3, kUnity) && WriteKZeros(4, 13) && WriteP(0, 1) && WriteP(1, 0) && WriteP(2, 0));
    }
};

// Tests the unit's own quarter of the delay memory, the same quarter its delays use, so a test
// never overwrites the delays of a neighbour that keeps running.
class cFXSDRAMTestV4Program : public cFXConstantsOnlyProgram
{
public:
    using cFXConstantsOnlyProgram::cFXConstantsOnlyProgram;

    void ConstIni() override
    {
        const UBYTE unit = mUnit.GetFXNum();
        const ULONG start = mUnit.GetAddresses().mExternalRegionStart;
        (void)(WriteProgramRunWord() && WriteK(0, unit & 1) && WriteK(1, 0) && WriteK(2, start) &&
               WriteK(3, kUnity) && WriteKZeros(4, 11) && WriteK(12, start) && WriteK(13, start + kMemoryTestSpan) &&
               WriteK(14, 0) && WriteP(0, 1) && WriteP(1, 0) && WriteP(2, 0) && WriteP(3, 0));
    }
};

std::unique_ptr<cFXFamilyHandler> CreateNull(cFXUnitAccess& unit)
{
    return std::make_unique<cFXNullProgram>(unit);
}

std::unique_ptr<cFXFamilyHandler> CreateSDRAMTest(cFXUnitAccess& unit)
{
    return std::make_unique<cFXSDRAMTestProgram>(unit, 8);
}

std::unique_ptr<cFXFamilyHandler> CreateSDRAMTestV2(cFXUnitAccess& unit)
{
    return std::make_unique<cFXSDRAMTestProgram>(unit, 7);
}

std::unique_ptr<cFXFamilyHandler> CreateSDRAMTestV3(cFXUnitAccess& unit)
{
    return std::make_unique<cFXSDRAMTestV3Program>(unit);
}

std::unique_ptr<cFXFamilyHandler> CreateSDRAMTestV4(cFXUnitAccess& unit)
{
    return std::make_unique<cFXSDRAMTestV4Program>(unit);
}

} // namespace

void RegisterFXUtilityPrograms(cFXFamilyRegistry& registry)
{
    registry.Register(IFX_PROG_EMPTY_RACK, CreateNull);
    registry.Register(IFX_PROG_BYPASS, CreateNull);
    registry.Register(IFX_PROG_FX_V3_RACK, CreateNull);
    registry.Register(IFX_PROG_SDRAM_TEST, CreateSDRAMTest);
    registry.Register(IFX_PROG_SDRAM_TEST_V2, CreateSDRAMTestV2);
    registry.Register(IFX_PROG_SDRAM_TEST_V3, CreateSDRAMTestV3);
    registry.Register(IFX_PROG_SDRAM_TEST_V4, CreateSDRAMTestV4);
}
