#pragma once

#include "KVNet/Core/KVNetMessage.h"

class cNetworkConnection;

// How a message for another unit may be treated while it waits to be sent.
enum eTransmitKind {
    // Sent as it is, in its place.
    TRANSMIT_IN_ORDER,
    // An object's change of a parameter whose payload is the parameter's whole value: while it
    // waits, a newer change of the same parameter from the same object to the same destination
    // may take its place, so that a slow peer gets the latest value.
    TRANSMIT_REPLACEABLE
};

// How the library core reaches the unit's table of network connections without knowing its
// class. Every function is harmless when there is no table: sends are dropped, lookups find
// nothing.
void SetNetworkConnection(cNetworkConnection* networkConnection);
cNetworkConnection* NetworkInitialise();
// The id of a connection to the host, opening one (blocking) when none exists; 0xFFFF on failure.
UWORD NetworkFindConnection(const char* hostName);
// The id of a connection to the host that is up, or 0xFFFF; never opens one.
UWORD NetworkFindOpenConnection(const char* hostName);
// Starts opening a connection to the host and returns at once: the id the attempt holds, or
// 0xFFFF when none can be started. The registry is told when the attempt is over
// (cRegistryRouter::ConnectionAttemptFinished, with that id and the host name).
UWORD NetworkStartConnection(const char* hostName);
// The connection's host name, "" when the id names no connection, null when there is no table.
const char* NetworkGetHostNameFromConnId(UWORD connectionId);
UBYTE NetworkGetNumberOfConnections();
void SendNetworkMessage(const cKVNetMessage& message, eTransmitKind kind = TRANSMIT_IN_ORDER);
void SendNetworkDatagramMessage(const cKVNetMessage& message);
