#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "QRVCommon/TouchScreen/FXUnits/internal/SDRAMTestIndicators.h"

class cMeterWidget;

// The front panel of the DSP memory test (version 2): no controls, only the test's state and result
// read from three of the unit's output levels. Built whole by its constructor.
class cSDRAMTestV2FXControlUnit : public cFXControlUnitBase
{
public:
    cSDRAMTestV2FXControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);
    ~cSDRAMTestV2FXControlUnit() override;

    // PASSED, FAILED or RUNNING; null outside them.
    cMeterWidget* GetIndicator(int indicator) const;

private:
    cMeterWidget* mIndicators[SDRAMTestIndicators::NUMBER_OF_INDICATORS] = {};
};
