#include "KVNet/QT/UtilityPayload.h"

void MakeHelloPayload(UBYTE type, UWORD udpPort, UBYTE (&payload)[HELLO_PAYLOAD_LENGTH])
{
    payload[0] = type;
    payload[1] = KVNET_PROTOCOL_VERSION;
    payload[2] = UBYTE(udpPort >> 8);
    payload[3] = UBYTE(udpPort);
}

bool ParseHelloPayload(const UBYTE* payload, UWORD length, sHelloPayload& hello)
{
    if (payload == nullptr || length < HELLO_PAYLOAD_LENGTH)
        return false;
    if (payload[0] != UTILITY_HELLO && payload[0] != UTILITY_HELLO_ACK)
        return false;
    hello.mType = payload[0];
    hello.mVersion = payload[1];
    hello.mUDPPort = UWORD((payload[2] << 8) | payload[3]);
    return true;
}

bool IsByePayload(const UBYTE* payload, UWORD length)
{
    return payload != nullptr && length == BYE_PAYLOAD_LENGTH && payload[0] == 'B' && payload[1] == 'Y'
        && payload[2] == 'E';
}
