#include "QtGUIComponents/QMLItems/QMLUserControl.h"

cQMLUserControl::cQMLUserControl(const cControlData& controlData, QObject* parent)
    : QObject(parent)
    , cControlData(controlData)
{
}

cQMLUserControl::~cQMLUserControl()
{
    Q_EMIT AboutToBeDeleted();
}

void cQMLUserControl::SignalDeletion()
{
    Q_EMIT AboutToBeDeleted();
}

bool cQMLUserControl::HasExternalControlFlag() const
{
    return GetControlFlags().testFlag(CONTROL_FLAG_EXTERNAL_CONTROL);
}

void cQMLUserControl::SetDisplayAsConnected(bool connected)
{
    if (mDisplayAsConnected == connected)
        return;
    mDisplayAsConnected = connected;
    Q_EMIT displayAsConnectedChanged(connected);
}

void cQMLUserControl::ConnectedToExternalControl()
{
    if (mConnected)
        return;
    mConnected = true;
    SetDisplayAsConnected(true);
    Q_EMIT ConnectionChanged(true);
}

void cQMLUserControl::DisconnectedFromExternalControl()
{
    if (!mConnected)
        return;
    mConnected = false;
    SetDisplayAsConnected(false);
    Q_EMIT ConnectionChanged(false);
}

void cQMLUserControl::DisplayAsConnectedToExternalControl()
{
    SetDisplayAsConnected(true);
}

void cQMLUserControl::DisplayAsDisconnectedFromExternalControl()
{
    SetDisplayAsConnected(false);
}

void cQMLUserControl::PublicToggleConnection()
{
    if (HasExternalControlFlag())
        Q_EMIT ToggleConnection();
}

void cQMLUserControl::PublicRequestConnection()
{
    if (HasExternalControlFlag())
        Q_EMIT ConnectionRequested();
}

void cQMLUserControl::PublicRequestDisconnection()
{
    if (HasExternalControlFlag())
        Q_EMIT DisconnectionRequested();
}

void cQMLUserControl::RequestToggleExternalControl(const char* ObjectName, UWORD ValueParameter, UWORD RangeParameter,
                                                   cExternalControllerManagerBase::eControlType ControlType)
{
    cExternalControllerManagerBase* manager = GetExternalControllerManager();
    if (manager == nullptr)
        return;
    if (mConnected)
        manager->DisconnectThisWidget(this);
    else
        manager->ConnectWidget(this, ObjectName, ValueParameter, RangeParameter, ControlType);
}

#include "moc_QMLUserControl.cpp"
