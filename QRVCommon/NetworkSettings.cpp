#include "QRVCommon/NetworkSettings.h"

#include "KVNet/Core/KVNetMessage.h"

#include <cstring>

sNetworkSettings::sNetworkSettings(bool dhcp, const char* address, const char* mask, const char* gateway)
    : mDHCP(dhcp)
{
    SetTexts(address, mask, gateway);
}

void sNetworkSettings::CopyText(char* to, const char* from, int length)
{
    std::memset(to, 0, kTextLength + 1);
    int count = 0;
    while (from != nullptr && count < length && count < kTextLength && from[count] != '\0') {
        to[count] = from[count];
        ++count;
    }
    while (count > 0 && to[count - 1] == ' ')
        to[--count] = '\0';
}

void sNetworkSettings::SetTexts(const char* address, const char* mask, const char* gateway)
{
    CopyText(mIPAddress, address, kTextLength);
    CopyText(mSubnetMask, mask, kTextLength);
    CopyText(mGateway, gateway, kTextLength);
}

void sNetworkSettings::Pack(cKVNetMessage& message, int offset) const
{
    message.SetDataBufferUBYTE(mDHCP ? 1 : 0, offset);
    const char* const texts[] = {mIPAddress, mSubnetMask, mGateway};
    for (int t = 0; t < 3; ++t) {
        const size_t length = std::strlen(texts[t]);
        for (int n = 0; n < kFieldLength; ++n)
            message.SetDataBufferUBYTE(size_t(n) < length ? UBYTE(texts[t][n]) : UBYTE(' '), offset + 1 + t * kFieldLength + n);
    }
}

bool sNetworkSettings::Unpack(const cKVNetMessage& message, bool withTexts)
{
    if (!message.IsInPayload(0, kMessageLength))
        return false;
    mDHCP = message.GetDataBufferUBYTE(0) != 0;
    if (!withTexts)
        return true;
    char* const texts[] = {mIPAddress, mSubnetMask, mGateway};
    for (int t = 0; t < 3; ++t) {
        char field[kFieldLength] = {};
        message.GetDataBufferBytes(reinterpret_cast<UBYTE*>(field), kFieldLength, 1 + t * kFieldLength);
        CopyText(texts[t], field, kTextLength);
    }
    return true;
}
