#pragma once

#include "QRVCommon/TouchScreen/FXUnits/TwoTapDelayControlUnit.h"

// The stereo delay's front panel: the two-tap design at fixed pixel positions, with wider tap
// displays that a drag changes and the scatter switch hidden (still bound to its slot).
class cStereoDelayControlUnit : public cTwoTapDelayControlUnit
{
    Q_OBJECT

public:
    cStereoDelayControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);
    ~cStereoDelayControlUnit() override;
};
