#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/ChannelStripKey.h"

#include <vector>

// The follow-pan flags of one mix.
struct sFollowPanSetting
{
    sChannelStripKey mChannelStripKey;
    bool mFollow = false;
    bool mInvert = false;

    bool operator==(const sFollowPanSetting& other) const
    {
        return mChannelStripKey == other.mChannelStripKey && mFollow == other.mFollow && mInvert == other.mInvert;
    }
};

// The base of every object that holds a follow-pan list (the rack's settings, their mirrors and
// clients, the show archiver): the one message form of the whole list, 4 bytes per entry in list
// order (strip type, strip number, follow 0/1, invert 0/1).
class cFollowPanSettingsBase : public cNetObject
{
public:
    // Entries stay in insertion order; duplicates are allowed.
    typedef std::vector<sFollowPanSetting> containerType;

    cFollowPanSettingsBase(const char* name, UWORD numberOfParameters, bool tickScan, bool tockScan);
    ~cFollowPanSettingsBase() override;

    // Sets the message length to 4 bytes per entry and writes the list. A list too long for one
    // message (more than 16383 entries) is traced and leaves an empty message; false then.
    bool PackKVNetMessage(cKVNetMessage& message, const containerType& settings) const;
    // Replaces the list with the message's entries and returns true. A length that is not a
    // multiple of 4 is refused (false, list untouched); an entry with strip type 0 is skipped,
    // one with a type beyond the last strip type is traced and skipped.
    bool UnpackKVNetMessage(containerType& settings, const cKVNetMessage& message) const;

    static constexpr UWORD kBytesPerEntry = 4;
};
