#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

#include "KVNet/Core/DebugTrace.h"

cUIUserProfileManager::cUIUserProfileManager(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<eUserPermissions>("eUserPermissions");
}

bool cUIUserProfileManager::GetCurrentUserPermission(eUserPermissions permission) const
{
    if (!IsUserPermission(permission)) {
        DebugErrTrace(TRACE_HERE, "Unknown permission %d", int(permission));
        return false;
    }
    return mPermissions[size_t(permission)];
}

void cUIUserProfileManager::SetCurrentUserPermissions(const tPermissions& permissions)
{
    const tPermissions previous = mPermissions;
    const bool hadProfile = mHasProfile;
    mPermissions = permissions;
    mHasProfile = true;
    for (int i = USER_PERMISSION_FIRST; i <= USER_PERMISSION_LAST; ++i) {
        if (!hadProfile || previous[size_t(i)] != permissions[size_t(i)])
            Q_EMIT PermissionChanged(permissions[size_t(i)], static_cast<eUserPermissions>(i));
    }
}

void cUIUserProfileManager::SetCurrentUserPermission(eUserPermissions permission, bool granted)
{
    if (!IsUserPermission(permission)) {
        DebugErrTrace(TRACE_HERE, "Unknown permission %d", int(permission));
        return;
    }
    tPermissions permissions = mPermissions;
    permissions[size_t(permission)] = granted;
    SetCurrentUserPermissions(permissions);
}

cUserProfile cUIUserProfileManager::GetUserProfile(UWORD user) const
{
    if (user >= kNumberOfProfiles) {
        DebugErrTrace(TRACE_HERE, "User %d out of range", int(user));
        return cUserProfile();
    }
    return mProfiles[user];
}

void cUIUserProfileManager::SetUserProfile(UWORD user, const cUserProfile& profile)
{
    if (user >= kNumberOfProfiles) {
        DebugErrTrace(TRACE_HERE, "User %d out of range", int(user));
        return;
    }
    mProfiles[user] = profile;
    Q_EMIT UserProfileChanged(user);
}

bool cUIUserProfileManager::LoginUser(UWORD user, ULONG passwordValue, cUserLoginListener* listener)
{
    bool success = false;
    if (user < kNumberOfLoginUsers)
        success = mProfiles[user].IsEnabled() && mProfiles[user].GetPasswordValue() == passwordValue;
    else
        DebugErrTrace(TRACE_HERE, "Unknown User ID %d", int(user));
    if (listener != nullptr)
        listener->LoginResult(user, success);
    if (!success)
        return false;
    const UWORD previous = mCurrentUser;
    mCurrentUser = user;
    if (previous == kNoUser)
        Q_EMIT InitialLogin();
    Q_EMIT UserLogin(user);
    if (previous != user) {
        Q_EMIT CurrentUserChanged(user);
        tPermissions permissions{};
        for (int i = USER_PERMISSION_FIRST; i <= USER_PERMISSION_LAST; ++i)
            permissions[size_t(i)] = mProfiles[user].HasPermission(static_cast<eUserPermissions>(i));
        SetCurrentUserPermissions(permissions);
    }
    return true;
}
