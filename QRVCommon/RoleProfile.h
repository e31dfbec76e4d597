#pragma once

#include "KVNet/Core/KVTypes.h"

#include <array>

class cKVNetMessage;

// One role of the system: the range of scenes a user in that role may recall, and its name.
// The record's memory image (start and end scene, the name and its terminator, padding, then a
// reserved 64-bit value at byte 16; 24 bytes) is the block the rack's role manager keeps per
// role in its non-volatile storage.
class cRoleProfile
{
public:
    static constexpr int kNameLength = 8;
    static constexpr UWORD kLastScene = 499;
    static constexpr UBYTE kMessageVersion = 1;
    // Version, start and end scene, and the name's terminator.
    static constexpr int kMinimumMessageLength = 6;

    // Scenes 0 to 499, no name.
    cRoleProfile() { Reset(); }
    void Reset();

    UWORD GetStartScene() const { return mStartScene; }
    UWORD GetEndScene() const { return mEndScene; }
    void SetStartScene(UWORD scene) { mStartScene = scene; }
    void SetEndScene(UWORD scene) { mEndScene = scene; }
    const char* GetRoleName() const { return mName.data(); }
    // Keeps the first 8 characters.
    void SetRoleName(const char* name);

    // The profile message: UBYTE version 1, UWORD start, UWORD end, the name and its NUL.
    UWORD GetKVNetMessageLength() const;
    // Sizes the message to the profile's message and writes it.
    static void PackKVNetMessage(cRoleProfile profile, cKVNetMessage& message);
    // The profile the whole payload holds; the default profile, traced, for another version or
    // a payload cut short.
    static cRoleProfile UnpackKVNetMessage(const cKVNetMessage& message);

    // The same within a larger message: writes at offset (the message must be long enough) and
    // answers the next offset.
    int PackKVNetMessage(cKVNetMessage& message, int offset) const;
    // False, traced, and a reset profile for another version or a message cut short. A name
    // runs to its NUL or to its eighth character, whichever comes first; a payload that ends
    // before either is cut short.
    bool UnpackKVNetMessage(const cKVNetMessage& message, int offset);

    // Start, end and the first 8 characters of the name; the reserved value is not compared.
    bool operator==(const cRoleProfile& other) const;
    bool operator!=(const cRoleProfile& other) const { return !(*this == other); }

private:
    UWORD mStartScene = 0;
    UWORD mEndScene = kLastScene;
    std::array<char, kNameLength + 1> mName{};
    uint64_t mReserved = 0;
};
