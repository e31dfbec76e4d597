#pragma once

#include "KVNet/Core/KVTypes.h"

// The housekeeping payloads a connection carries in utility frames: HELLO and HELLO ACK, which
// exchange the UDP ports of a new connection, the one-byte heartbeat and "BYE". The first byte
// is the type, except for BYE, which is known by its whole content.
constexpr UBYTE UTILITY_HELLO = 0x01;
constexpr UBYTE UTILITY_HELLO_ACK = 0x02;
constexpr UBYTE UTILITY_HEARTBEAT = 0x03;
constexpr UBYTE KVNET_PROTOCOL_VERSION = 3;
constexpr UWORD HELLO_PAYLOAD_LENGTH = 4;
constexpr UWORD BYE_PAYLOAD_LENGTH = 3;
// How long a new connection may take, from being accepted or opened, to complete HELLO and HELLO
// ACK before it is closed. A unit says HELLO as soon as its stream is up and answers one at once,
// so only something that is not a unit (a port scanner, a stray client, a peer that sends bytes
// that never make a HELLO) takes longer, and without this it would hold its connection id for
// good: it has no UDP channel, so no heartbeat would ever time it out.
constexpr int KVNET_HELLO_DEADLINE_MS = 5000;

struct sHelloPayload
{
    UBYTE mType = 0;
    UBYTE mVersion = 0;
    UWORD mUDPPort = 0;
};

// The HELLO or HELLO ACK payload announcing a UDP port: type, protocol version, port high byte
// first.
void MakeHelloPayload(UBYTE type, UWORD udpPort, UBYTE (&payload)[HELLO_PAYLOAD_LENGTH]);
// Reads a HELLO or HELLO ACK from received bytes; false when the payload is not one or is too
// short to hold its four bytes.
bool ParseHelloPayload(const UBYTE* payload, UWORD length, sHelloPayload& hello);
bool IsByePayload(const UBYTE* payload, UWORD length);
