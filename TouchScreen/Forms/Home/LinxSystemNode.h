#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "TouchScreen/Forms/Home/SystemNode.h"

#include <QList>
#include <QTimer>

class cTouchScreenQSnakeStatusManager;

// One expander device position on one link: hidden until the device is first seen, then its
// link, power and clock lock lines (or, during a firmware update, one spinning line), its cards
// and mode as the description; a device that goes away stays as an error until dismissed. A
// device that goes away during an update has six seconds to come back before it is dropped.
class cLinxSystemNode : public cSystemNode
{
    Q_OBJECT

public:
    static constexpr int kReconnectAfterUpdateMs = 6000;

    // A null manager leaves the node hidden for good, with a trace.
    cLinxSystemNode(cTouchScreenQSnakeStatusManager* manager, eQSnakeDevice device, QObject* parent);
    ~cLinxSystemNode() override;

    bool visible() const override { return existance() != DoesntExist; }

    eQSnakeDevice GetDevice() const { return mDevice; }
    cStatus* GetLinkStatus() const { return mLinkStatus; }
    cStatus* GetPowerStatus() const { return mPowerStatus; }
    cStatus* GetSyncStatus() const { return mSyncStatus; }
    cStatus* GetUpdatingStatus() const { return mUpdatingStatus; }
    bool IsUpdating() const { return mUpdating; }
    bool IsReconnectTimerRunning() const { return mReconnectTimer.isActive(); }

    void ResetStatuses();
    void UpdateDescription();

public Q_SLOTS:
    void PresentChanged(bool present);
    void BoardIdChanged(eQSnakeUnitType type);
    void UpdateStateChanged(eUpdateState state);
    void IOCardsChanged(QList<UBYTE> cards);
    void ThruModeChanged(bool thruMode);
    void dismissDisconnectedNode();
    void UpdateStatuses();
    void DidntReconnectAfterUpdate();

private:
    QString UnitTypeName() const;
    cQSnakeStatusManager::sQSnakeDeviceStatus CurrentDevice() const;

    cTouchScreenQSnakeStatusManager* mManager;
    eQSnakeDevice mDevice;
    cStatus* mLinkStatus;
    cStatus* mPowerStatus;
    cStatus* mSyncStatus;
    cStatus* mUpdatingStatus;
    cStatus* mDeviceStatus;
    cStatus* mFirmwareUpdatedStatus;
    cStatus* mFirmwareUpdateFailedStatus;
    bool mUpdating = false;
    QTimer mReconnectTimer;
};
