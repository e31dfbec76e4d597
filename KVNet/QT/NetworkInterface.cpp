#include "KVNet/Core/NetworkInterface.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/QT/NetworkConnection.h"

#include <atomic>
#include <string>

namespace {
std::atomic<cNetworkConnection*> gNetworkConnectionTable{nullptr};
// Each thread's last answer of NetworkGetHostNameFromConnId, valid until its next call.
thread_local std::string gNetworkHostNameText;
} // namespace

void SetNetworkConnection(cNetworkConnection* networkConnection)
{
    gNetworkConnectionTable.store(networkConnection);
}

cNetworkConnection* NetworkInitialise()
{
    return cNetworkConnection::Instance();
}

UWORD NetworkFindConnection(const char* hostName)
{
    cNetworkConnection* table = gNetworkConnectionTable.load();
    if (table == nullptr || hostName == nullptr)
        return INVALID_CONNECTION_ID;
    const UWORD connectionId = table->GetConnectionIDFromHostName(hostName);
    if (connectionId != INVALID_CONNECTION_ID)
        return connectionId;
    return table->OutgoingRemoteConnection(hostName);
}

UWORD NetworkFindOpenConnection(const char* hostName)
{
    cNetworkConnection* table = gNetworkConnectionTable.load();
    if (table == nullptr || hostName == nullptr)
        return INVALID_CONNECTION_ID;
    return table->GetConnectionIDFromHostName(hostName);
}

UWORD NetworkStartConnection(const char* hostName)
{
    cNetworkConnection* table = gNetworkConnectionTable.load();
    if (table == nullptr || hostName == nullptr)
        return INVALID_CONNECTION_ID;
    return table->StartOutgoingRemoteConnection(hostName);
}

const char* NetworkGetHostNameFromConnId(UWORD connectionId)
{
    cNetworkConnection* table = gNetworkConnectionTable.load();
    if (table == nullptr)
        return nullptr;
    gNetworkHostNameText = table->GetHostNameFromConnectionID(connectionId);
    return gNetworkHostNameText.c_str();
}

UBYTE NetworkGetNumberOfConnections()
{
    cNetworkConnection* table = gNetworkConnectionTable.load();
    return table != nullptr ? table->GetNumberOfConnections() : 0;
}

void SendNetworkMessage(const cKVNetMessage& message, eTransmitKind kind)
{
    if (cNetworkConnection* table = gNetworkConnectionTable.load())
        table->SendNetworkMessage(message, kind);
}

void SendNetworkDatagramMessage(const cKVNetMessage& message)
{
    if (cNetworkConnection* table = gNetworkConnectionTable.load())
        table->SendNetworkDatagramMessage(message);
}
