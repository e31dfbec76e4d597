#include "FXBenchRackUnit.h"

cFXBenchRackUnit::cFXBenchRackUnit(const std::vector<UBYTE>& record, UBYTE slot)
    : mMessage(mSystem, mRack.Unit(0), slot)
    , mLoaded(mRack.Load(0, record))
{
}
