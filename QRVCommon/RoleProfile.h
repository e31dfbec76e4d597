#pragma once

#include "KVNet/Core/KVTypes.h"

#include <array>

class cKVNetMessage;

// One role of the system: the range of scenes a user in that role may recall, and its name.
class cRoleProfile
{
public:
    static constexpr int kNameLength = 8;
    static constexpr UWORD kLastScene = 499;
    static constexpr UBYTE kMessageVersion = 1;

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
    // Writes the message at offset (the message must be long enough); answers the next offset.
    int PackKVNetMessage(cKVNetMessage& message, int offset) const;
    // False, traced, and a reset profile for another version or a message cut short.
    bool UnpackKVNetMessage(const cKVNetMessage& message, int offset);

    // Start, end and the first 8 characters of the name.
    bool operator==(const cRoleProfile& other) const;
    bool operator!=(const cRoleProfile& other) const { return !(*this == other); }

private:
    UWORD mStartScene = 0;
    UWORD mEndScene = kLastScene;
    std::array<char, kNameLength + 1> mName{};
};
