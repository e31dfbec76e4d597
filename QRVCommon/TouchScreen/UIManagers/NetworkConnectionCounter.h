#pragma once

#include "KVNet/Core/NetObject.h"

#include <QObject>

class cDiscoveryObjectBase;

// The number of network connections a discovered rack or surface reports, followed from its
// identity and signalled on every report (changed or not), on the syscall thread.
class cNetworkConnectionCounter : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD kNumberOfConnections = PARAMETER_BASE + 0;

    // Links the unit's identity's connection count to this object at once.
    cNetworkConnectionCounter(const cDiscoveryObjectBase* unit, const char* name, QObject* parent = nullptr);
    ~cNetworkConnectionCounter() override;

    UBYTE GetNumberOfConnections() const { return mNumberOfConnections; }

    void EntrypointMessage(cKVNetMessage& message) override;

Q_SIGNALS:
    void NumberOfConnectionsChanged(UBYTE NumberOfConnections);

private:
    UBYTE mNumberOfConnections = 0;
};
