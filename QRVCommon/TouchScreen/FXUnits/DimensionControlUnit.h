#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXTableControlUnit.h"

class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cRadioButtonContainer;
class cSwitchWidget;
class cUserControlSwitch;

// The dimension chorus's front panel: six mode buttons, the insert/send switch and a ten-step
// level meter. The mode parameter is carried by a hidden six-state switch that the buttons mirror
// both ways, so a touch and a value from elsewhere select a button the same way.
class cDimensionControlUnit : public cFXTableControlUnit
{
    Q_OBJECT

public:
    static constexpr int kModeButtons = 6;

    cDimensionControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);
    ~cDimensionControlUnit() override;

    cUserControlSwitch* GetModeHolder() const { return mModeHolder; }
    cRadioButtonContainer* GetModeGroup() const { return mModeGroup; }
    cSwitchWidget* GetModeButton(int n) const;
    cMeterWidget* GetLevelMeter() const { return mLevelMeter; }

public Q_SLOTS:
    void LayoutComponents() override;

protected:
    void CreateComponents() override;
    void CreateControls() override;

private:
    cUserControlSwitch* mModeHolder = nullptr;
    cUserControlDriverWrapper* mModeDriver = nullptr;
    cRadioButtonContainer* mModeGroup = nullptr;
    cSwitchWidget** mModeButtons = nullptr;
    cMeterWidget* mLevelMeter = nullptr;
    cMeterWidgetDriverWrapper* mLevelDriver = nullptr;
};
