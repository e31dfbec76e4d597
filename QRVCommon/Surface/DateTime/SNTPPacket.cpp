#include "QRVCommon/Surface/DateTime/SNTPPacket.h"

namespace {

quint64 ReadBigEndian64(const UBYTE* bytes)
{
    quint64 value = 0;
    for (int n = 0; n < 8; ++n)
        value = (value << 8) | bytes[n];
    return value;
}

constexpr int kOriginStamp = 24;
constexpr int kTransmitStamp = 40;
constexpr UBYTE kServerMode = 4;

} // namespace

namespace SNTPPacket {

tPacket CreateRequest(quint64 nonce)
{
    tPacket request{};
    request[0] = 0xE3;
    request[1] = 0;
    request[2] = 6;
    request[3] = 0xEC;
    for (int n = 0; n < 8; ++n)
        request[size_t(kTransmitStamp + n)] = UBYTE(nonce >> (56 - 8 * n));
    return request;
}

qint64 TransmitTimeMs(const UBYTE* reply)
{
    const quint64 seconds = ReadBigEndian64(reply + kTransmitStamp) >> 32;
    const quint64 fraction = ReadBigEndian64(reply + kTransmitStamp) & 0xFFFFFFFFULL;
    return qint64(seconds * 1000 + ((fraction * 1000) >> 32)) - kNTPEpochToUnixMs;
}

const char* RejectReason(const UBYTE* reply, int length, quint64 nonce)
{
    // The socket takes datagrams from anyone on the network: only a server's answer that echoes
    // the last request's nonce may move the clock. The stratum is not looked at, so a rack whose
    // clock is not synchronised is still heard and its unset year found.
    if (reply == nullptr || length < kLength)
        return "shorter than an SNTP packet";
    if ((reply[0] & 0x07) != kServerMode)
        return "not a server's reply";
    if (ReadBigEndian64(reply + kOriginStamp) != nonce)
        return "not the answer to the last request";
    return nullptr;
}

} // namespace SNTPPacket
