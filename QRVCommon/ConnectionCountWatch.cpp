#include "QRVCommon/ConnectionCountWatch.h"

#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/NetworkConnection.h"
#include "QRVCommon/TickWakeList.h"

cConnectionCountWatch::cConnectionCountWatch(cNetObject& object)
    : mObject(object)
    , mWake(std::make_shared<cTickWakeList>())
{
    mWake->Add(mObject);
    // The table is made with the registry; asked without one it would be made, or refused.
    cNetworkConnection* table = gRegistryRouter != nullptr ? cNetworkConnection::Instance() : nullptr;
    if (table == nullptr)
        return;
    // Direct: the table tells from the connection's thread, and the wake takes no lock of the
    // messages system.
    mConnection = QObject::connect(table, &cNetworkConnection::NumberOfConnectionsChanged,
                                   [wake = mWake](UBYTE) { wake->WakeAll(); });
}

cConnectionCountWatch::~cConnectionCountWatch()
{
    mWake->Remove(mObject);
    QObject::disconnect(mConnection);
}
