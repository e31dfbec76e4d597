#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"

#include <QObject>

// What every QML control that behaves like a widget control has: the screen's control data, its
// binding to the screen's external rotary, and the connected look QML draws (which follows the
// binding and can also be set alone, for a drag with the mouse).
class cQMLUserControl : public QObject, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(bool displayAsConnected READ displayAsConnected NOTIFY displayAsConnectedChanged)

public:
    cQMLUserControl(const cControlData& controlData, QObject* parent);
    ~cQMLUserControl() override;

    bool displayAsConnected() const { return mDisplayAsConnected; }
    bool IsConnected() const { return mConnected; }
    void SignalDeletion();

Q_SIGNALS:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();
    void ConnectionChanged(bool ConnectedToExternalControl);
    void displayAsConnectedChanged(bool arg);
    void AboutToBeDeleted();
    void PositionChanged(float Position);
    void RequestShow();
    void RequestHide();

public Q_SLOTS:
    void ConnectedToExternalControl();
    void DisconnectedFromExternalControl();
    void DisplayAsConnectedToExternalControl();
    void DisplayAsDisconnectedFromExternalControl();
    void PublicToggleConnection();
    void PublicRequestConnection();
    void PublicRequestDisconnection();
    // Binds this control's driver object to the rotary, or releases it when bound.
    void RequestToggleExternalControl(const char* ObjectName, UWORD ValueParameter, UWORD RangeParameter,
                                      cExternalControllerManagerBase::eControlType ControlType);

protected:
    // How many driver reads make one read signal: QML needs no more.
    static constexpr UBYTE kReadSignalDivider = 50;

    bool HasExternalControlFlag() const;

private:
    void SetDisplayAsConnected(bool connected);

    bool mConnected = false;
    bool mDisplayAsConnected = false;
};
