#pragma once

#include "QRVCommon/OptionCards/VeloxBase.h"

#include <QMetaType>
#include <QObject>

// The touch screen's view of the high-capacity link's topology: through which port the surface's
// link reaches the rack.
class cSocketProxyManager : public QObject
{
    Q_OBJECT

public:
    explicit cSocketProxyManager(QObject* parent = nullptr);

    eVeloxConnection GetVeloxConnection() const { return mVeloxConnection; }
    // Signals the new topology when it differs.
    void SetVeloxConnection(eVeloxConnection connection);

Q_SIGNALS:
    void TopologyChanged(eVeloxConnection NewVeloxConnection);

private:
    eVeloxConnection mVeloxConnection = VELOX_CONNECTION_NONE;
};

Q_DECLARE_METATYPE(eVeloxConnection)
