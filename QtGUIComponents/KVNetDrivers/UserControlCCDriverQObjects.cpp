#include "QtGUIComponents/KVNetDrivers/UserControlCCDriverQObjects.h"

#include "KVNet/Core/NetObject.h"
#include "QtGUIComponents/KVNetDrivers/DelayedContinuousControllerWithDelta.h"
#include "QtGUIComponents/Widgets/UserControl.h"

namespace {

constexpr UWORD kValueParameter = 0x1000;
constexpr UWORD kRangeParameter = 0x1002;
constexpr UWORD kDeltaParameter = 0x1004;

void OfferToRotary(cKVCCValueInterpreterQObject& interpreter, const cAudioDriver& driver, cUserControl* control,
                   cExternalControllerManagerBase* manager, UWORD valueParameter, UWORD rangeParameter,
                   cExternalControllerManagerBase::eControlType type)
{
    const cNetObject* object = driver.GetAudioObject();
    if (manager != nullptr && object != nullptr)
        interpreter.SetExternalControllerParams(control, object->GetName(), manager, valueParameter, rangeParameter, type);
}

} // namespace

cUserControlCCDriverQObject::cUserControlCCDriverQObject(const cKVCCFormat* format, cUserControl* control,
                                                         const char* name, UWORD lower, UWORD upper, bool levelType,
                                                         cExternalControllerManagerBase* manager)
    : cKVCCValueInterpreterQObject(lower, format, control)
    , cInterpretedUserControlDriver(*this, control, name, lower, upper, levelType)
{
    OfferToRotary(*this, *this, control, manager, kValueParameter, kRangeParameter,
                  cExternalControllerManagerBase::CONTROL_TYPE_VALUE);
}

cUserControlCCDeltaDriverQObject::cUserControlCCDeltaDriverQObject(const cKVCCFormat* format, cUserControl* control,
                                                                   const char* name, UWORD lower, UWORD upper,
                                                                   bool levelType,
                                                                   cExternalControllerManagerBase* manager)
    : cKVCCValueInterpreterQObject(lower, format, control)
    , cInterpretedUserControlDriver(*this, control, name, lower, upper, levelType, true)
{
    OfferToRotary(*this, *this, control, manager, kDeltaParameter, 0, cExternalControllerManagerBase::CONTROL_TYPE_DELTA);
}

cUserControlDelayedCCDeltaDriverQObject::cUserControlDelayedCCDeltaDriverQObject(
    const cKVCCFormat* format, cUserControl* control, const char* name, UWORD lower, UWORD upper, bool levelType,
    cExternalControllerManagerBase* manager)
    : cKVCCValueInterpreterQObject(lower, format, control)
    , cInterpretedUserControlDriver(*this, control, name, lower, upper, levelType, false)
{
    if (name != nullptr)
        SetAudioObject(new cDelayedContinuousControllerWithDelta(name, this));
    OfferToRotary(*this, *this, control, manager, kDeltaParameter, 0, cExternalControllerManagerBase::CONTROL_TYPE_DELTA);
}

#include "moc_UserControlCCDriverQObjects.cpp"
