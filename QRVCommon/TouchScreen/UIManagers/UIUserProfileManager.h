#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/UIManagers/UserPermissions.h"
#include "QRVCommon/UserProfile.h"

#include <QObject>

#include <array>

// Told the outcome of a login before the user becomes current.
class cUserLoginListener
{
public:
    virtual ~cUserLoginListener() = default;
    virtual void LoginResult(UWORD user, bool success) = 0;
};

// The current user's permissions as the touch screen sees them, and the users' profiles. A new
// profile for the current user reports every permission whose grant changed (all of them for
// the first profile). GUI thread only.
class cUIUserProfileManager : public QObject
{
    Q_OBJECT

public:
    explicit cUIUserProfileManager(QObject* parent = nullptr);

    using tPermissions = std::array<bool, USER_PERMISSION_COUNT>;
    // Users 0 (the administrator) to 10.
    static constexpr UWORD kNumberOfProfiles = 11;
    // Users 0 to 9 log in.
    static constexpr UWORD kNumberOfLoginUsers = 10;
    static constexpr UWORD kNoUser = 0xFFFF;

    // False, with a trace, for a number outside 0 to 49.
    bool GetCurrentUserPermission(eUserPermissions permission) const;
    void SetCurrentUserPermissions(const tPermissions& permissions);
    // Grants or withdraws one permission of the current profile.
    void SetCurrentUserPermission(eUserPermissions permission, bool granted);

    // A new record, with a trace, for a user outside 0 to 10.
    cUserProfile GetUserProfile(UWORD user) const;
    // Replaces the user's profile and tells UserProfileChanged; refused, with a trace, for a user
    // outside 0 to 10.
    void SetUserProfile(UWORD user, const cUserProfile& profile);

    // Kept while nobody has logged in.
    UWORD GetCurrentUser() const { return mCurrentUser; }
    // Succeeds for an enabled user 0 to 9 whose stored password value is the one given; the
    // listener, if any, is told first. The user then becomes current, with its permissions.
    bool LoginUser(UWORD user, ULONG passwordValue, cUserLoginListener* listener);

Q_SIGNALS:
    void PermissionChanged(bool Granted, eUserPermissions Permission);
    void UserProfileChanged(UWORD User);
    void InitialLogin();
    void UserLogin(UWORD User);
    void CurrentUserChanged(UWORD User);

private:
    std::array<cUserProfile, kNumberOfProfiles> mProfiles;
    tPermissions mPermissions{};
    bool mHasProfile = false;
    UWORD mCurrentUser = kNoUser;
};
