#include "QtGUIComponents/KVNetDrivers/DelayedContinuousControllerWithDelta.h"

cDelayedContinuousControllerWithDelta::cDelayedContinuousControllerWithDelta(
    const char* name, cContinuousControllerWithDeltaDriver* driver)
    : cContinuousControllerWithDelta(name, driver)
{
}

cDelayedContinuousControllerWithDelta::~cDelayedContinuousControllerWithDelta()
{
    Unregister();
}

void cDelayedContinuousControllerWithDelta::ActionTick()
{
    if (mDeltaDriver == nullptr)
        return;
    // The delta drivers of delayed controls report no movement of their own; any they did would
    // go out at once, as from every controller with delta.
    const SWORD delta = mDeltaDriver->ReadControllerDelta();
    if (delta != 0)
        InformLinks(kDeltaParameter, 2, UWORD(delta));

    if (mFirstReadPending) {
        TakeFirstReading();
        mCountdown = 0;
        RestWhenSettled();
        return;
    }
    const UWORD value = mDeltaDriver->ReadControllerValue();
    if (value != mValue) {
        mValue = value;
        mCountdown = kSettleTicks;
    } else if (mCountdown != 0 && --mCountdown == 0) {
        InformObjectsOfNewControllerValue();
    }
    const UBYTE touched = mDeltaDriver->ReadControllerTouched();
    if (touched != mTouched) {
        mTouched = touched;
        InformObjectsOfNewControllerTouched();
    }
    RestWhenSettled();
}

void cDelayedContinuousControllerWithDelta::RestWhenSettled()
{
    // A countdown still running needs its ticks; after it, the driver's report wakes the object.
    if (mCountdown == 0 && mDeltaDriver->ReportsNewValues())
        RestFromTicks();
}

void cDelayedContinuousControllerWithDelta::EntrypointMessage(cKVNetMessage& message)
{
    // A value from a link is where the control now rests: a pending send of the control's own
    // value would carry it back.
    if (message.mMethod == kValueParameter)
        mCountdown = 0;
    cContinuousControllerWithDelta::EntrypointMessage(message);
}
