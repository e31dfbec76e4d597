#include "tests/support/TestUserLogin.h"

void SetCurrentUserPermissions(cUIUserProfileManager& profiles, const tUserPermissions& permissions)
{
    profiles.SetCurrentUserPermissions(permissions);
}

void SetCurrentUserPermission(cUIUserProfileManager& profiles, eUserPermissions permission, bool granted)
{
    profiles.SetCurrentUserPermission(permission, granted);
}
