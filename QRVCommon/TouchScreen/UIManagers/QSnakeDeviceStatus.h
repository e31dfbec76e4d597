#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"

#include <QList>
#include <QMetaType>
#include <QObject>

// One expander device of a link location as the forms and the system information tree follow it:
// each change of its status record arrives as a signal, on the syscall thread.
class cQSnakeDeviceStatus : public QObject
{
    Q_OBJECT

public:
    cQSnakeDeviceStatus(const cQSnakeStatusManager* manager, eQSnakeDevice device, QObject* parent);

    eQSnakeDevice GetDevice() const { return mDevice; }
    // The channels of the device in one direction: none while it is absent.
    UBYTE GetNumberOfChannels(cSocket::eDirection direction) const;
    // The card types of its four slots, in slot order.
    QList<UBYTE> GetIOCardTypes() const;

Q_SIGNALS:
    void PresentChanged(bool Present);
    void BoardIdChanged(eQSnakeUnitType UnitType);
    void UpdateStateChanged(eUpdateState UpdateState);
    void LockedChanged(bool Locked);
    void PSU1GoodChanged(bool PSU1Good);
    void PSU2GoodChanged(bool PSU2Good);
    void LinkAChanged(bool LinkAUp);
    void LinkBChanged(bool LinkBUp);
    void IOCardsChanged(QList<UBYTE> IOCards);
    void ThruModeChanged(bool ThruMode);
    void RedundantModeChanged(bool RedundantMode);

private:
    const cQSnakeStatusManager* mManager;
    eQSnakeDevice mDevice;
};

