#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXTableControlUnit.h"

class cLEDWidget;
struct sLEDImages;
class cRadioButtonContainer;
class cSwitchWidget;
class cUserControlSwitch;

// The flanger's front panel. Five radio buttons choose the LFO, four automatic and one manual;
// the rotary in the LFO speed place follows the choice (LFO speed, or the manual LFO), both
// bound all the time. Three radio buttons set the predelay. Each group mirrors a hidden switch
// bound to its parameter, and every visible switch and button has its LED.
class cModulatorFlangerControlUnit : public cFXTableControlUnit
{
    Q_OBJECT

public:
    static constexpr int kLFOButtons = 5;
    static constexpr int kManualLFOButton = 4;
    static constexpr int kPredelayButtons = 3;
    // Rows of the control table.
    enum eRow { kLFOSpeed, kManualLFO, kDepth, kRegeneration, kLFOPhase, kWidth };

    cModulatorFlangerControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);
    ~cModulatorFlangerControlUnit() override;

    cUserControlSwitch* GetLFOHolder() const { return mLFOHolder; }
    cUserControlSwitch* GetPredelayHolder() const { return mPredelayHolder; }
    cSwitchWidget* GetLFOButton(int n) const { return n >= 0 && n < kLFOButtons ? mLFOButtons[n] : nullptr; }
    cSwitchWidget* GetPredelayButton(int n) const
    {
        return n >= 0 && n < kPredelayButtons ? mPredelayButtons[n] : nullptr;
    }
    cLEDWidget* GetManualIndicator() const { return mManualIndicator; }

public Q_SLOTS:
    void LayoutComponents() override;
    // Swaps the LFO speed rotary for the manual LFO rotary while the manual button is on.
    void ManualLFOStateChangedSignal(UBYTE NewState);
    // A press on an LFO button asks its rotary to take the external control.
    void AutoLFOSwitchPressed();
    void ManualLFOSwitchPressed();

protected:
    void CreateComponents() override;
    void CreateControls() override;

private:
    cLEDWidget* MakeLED(sLEDImages* images);

    cLEDWidget* mLFOPhaseLED = nullptr;
    cLEDWidget* mWidthLED = nullptr;
    cUserControlSwitch* mLFOHolder = nullptr;
    cUserControlDriverWrapper* mLFODriver = nullptr;
    cRadioButtonContainer* mLFOGroup = nullptr;
    cSwitchWidget** mLFOButtons = nullptr;
    cLEDWidget** mLFOLEDs = nullptr;
    cLEDWidget* mManualIndicator = nullptr;
    cUserControlSwitch* mPredelayHolder = nullptr;
    cUserControlDriverWrapper* mPredelayDriver = nullptr;
    cRadioButtonContainer* mPredelayGroup = nullptr;
    cSwitchWidget** mPredelayButtons = nullptr;
    cLEDWidget** mPredelayLEDs = nullptr;
};
