#pragma once

#include "KVNet/Core/ContinuousController.h"

class cUserControl;

// Binds a user control (a rotary, a fader, a value widget) to a continuous parameter in a linear
// range: its controller object reads the control's position on every tick and sends the value
// when it changed, and moves the control to every value its links write. Names the control after
// its object.
class cUserControlCCDriver : public cContinuousControllerDriver
{
public:
    cUserControlCCDriver(cUserControl* control, const char* name, UWORD lower, UWORD upper, bool levelType);
    ~cUserControlCCDriver() override;

    UBYTE ReadControllerTouched() override;
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;

    cUserControl* GetControl() const { return mControl; }

protected:
    cUserControl* mControl;
};
