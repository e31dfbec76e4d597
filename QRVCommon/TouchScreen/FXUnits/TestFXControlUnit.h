#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXPagedParameterControlUnit.h"

// The panel of every effect without a panel of its own: all 48 parameter slots of whatever
// program the unit runs, with the two tap LEDs, on the empty rack's picture. Its name carries the
// unit's current type.
class cTestFXControlUnit : public cFXPagedParameterControlUnit
{
    Q_OBJECT

public:
    cTestFXControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);
    ~cTestFXControlUnit() override;
};
