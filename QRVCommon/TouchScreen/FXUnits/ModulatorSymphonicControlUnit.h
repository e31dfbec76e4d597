#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXTableControlUnit.h"

// The symphonic chorus's front panel: LFO speed and depth.
class cModulatorSymphonicControlUnit : public cFXTableControlUnit
{
    Q_OBJECT

public:
    cModulatorSymphonicControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);
    ~cModulatorSymphonicControlUnit() override;
};
