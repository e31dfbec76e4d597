#pragma once

#include "KVNet/Core/NetObject.h"

// Relays an "Event Log Server" to clients that cannot link to the server themselves: whatever
// the server sends the echo on 0x1000 to 0x1007 goes on unchanged to the echo's own links of
// that parameter, and a client that links the echo's recent (0x1001) or historic (0x1002) list
// with sync makes the echo ask the server for both lists (0x1004), which then come back through
// it. The echo keeps nothing itself.
class cEventLogEcho : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 11;
    static constexpr UWORD kFirstRelayedParameter = 0x1000;
    static constexpr UWORD kLastRelayedParameter = 0x1007;
    static constexpr UWORD kRecentListParameter = 0x1001;
    static constexpr UWORD kHistoricListParameter = 0x1002;
    static constexpr UWORD kSendListsParameter = 0x1004;

    explicit cEventLogEcho(const char* name);
    ~cEventLogEcho() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Asks the server (the echo's links of 0x1004) for both lists.
    void RequestSync();
};
