#pragma once

#include "QRVCommon/OptionCards/VeloxBase.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/UIManagers/UIOptionCardManager.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <array>

class cQSnakeDeviceStatus;
class cSocketManager;

// The touch screen's follower of the expander devices on one link location: it receives the
// unit's status records (parsed by its base), turns each change into a signal of that device's
// status object, and tells the location's sockets which of them exist and what card sits behind
// them. Records arrive on the syscall thread; sockets are told on the manager's own thread.
class cTouchScreenQSnakeStatusManager : public QObject, public cQSnakeStatusManager, public cPortExpanderStatus
{
    Q_OBJECT
    Q_PROPERTY(bool HasLinxHubsConnected READ HasLinxHubsConnected NOTIFY HasLinxHubsConnectedChanged)

public:
    static constexpr UWORD kNumberOfManagerParameters = 11;
    static constexpr UWORD kRedundantMode = PARAMETER_BASE + 0x0A;
    // Each link owns 32 positions of the location's socket list, its secondary the upper 16.
    static constexpr int kSocketsPerLink = 32;
    static constexpr int kSocketsPerCascadedUnit = 16;
    static constexpr int kSocketsPerSlot = 8;

    cTouchScreenQSnakeStatusManager(cQSnakeStatusManagerParent* parent, eQSnakeLocation location, const char* name,
                                    QList<cSocket::eSocketLocation> socketLocations, cSocketManager* socketManager);
    ~cTouchScreenQSnakeStatusManager() override;

    cQSnakeDeviceStatus* GetDeviceStatusObject(eQSnakeDevice device) const;
    bool IsRedundantMode() const { return mRedundantMode; }
    // The socket locations of the location's links, in link order.
    const QList<cSocket::eSocketLocation>& GetSocketLocations() const { return mSocketLocations; }

    // Every link device (0 to 7) tells its sockets again, at once.
    void InformAllDevices() override;
    QList<cSocket*> GetSocketsForDevice(UBYTE deviceId, cSocket::eDirection direction) const;
    // The part of a link's socket list that belongs to the device; a hub or an unknown device is
    // traced and keeps the whole list.
    static void PruneSockets(QList<cSocket*>& sockets, eQSnakeDevice device, bool couldCascade);
    // The primary of the device's link is present and of a fixed model.
    bool CouldCascade(eQSnakeDevice device) const;
    static eQSnakeDevice GetPrimary(eQSnakeDevice device);
    bool HasLinxHubsConnected() const override;
    // The location is an I/O port holding the expander link card.
    bool IsLinxLinkCard() const;
    void CreateRedundancyAssignments();
    void InformRedundancyModeChanged(eQSnakeDevice device);

    void EntrypointMessage(cKVNetMessage& message) override;

    void InformPresentChanged(UBYTE deviceId) override;
    void InformBoardIdChanged(UBYTE deviceId) override;
    void InformUpdateStateChanged(UBYTE deviceId) override;
    void InformLockedChanged(UBYTE deviceId) override;
    void InformPSU1GoodChanged(UBYTE deviceId) override;
    void InformPSU2GoodChanged(UBYTE deviceId) override;
    void InformLinkAChanged(UBYTE deviceId) override;
    void InformLinkBChanged(UBYTE deviceId) override;
    void InformIOCardsChanged(UBYTE deviceId) override;
    void InformThruModeChanged(UBYTE deviceId) override;

Q_SIGNALS:
    void HasLinxHubsConnectedChanged();

public Q_SLOTS:
    void InformSockets(UBYTE DeviceID);
    void PortBCardIDDiscovered(UBYTE Port);
    void TopologyChanged(eVeloxConnection NewVeloxConnection);

private:
    bool IsIOPortLocation() const;
    // A hub's change makes the option card manager re-tell the devices of this link's port; any
    // other device's sockets are told on this manager's thread.
    void DeviceChanged(UBYTE deviceId, bool presenceChanged);
    void InformPortOfHubChange() const;

    std::array<cQSnakeDeviceStatus*, kNumberOfDevices> mDevices{};
    QList<cSocket::eSocketLocation> mSocketLocations;
    cSocketManager* mSocketManager;
    // The card manager told of this manager, kept to untell it: the managers go after the UI
    // manager holder, and asking the holder then would make a new, empty one.
    QPointer<cUIOptionCardManager> mCards;
    bool mRedundantMode = false;
};
