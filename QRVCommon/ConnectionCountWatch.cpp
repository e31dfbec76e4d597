#include "QRVCommon/ConnectionCountWatch.h"

#include "KVNet/Core/NetworkInterface.h"
#include "KVNet/QT/NetworkConnection.h"
#include "QRVCommon/TickWakeList.h"

cConnectionCountWatch::cConnectionCountWatch(cNetObject& object)
    : mObject(object)
    , mWake(std::make_shared<cTickWakeList>())
{
    mWake->Add(mObject);
    // Only a table that exists (a host name, even the empty one, is answered only by a table):
    // asked for while there is none, one would be made.
    cNetworkConnection* table =
        NetworkGetHostNameFromConnId(INVALID_CONNECTION_ID) != nullptr ? cNetworkConnection::Instance() : nullptr;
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
