#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QtGlobal>

#include <array>

// The 48-byte SNTP packet as the client sends and reads it: a request asking for the server's
// time, and the checks a reply must pass before its transmit stamp is believed.
namespace SNTPPacket {

constexpr int kLength = 48;
constexpr quint16 kServerPort = 123;
// Milliseconds from 1900-01-01 (the NTP era) to 1970-01-01.
constexpr qint64 kNTPEpochToUnixMs = 2208988800000LL;

using tPacket = std::array<UBYTE, kLength>;

// Leap indicator 3, version 4, client mode, poll 2^6 s, precision 2^-20 s; every stamp zero but
// the transmit stamp, which carries the nonce a reply must echo as its origin stamp.
tPacket CreateRequest(quint64 nonce);

// Milliseconds since 1970-01-01 UTC of a reply's transmit stamp (bytes 40 to 47).
qint64 TransmitTimeMs(const UBYTE* reply);

// Why a reply of that length cannot answer the request that carried the nonce (short, not a
// server's, another origin stamp); null when it can.
const char* RejectReason(const UBYTE* reply, int length, quint64 nonce);

} // namespace SNTPPacket
