#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXTableControlUnit.h"

// The phaser's front panel: LFO, regeneration, the two filter banks, depth and offset, and a pulsing LED per output.
class cPulsingLEDWidget;
class cMeterWidgetDriverWrapper;

// The LEDs pulse with the unit's two FX meters, from dark at -47 dB to lit at 0 dB.
class cModulatorPhaserControlUnit : public cFXTableControlUnit
{
    Q_OBJECT

public:
    cModulatorPhaserControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);
    ~cModulatorPhaserControlUnit() override;

    cPulsingLEDWidget* GetLeftLED() const { return mLeftLED; }
    cPulsingLEDWidget* GetRightLED() const { return mRightLED; }
    cMeterWidgetDriverWrapper* GetLeftLEDDriver() const { return mLeftLEDDriver; }
    cMeterWidgetDriverWrapper* GetRightLEDDriver() const { return mRightLEDDriver; }

public Q_SLOTS:
    void LayoutComponents() override;

protected:
    void CreateComponents() override;

private:
    cPulsingLEDWidget* mLeftLED = nullptr;
    cPulsingLEDWidget* mRightLED = nullptr;
    cMeterWidgetDriverWrapper* mLeftLEDDriver = nullptr;
    cMeterWidgetDriverWrapper* mRightLEDDriver = nullptr;
};
