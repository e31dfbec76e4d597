#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXTableControlUnit.h"

// The chorus's front panel: LFO speed and depth, the pan LFO and four two-position switches.
class cModulatorChorusControlUnit : public cFXTableControlUnit
{
    Q_OBJECT

public:
    cModulatorChorusControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);
    ~cModulatorChorusControlUnit() override;
};
