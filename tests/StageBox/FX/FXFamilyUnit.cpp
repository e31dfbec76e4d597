#include "tests/StageBox/FX/FXFamilyUnit.h"

#include "QRVCommon/FXProgramDefine.h"

namespace
{
constexpr qint64 kStorageSize = 0x400;
}  // namespace

cFXFamilyUnit::cFXFamilyUnit(cFXUnitAccess& unit)
    : mUnit(unit)
    , mStorage(std::make_unique<cNonVolatileStorageManager>(mFile.Path(), kStorageSize, false, true))
    , mDriver(std::make_unique<cFXManagerDriver>(unit, *mStorage))
{
}

cFXFamilyUnit::~cFXFamilyUnit() = default;

void cFXFamilyUnit::ProcessParameter(sIFXCCParameter parameter)
{
    const ULONG program = mUnit.GetProgType();
    if (cFXManagerNetObject::IsProgramWithoutParameters(program))
    {
        mUnit.ClearParameterChanged(parameter.mParamType, parameter.mSubType);
        return;
    }
    NetObject().ProcessFamilyParameters(program, parameter);
}

void cFXFamilyUnit::ConstIni()
{
    NetObject().WriteFamilyConstants(cFXProgramDefine::GetDSPConfig(mUnit.GetProgType()));
}

bool cFXFamilyUnit::HasFamily(ULONG program)
{
    return cFXManagerNetObject::HasFamilyHandler(program) || cFXManagerNetObject::IsProgramWithoutParameters(program);
}
