#pragma once

#include "KVNet/Core/KVNetMessage.h"

class cNetworkConnection;

// How the library core reaches the unit's table of network connections without knowing its
// class. Every function is harmless when there is no table: sends are dropped, lookups find
// nothing.
void SetNetworkConnection(cNetworkConnection* networkConnection);
cNetworkConnection* NetworkInitialise();
// The id of a connection to the host, opening one (blocking) when none exists; 0xFFFF on failure.
UWORD NetworkFindConnection(const char* hostName);
// The connection's host name, "" when the id names no connection, null when there is no table.
const char* NetworkGetHostNameFromConnId(UWORD connectionId);
UBYTE NetworkGetNumberOfConnections();
void SendNetworkMessage(const cKVNetMessage& message);
void SendNetworkDatagramMessage(const cKVNetMessage& message);
