#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXTableControlUnit.h"

// The doubler's front panel: depth, predelay, the pan LFO and the width and multi-voice switches.
class cModulatorDoublerControlUnit : public cFXTableControlUnit
{
    Q_OBJECT

public:
    cModulatorDoublerControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);
    ~cModulatorDoublerControlUnit() override;
};
