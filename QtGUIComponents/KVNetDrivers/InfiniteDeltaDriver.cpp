#include "QtGUIComponents/KVNetDrivers/InfiniteDeltaDriver.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/InfiniteRotaryWidget.h"

cInfiniteDeltaNetObject::cInfiniteDeltaNetObject(const char* name, cInfiniteDeltaDriver* driver)
    : cNetObject(name, kNumberOfParameters, false, false)
    , mDriver(driver)
{
}

cInfiniteDeltaNetObject::~cInfiniteDeltaNetObject()
{
    Unregister();
}

void cInfiniteDeltaNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != kDeltaParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 2))
        return;
    if (mDriver != nullptr)
        mDriver->WriteDelta(message.GetDataBufferSWORD(0));
}

cInfiniteDeltaDriver::cInfiniteDeltaDriver(const char* name)
{
    if (name != nullptr)
        SetAudioObject(new cInfiniteDeltaNetObject(name, this));
}

cInfiniteDeltaDriver::~cInfiniteDeltaDriver()
{
    cMessagesPollLocker lock;
    DestroyAudioObject();
}

cInfiniteDeltaDriverQObject::cInfiniteDeltaDriverQObject(cInfiniteRotaryWidget* widget, const char* name,
                                                         const cControlData& controlData)
    : QObject(widget)
    , cInfiniteDeltaDriver(name)
    , cControlData(controlData)
    , mWidget(widget)
    , mManager(controlData.GetExternalControllerManager())
{
    if (widget == nullptr)
        return;
    widget->SetMouseControlSuspended(GetControlFlags().testFlag(CONTROL_FLAG_EXTERNAL_CONTROL));
    if (name != nullptr)
        widget->setObjectName(QString::fromLocal8Bit(name));
    connect(widget, &cInfiniteRotaryWidget::ToggleConnection, this, &cInfiniteDeltaDriverQObject::ToggleConnection);
    connect(widget, &cInfiniteRotaryWidget::ConnectionRequested, this,
            &cInfiniteDeltaDriverQObject::ConnectionRequested);
    connect(widget, &cInfiniteRotaryWidget::DisconnectionRequested, this,
            &cInfiniteDeltaDriverQObject::DisconnectionRequested);
}

cInfiniteDeltaDriverQObject::~cInfiniteDeltaDriverQObject()
{
    if (mManager != nullptr)
        mManager->WidgetDriverDeleted(mWidget);
    cMessagesPollLocker lock;
    DestroyAudioObject();
}

void cInfiniteDeltaDriverQObject::WriteDelta(SWORD delta)
{
    if (mWidget != nullptr)
        mWidget->ApplyDelta(delta);
}

void cInfiniteDeltaDriverQObject::Bind(bool connect)
{
    const cNetObject* object = GetAudioObject();
    if (mManager == nullptr || mWidget == nullptr || object == nullptr || connect == mWidget->IsConnected())
        return;
    if (connect)
        mManager->ConnectWidget(mWidget, object->GetName(), cInfiniteDeltaNetObject::kDeltaParameter, 0,
                                cExternalControllerManagerBase::CONTROL_TYPE_DELTA);
    else
        mManager->DisconnectWidget(mWidget);
}

void cInfiniteDeltaDriverQObject::ToggleConnection()
{
    if (mWidget != nullptr)
        Bind(!mWidget->IsConnected());
}

void cInfiniteDeltaDriverQObject::ConnectionRequested()
{
    Bind(true);
}

void cInfiniteDeltaDriverQObject::DisconnectionRequested()
{
    Bind(false);
}

#include "moc_InfiniteDeltaDriver.cpp"
