#pragma once

#include "KVNet/QT/ConnectionBase.h"

#include <functional>

// The framing's receiving half on its own, for KVNet bytes that arrive elsewhere than on a
// connection of the table (a plain socket, a captured stream, generated input): every complete
// message frame and utility frame is handed to a function. It sends nothing.
class cFrameReader : public cConnectionBase
{
public:
    using tMessageHandler = std::function<void(cKVNetMessage& message)>;
    using tUtilityHandler = std::function<void(const UBYTE* payload, UWORD length)>;

    explicit cFrameReader(tMessageHandler onMessage, tUtilityHandler onUtility = nullptr);

    void SendMessage(const cKVNetMessage&) override {}
    void SendMessage(const UBYTE*, UWORD) override {}
    void KVNetMessageReceived(cKVNetMessage& message) override;
    void UtilMessageReceived(UBYTE*, UWORD) override {}
    void CheckDisconnectMessage(UBYTE* payload, UWORD length) override;

private:
    tMessageHandler mOnMessage;
    tUtilityHandler mOnUtility;
};
