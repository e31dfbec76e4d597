#include "QtGUIComponents/KVNetDrivers/UserControlCCDriver.h"

#include "QtGUIComponents/KVNetDrivers/internal/UserControlPosition.h"
#include "QtGUIComponents/Widgets/UserControl.h"

cUserControlCCDriver::cUserControlCCDriver(cUserControl* control, const char* name, UWORD lower, UWORD upper,
                                           bool levelType)
    : cContinuousControllerDriver(name, lower, upper, levelType, true)
    , mControl(control)
{
    if (control != nullptr && name != nullptr)
        control->setObjectName(QString::fromLocal8Bit(name));
}

cUserControlCCDriver::~cUserControlCCDriver()
{
    DestroyAudioObject();
}

UBYTE cUserControlCCDriver::ReadControllerTouched()
{
    return UserControlTouched(mControl);
}

UWORD cUserControlCCDriver::ReadControllerValue()
{
    return UserControlValueOfPosition(*this, mControl);
}

void cUserControlCCDriver::WriteControllerValue(UWORD value)
{
    MoveUserControlToValue(*this, mControl, value);
}
