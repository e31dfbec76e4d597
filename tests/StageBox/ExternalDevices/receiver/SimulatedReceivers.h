#pragma once

#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnComponentId.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Wireless receivers as the rack meets them on the network, for the tests: each answers the
// rack's discovery with its device class, joins the rack's session or refuses, answers
// subscriptions, reads and settings from stored property values, and sends events. Driven by
// commands on standard input, one per line; it reports what the rack asked of it on standard
// output, one line each:
//
//   device <cid> <dcid> [accept|refuse|silent]   -> "device <node> <port>"
//   reject <cid> <address>      a subscription of the address is answered with a reject
//   value <cid> <address> <hex> the value a read answers ("-" for none)
//   event <cid> <address> <hex> stores the value and sends it as an event if it is subscribed
//   leave <cid>                 leaves the session
//   gone <cid>                  answers nothing any more
//
//   "ready", "advertised <node of the rack>", "join <node> <session>", "leave <node>",
//   "subscribe <node> <address>", "get <node> <address>", "set <node> <address> <hex>"
//
// Addresses are written in hexadecimal with a leading 0x.
class cSimulatedReceivers
{
public:
    cSimulatedReceivers();
    ~cSimulatedReceivers();

    cSimulatedReceivers(const cSimulatedReceivers&) = delete;
    cSimulatedReceivers& operator=(const cSimulatedReceivers&) = delete;

    // Runs until standard input ends; the exit code.
    int Run();

private:
    enum class eJoin { Accept, Refuse, Silent };

    struct sReceiver
    {
        CCid mCid;
        CCid mDcid;
        int mSocket = -1;
        eJoin mJoin = eJoin::Accept;
        bool mGone = false;
        bool mMember = false;
        CCid mRack;
        UWORD mSession = 0;
        ULONG mRackAddress = 0;
        UWORD mRackPort = 0;
        std::set<ULONG> mRejected;
        std::set<ULONG> mSubscribed;
        std::map<ULONG, std::vector<UBYTE>> mValues;
    };

    class cRequests;

    void HandleCommand(const std::string& line);
    void HandleDiscovery();
    void HandleSession(sReceiver& receiver);
    void SendEvent(sReceiver& receiver, ULONG address);
    sReceiver* Find(const std::string& cidText);

    int mDiscoverySocket = -1;
    std::vector<std::unique_ptr<sReceiver>> mReceivers;
};
