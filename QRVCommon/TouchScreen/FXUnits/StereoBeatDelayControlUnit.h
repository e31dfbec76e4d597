#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXTapTempoDelayControlUnit.h"

// The stereo tap delay's front panel: its delays tapped, locked to the global tap tempo, shown in
// milliseconds or as a tempo with note values, the right side linkable to the left.
class cStereoBeatDelayControlUnit : public cFXTapTempoDelayControlUnit
{
    Q_OBJECT

public:
    cStereoBeatDelayControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);
    ~cStereoBeatDelayControlUnit() override;
};
