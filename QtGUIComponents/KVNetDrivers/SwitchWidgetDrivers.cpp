#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"

#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/SwitchControl.h"
#include "QtGUIComponents/Widgets/UserControlVisibilityManagerInterface.h"

#include <QMetaType>

void RegisterSwitchDriverMetaTypes()
{
    qRegisterMetaType<UBYTE>("UBYTE");
}

cSwitchWidgetDriver::cSwitchWidgetDriver(const char* name, cSwitchControl* control, QObject* parent)
    : QObject(parent)
    , cSwitchBaseDriver(name)
    , mControl(control)
{
    RegisterSwitchDriverMetaTypes();
    if (control != nullptr && name != nullptr)
        control->SetName(name);
    if (control != nullptr)
        control->mChangeListener.Take(this);
}

cSwitchWidgetDriver::cSwitchWidgetDriver(cSwitchControl* control, const char* name)
    : cSwitchWidgetDriver(name, control, nullptr)
{
}

cSwitchWidgetDriver::~cSwitchWidgetDriver()
{
    if (mControl != nullptr)
        mControl->mChangeListener.Release(this);
    DestroyAudioObject();
}

bool cSwitchWidgetDriver::ReportsNewStates() const
{
    return mControl == nullptr || mControl->mChangeListener.IsHeldBy(this);
}

void cSwitchWidgetDriver::ControlChanged()
{
    NewStateToRead();
}

UBYTE cSwitchWidgetDriver::ReadSwitch()
{
    return mControl != nullptr ? mControl->mCurrentState.load() : mOwnState;
}

void cSwitchWidgetDriver::WriteSwitch(UBYTE state)
{
    bool changed;
    if (mControl != nullptr) {
        changed = mControl->mCurrentState.load() != state;
        mControl->SetState(state);
    } else {
        changed = mOwnState != state;
        mOwnState = state;
    }
    Q_EMIT Pressed(state);
    if (changed)
        Q_EMIT StateChanged(state);
}

void cSwitchWidgetDriver::SetSwitchValue(UBYTE state)
{
    if (mControl != nullptr) {
        mControl->SetState(state);
    } else {
        mOwnState = state;
        NewStateToRead();
    }
}

cSwitchControlDriverWrapper::cSwitchControlDriverWrapper(cSwitchControlWidget* widget, const char* name)
    : QObject(widget)
{
    cSwitchWidgetDriver* driver;
    {
        cMessagesPollLocker lock;
        driver = new cSwitchWidgetDriver(widget, name);
    }
    TakeDriver(driver);
    if (widget != nullptr)
        connect(widget, &cSwitchControlWidget::AboutToBeDeleted, this,
                &cSwitchControlDriverWrapper::SwitchControlAboutToBeDeleted, Qt::DirectConnection);
}

cSwitchControlDriverWrapper::cSwitchControlDriverWrapper(cSwitchControlObject* object, const char* name)
    : QObject(object)
{
    cSwitchWidgetDriver* driver;
    {
        cMessagesPollLocker lock;
        driver = new cSwitchWidgetDriver(object, name);
    }
    TakeDriver(driver);
    if (object != nullptr)
        connect(object, &cSwitchControlObject::AboutToBeDeleted, this,
                &cSwitchControlDriverWrapper::SwitchControlAboutToBeDeleted, Qt::DirectConnection);
}

cSwitchControlDriverWrapper::cSwitchControlDriverWrapper(QObject* parent)
    : QObject(parent)
{
}

cSwitchControlDriverWrapper::~cSwitchControlDriverWrapper()
{
    SwitchControlAboutToBeDeleted();
}

void cSwitchControlDriverWrapper::TakeDriver(cSwitchWidgetDriver* driver)
{
    mDriver = driver;
    if (driver != nullptr)
        connect(driver, &cSwitchWidgetDriver::Pressed, this, &cSwitchControlDriverWrapper::Pressed);
}

void cSwitchControlDriverWrapper::Link(const char* remotePath, UWORD remoteParameter, UBYTE remove, UBYTE sync)
{
    if (mDriver != nullptr)
        mDriver->Link(remotePath, remoteParameter, remove, sync, true);
}

cNetObject* cSwitchControlDriverWrapper::GetAudioObject() const
{
    return mDriver != nullptr ? mDriver->GetAudioObject() : nullptr;
}

void cSwitchControlDriverWrapper::SwitchControlAboutToBeDeleted()
{
    cMessagesPollLocker lock;
    delete mDriver;
    mDriver = nullptr;
}

cLEDWidgetDriver::cLEDWidgetDriver(cLEDWidgetBase* widget, const char* name)
    : cLEDBaseDriver(name)
    , mWidget(widget)
{
    if (widget != nullptr && name != nullptr)
        widget->setObjectName(QString::fromLocal8Bit(name));
}

cLEDWidgetDriver::~cLEDWidgetDriver()
{
    DestroyAudioObject();
}

void cLEDWidgetDriver::WriteLed(UBYTE state)
{
    if (mWidget != nullptr)
        mWidget->SetLED(state);
}

void cLEDWidgetDriver::Link(const char* remotePath, UWORD remoteParameter, UBYTE remove, bool bidirectional)
{
    const cNetObject* object = GetAudioObject();
    if (object != nullptr)
        CreateAssignmentsUtility(remotePath, remoteParameter, object->GetName(), cLEDObject::kStateParameter,
                                 bidirectional, remove, 255);
}

cUserControlVisibilityDriver::cUserControlVisibilityDriver(cUserControlVisibilityManagerInterface* manager,
                                                           const char* name)
    : cSwitchBaseDriver(name)
    , mManager(manager)
{
    if (manager != nullptr && name != nullptr)
        manager->setObjectName(QString::fromLocal8Bit(name));
}

cUserControlVisibilityDriver::~cUserControlVisibilityDriver()
{
    DestroyAudioObject();
}

void cUserControlVisibilityDriver::WriteSwitch(UBYTE state)
{
    if (mManager != nullptr)
        mManager->SetState(state);
}

#include "moc_SwitchWidgetDrivers.cpp"
