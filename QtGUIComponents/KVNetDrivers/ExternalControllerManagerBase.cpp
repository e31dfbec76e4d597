#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"

#include "KVNet/Core/DebugTrace.h"

cExternalControllerManagerBase::cExternalControllerManagerBase(QObject* parent)
    : QObject(parent)
{
}

void cExternalControllerManagerBase::ConnectWidget(QObject* Object, const char* ObjectName, UWORD ValueParameter,
                                                   UWORD RangeParameter, eControlType ControlType)
{
    if (Object == nullptr || ObjectName == nullptr) {
        DebugErrTrace(TRACE_HERE, "Cannot connect a widget without a widget and an object name");
        return;
    }
    Release();
    mWidget = Object;
    mObjectName = QString::fromLatin1(ObjectName);
    mValueParameter = ValueParameter;
    mRangeParameter = RangeParameter;
    connect(this, SIGNAL(ConnectedToExternalControlSignal()), mWidget, SLOT(ConnectedToExternalControl()));
    connect(this, SIGNAL(DisconnectedFromExternalControlSignal()), mWidget, SLOT(DisconnectedFromExternalControl()));
    connect(mWidget, SIGNAL(destroyed(QObject*)), this, SLOT(WidgetDeleted(QObject*)));
    LinkWidget(mObjectName, mValueParameter, mRangeParameter, ControlType);
    Q_EMIT ConnectedToExternalControlSignal();
}

void cExternalControllerManagerBase::DisconnectWidget(QObject* Object)
{
    if (Object == nullptr || Object != mWidget) {
        DebugErrTrace(TRACE_HERE, "Attempt to disconnect widget which is not currently connected");
        DebugErrTrace(TRACE_HERE, "Widget: %s",
                      Object != nullptr ? Object->objectName().toLocal8Bit().constData() : "NULL");
        return;
    }
    Release();
}

void cExternalControllerManagerBase::WidgetDeleted(QObject* Widget)
{
    if (Widget == mWidget)
        mWidget = nullptr;
}

void cExternalControllerManagerBase::Release()
{
    if (mWidget == nullptr)
        return;
    UnlinkWidget(mObjectName, mValueParameter, mRangeParameter);
    Q_EMIT DisconnectedFromExternalControlSignal();
    disconnect(this, nullptr, mWidget, nullptr);
    disconnect(mWidget, nullptr, this, nullptr);
    mWidget = nullptr;
}
