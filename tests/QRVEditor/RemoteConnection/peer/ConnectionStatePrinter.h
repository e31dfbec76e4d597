#pragma once

class cRemoteConnectionManager;

// Prints what the editor's connection manager goes through, for a test reading the peer's
// output: "STATE <name>" for every state its machine enters, "REASON <text>" for every failure
// reason (a line break as "\n") and "LOWTTL <surface|stagebox> <0|1>" for the late-heartbeat
// warnings.
void PrintConnectionStates(cRemoteConnectionManager& manager);
