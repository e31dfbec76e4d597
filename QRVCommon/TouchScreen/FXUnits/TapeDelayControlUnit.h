#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXPagedParameterControlUnit.h"

// The tape delay's panel: its 48 parameter slots on two pages, over the tape delay's picture.
class cTapeDelayControlUnit : public cFXPagedParameterControlUnit
{
    Q_OBJECT

public:
    cTapeDelayControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);
    ~cTapeDelayControlUnit() override;
};
