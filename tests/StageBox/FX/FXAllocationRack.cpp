#include "tests/StageBox/FX/FXAllocationRack.h"

cFXAllocationRack::cFXAllocationRack()
    : mMessage(mSystem, mRack.Unit(0))
{
}

void cFXAllocationRack::Change(UBYTE slot, UWORD value)
{
    mMessage.SetSlot(slot);
    mMessage.Send(value);
    mRack.Tick();
}
