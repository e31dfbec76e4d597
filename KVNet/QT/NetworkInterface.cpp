#include "KVNet/Core/NetworkInterface.h"

// The unit's connection table is not part of this build yet: with no table every send is
// dropped and no host can be reached, exactly as when the table has been torn down.

namespace {
cNetworkConnection* gNetworkConnectionTable = nullptr;
}

void SetNetworkConnection(cNetworkConnection* networkConnection)
{
    gNetworkConnectionTable = networkConnection;
}

cNetworkConnection* NetworkInitialise()
{
    return gNetworkConnectionTable;
}

UWORD NetworkFindConnection(const char*)
{
    return INVALID_CONNECTION_ID;
}

const char* NetworkGetHostNameFromConnId(UWORD)
{
    return nullptr;
}

UBYTE NetworkGetNumberOfConnections()
{
    return 0;
}

void SendNetworkMessage(const cKVNetMessage&)
{
}

void SendNetworkDatagramMessage(const cKVNetMessage&)
{
}
