#include "QRVCommon/TouchScreen/MeteringRepeater/TouchScreenMeteringRepeater.h"

cTouchScreenMeteringRepeater::cTouchScreenMeteringRepeater(const char* name)
    : cMeteringRepeaterBase(name, false, kNumberOfParameters)
{
    mAttack = &mAttackCell;
    mDecay = &mDecayCell;
    mHold = &mHoldCell;
    LoadDefaults();
}

cTouchScreenMeteringRepeater::~cTouchScreenMeteringRepeater()
{
    Unregister();
}
