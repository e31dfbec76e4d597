#include "QtGUIComponents/KVNetDrivers/UserControlNonLinearCCDriverQObject.h"

#include "QtGUIComponents/Widgets/UserControl.h"

namespace {

constexpr UWORD kLinearValueParameter = 0x1004;
constexpr UWORD kLinearRangeParameter = 0x1005;

UWORD FirstPoint(const cNonLinearLookup* lookup)
{
    return lookup != nullptr && lookup->GetTable() != nullptr ? lookup->GetTable()[0] : 0;
}

} // namespace

cUserControlNonLinearCCDriverQObject::cUserControlNonLinearCCDriverQObject(const cKVCCFormat* format,
                                                                           cUserControl* control, const char* name,
                                                                           const cNonLinearLookup* lookup,
                                                                           cExternalControllerManagerBase* manager)
    : cKVCCValueInterpreterQObject(FirstPoint(lookup), format, control)
    , cNonLinearContCntrDriver(name, lookup)
    , mControl(control)
{
    if (control == nullptr)
        return;
    if (name != nullptr)
        control->setObjectName(QString::fromLocal8Bit(name));
    const cNetObject* object = GetAudioObject();
    if (manager != nullptr && object != nullptr) {
        SetExternalControllerParams(control, object->GetName(), manager, kLinearValueParameter, kLinearRangeParameter,
                                    cExternalControllerManagerBase::CONTROL_TYPE_VALUE);
    }
    connect(control, SIGNAL(PositionChanged(float)), this, SLOT(PositionChanged(float)));
}

cUserControlNonLinearCCDriverQObject::~cUserControlNonLinearCCDriverQObject()
{
    DestroyAudioObject();
}

float cUserControlNonLinearCCDriverQObject::CalculatePosition(UWORD linearValue) const
{
    const int steps = GetLinearUpper() - GetLinearLower();
    if (steps <= 0)
        return 0.0f;
    return float(linearValue - GetLinearLower()) / float(steps);
}

UWORD cUserControlNonLinearCCDriverQObject::InternalValueChanged()
{
    const UWORD step = GetLinearValue();
    if (mControl != nullptr)
        mControl->UpdateToPos(CalculatePosition(step));
    EmitInterpretedValue(GetdBValue());
    return step;
}

void cUserControlNonLinearCCDriverQObject::PositionChanged(float Position)
{
    if (Position != CalculatePosition(GetLinearValue())) {
        mSyncRequested.store(true);
        ValuesToRead();
    }
}

void cUserControlNonLinearCCDriverQObject::SyncControl()
{
    if (mControl == nullptr || !mSyncRequested.exchange(false))
        return;
    const float steps = float(GetLinearUpper() - GetLinearLower());
    SyncLinearValue(UWORD(GetLinearLower() + int(steps * mControl->CurrentPosition() + 0.5f)));
}

#include "moc_UserControlNonLinearCCDriverQObject.cpp"
