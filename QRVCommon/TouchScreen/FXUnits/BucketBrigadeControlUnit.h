#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXTapTempoDelayControlUnit.h"

// The bucket brigade delay's front panel: its delays tapped, locked to the global tap tempo, shown in
// milliseconds or as a tempo with note values, the right side linkable to the left.
class cBucketBrigadeControlUnit : public cFXTapTempoDelayControlUnit
{
    Q_OBJECT

public:
    cBucketBrigadeControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);
    ~cBucketBrigadeControlUnit() override;
};
