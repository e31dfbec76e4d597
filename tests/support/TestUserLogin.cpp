#include "tests/support/TestUserLogin.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/Encryption.h"
#include "QRVCommon/UserProfile.h"

#include <cstddef>

namespace {

constexpr UWORD kFirstTestUser = 8;
constexpr UWORD kSecondTestUser = 9;

ULONG TestPasswordValue()
{
    return cEncryption::EncryptPassword("tester");
}

bool IsTestUser(UWORD user)
{
    return user == kFirstTestUser || user == kSecondTestUser;
}

} // namespace

void SetCurrentUserPermissions(cUIUserProfileManager& profiles, const tUserPermissions& permissions)
{
    const UWORD user = profiles.GetCurrentUser() == kFirstTestUser ? kSecondTestUser : kFirstTestUser;
    cUserProfile profile;
    profile.SetName("Tester");
    profile.SetPasswordValue(TestPasswordValue());
    profile.SetEnabled(true);
    profile.SetStartScene(cUserProfile::kNoStartScene);
    for (int i = USER_PERMISSION_FIRST; i <= USER_PERMISSION_LAST; ++i)
        profile.SetPermission(static_cast<eUserPermissions>(i), permissions[size_t(i)]);
    profiles.SetUserProfile(user, profile);
    // The profile goes out at once, so that the rack and the surface hold the enabled user
    // before its login reaches them on the next tick.
    profiles.SendUserProfileMessage(user);
    profiles.LoginUser(user, TestPasswordValue(), nullptr);
}

void SetCurrentUserPermission(cUIUserProfileManager& profiles, eUserPermissions permission, bool granted)
{
    if (!IsUserPermission(permission)) {
        DebugErrTrace(TRACE_HERE, "Unknown permission %d", int(permission));
        return;
    }
    tUserPermissions permissions{};
    if (IsTestUser(profiles.GetCurrentUser())) {
        const cUserProfile current = profiles.GetCurrentUserProfile();
        for (int i = USER_PERMISSION_FIRST; i <= USER_PERMISSION_LAST; ++i)
            permissions[size_t(i)] = current.HasPermission(static_cast<eUserPermissions>(i));
    }
    permissions[size_t(permission)] = granted;
    SetCurrentUserPermissions(profiles, permissions);
}
