#pragma once

#include "KVNet/Core/KVTypes.h"

class cKVNetMessage;

// A unit's network settings as the identity protocol carries them: 49 bytes, the DHCP flag, then
// the address, mask and gateway texts, each blank-padded to 16 characters with no terminator.
// The texts hold at most 15 characters and no trailing blanks.
struct sNetworkSettings
{
    static constexpr int kTextLength = 15;
    static constexpr int kFieldLength = 16;
    static constexpr UWORD kMessageLength = 1 + 3 * kFieldLength;

    sNetworkSettings() = default;
    sNetworkSettings(bool dhcp, const char* address, const char* mask, const char* gateway);

    // Each text is cut to 15 characters and loses its trailing blanks.
    void SetTexts(const char* address, const char* mask, const char* gateway);
    // Writes the 49 bytes from the offset; the message must hold them.
    void Pack(cKVNetMessage& message, int offset) const;
    // Reads the DHCP flag and, when withTexts, the three texts of a message of at least 49
    // bytes; false, with nothing changed, for a shorter one.
    bool Unpack(const cKVNetMessage& message, bool withTexts);

    // Copies up to 15 characters of a field, stopping at a terminator, and drops trailing blanks.
    static void CopyText(char* to, const char* from, int length);

    bool mDHCP = false;
    char mIPAddress[kTextLength + 1] = {};
    char mSubnetMask[kTextLength + 1] = {};
    char mGateway[kTextLength + 1] = {};
};
