#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitTable.h"

#include "KVNet/Core/DebugTrace.h"

void cFXControlUnitTable::Add(int fxUnitType, tFXControlUnitMaker maker)
{
    if (fxUnitType < 0 || fxUnitType >= kNumberOfUnitTypes) {
        DebugErrTrace(TRACE_HERE, "FX unit type %d outside the panel table", fxUnitType);
        return;
    }
    if (mMakers[size_t(fxUnitType)] != nullptr) {
        DebugErrTrace(TRACE_HERE, "FX unit type %d has a panel already", fxUnitType);
        return;
    }
    mMakers[size_t(fxUnitType)] = maker;
}

tFXControlUnitMaker cFXControlUnitTable::Find(int fxUnitType) const
{
    if (fxUnitType < 0 || fxUnitType >= kNumberOfUnitTypes)
        return nullptr;
    return mMakers[size_t(fxUnitType)];
}
