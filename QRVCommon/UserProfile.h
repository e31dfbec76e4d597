#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/UserPermissions.h"

#include <array>

class cKVNetMessage;

// One login of the system: its permissions, name, password value, whether it may log in, a free
// text and the scene recalled when it logs in. Names and texts are single lines: a control
// character taken in becomes a blank, so a profile always fits its one-line-per-item file.
class cUserProfile
{
public:
    static constexpr int kNameLength = 16;
    static constexpr int kTextLength = 154;
    static constexpr UWORD kNoStartScene = 0xFFFF;
    static constexpr UBYTE kMessageVersion = 1;

    // A new record: permissions 0 to 7, 48 and 49, nothing else; password value 0; not enabled;
    // start scene 0.
    cUserProfile();

    // The administrator: every permission, "Admin", enabled, no text, no start scene, and the
    // given password value (the administrator's default password is a setting of the unit).
    void CreateAdminProfile(ULONG passwordValue);

    // False, with "Unknown permission %d", for a number outside 0 to 49.
    bool HasPermission(eUserPermissions permission) const;
    void SetPermission(eUserPermissions permission, bool granted);
    // Takes all 50 grants of the other profile.
    void CopyPermissions(const cUserProfile& other) { mPermissions = other.mPermissions; }
    // The grant a new record gives the permission.
    static bool IsDefaultPermission(eUserPermissions permission);

    const char* GetName() const { return mName.data(); }
    // Keeps the first 16 characters.
    void SetName(const char* name);
    const char* GetText() const { return mText.data(); }
    // Keeps the first 154 characters.
    void SetText(const char* text);
    ULONG GetPasswordValue() const { return mPasswordValue; }
    void SetPasswordValue(ULONG value) { mPasswordValue = value; }
    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled) { mEnabled = enabled; }
    UWORD GetStartScene() const { return mStartScene; }
    void SetStartScene(UWORD scene) { mStartScene = scene; }

    // The profile message: UBYTE version 1, name, ULONG password value, UBYTE enabled, text,
    // UWORD start scene, 50 UBYTE permissions.
    UWORD GetKVNetMessageLength() const;
    // Writes the message at offset (the message must be long enough); answers the next offset.
    int PackKVNetMessage(cKVNetMessage& message, int offset) const;
    // False, and a new record, for another version or a message cut short (a string without its
    // NUL inside the payload included).
    bool UnpackKVNetMessage(const cKVNetMessage& message, int offset);

    bool operator==(const cUserProfile& other) const;
    bool operator!=(const cUserProfile& other) const { return !(*this == other); }

private:
    std::array<bool, USER_PERMISSION_COUNT> mPermissions{};
    std::array<char, kNameLength + 1> mName{};
    ULONG mPasswordValue = 0;
    bool mEnabled = false;
    std::array<char, kTextLength + 1> mText{};
    // A new record recalls no scene at its login: scene 0 would replace the settings a person
    // had made on the console the first time a newly enabled user logged in.
    UWORD mStartScene = 0;
};
