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
    if (control != nullptr)
        control->mChangeListener.Take(this);
}

cUserControlCCDriver::~cUserControlCCDriver()
{
    if (mControl != nullptr)
        mControl->mChangeListener.Release(this);
    DestroyAudioObject();
}

bool cUserControlCCDriver::ReportsNewValues() const
{
    return mControl == nullptr || mControl->mChangeListener.IsHeldBy(this);
}

void cUserControlCCDriver::ControlChanged()
{
    NewValueToRead();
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
