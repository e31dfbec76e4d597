#pragma once

#include "QRVCommon/TouchScreen/FXUnits/TwoTapDelayControlUnit.h"

// The two-tap digital delay's front panel, on scaled base rectangles; dragging a tap display
// does not change its time.
class cDigitalDelaySubTsControlUnit : public cTwoTapDelayControlUnit
{
    Q_OBJECT

public:
    cDigitalDelaySubTsControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);
    ~cDigitalDelaySubTsControlUnit() override;

public Q_SLOTS:
    void LayoutComponents();
};
