#pragma once

#include "KVNet/Core/ContinuousController.h"
#include "QtGUIComponents/Widgets/ControlChangeListener.h"

class cUserControl;

// Binds a user control (a rotary, a fader, a value widget) to a continuous parameter in a linear
// range: the control tells the driver when its position or touch changed, and the controller
// object reads it on the next tick and sends the value when it changed; it moves the control to
// every value its links write. Names the control after its object. A control another driver
// already listens to is polled on every tick instead.
class cUserControlCCDriver : public cContinuousControllerDriver, private cControlChangeListener
{
public:
    cUserControlCCDriver(cUserControl* control, const char* name, UWORD lower, UWORD upper, bool levelType);
    ~cUserControlCCDriver() override;

    UBYTE ReadControllerTouched() override;
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    bool ReportsNewValues() const override;

    cUserControl* GetControl() const { return mControl; }

private:
    void ControlChanged() override;

protected:
    cUserControl* mControl;
};
