#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

// The front panel of a unit that runs no effect: the empty rack's picture, nothing to touch.
class cNullFXControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    cNullFXControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);
    ~cNullFXControlUnit() override;
};
