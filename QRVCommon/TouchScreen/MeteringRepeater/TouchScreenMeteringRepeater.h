#pragma once

#include "QRVCommon/MeteringRepeaterBase.h"

// The touch screen's metering repeater: the rack's repeater with two parameters of the screen's
// own above it and ballistics values of its own, which the screen's settings set through the
// ballistics parameters. Channel selection and the screen's mirror links belong to the UI
// manager layer that owns it.
class cTouchScreenMeteringRepeater : public cMeteringRepeaterBase
{
public:
    static constexpr UWORD kNumberOfParameters = 3525;

    explicit cTouchScreenMeteringRepeater(const char* name);
    ~cTouchScreenMeteringRepeater() override;

private:
    SWORD mAttackCell = kDefaultAttack;
    SWORD mDecayCell = kDefaultDecay;
    UWORD mHoldCell = kDefaultHold;
};
