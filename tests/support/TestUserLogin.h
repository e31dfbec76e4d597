#pragma once

#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVCommon/UserPermissions.h"

#include <array>

// One flag for each user permission, indexed by its number.
using tUserPermissions = std::array<bool, USER_PERMISSION_COUNT>;

// Gives the current user exactly these permissions; each one that changes is reported (all 50
// the first time).
void SetCurrentUserPermissions(cUIUserProfileManager& profiles, const tUserPermissions& permissions);
// One permission changed from what the test user holds; the first time nothing else is granted.
// An unknown permission is traced and changes nothing.
void SetCurrentUserPermission(cUIUserProfileManager& profiles, eUserPermissions permission, bool granted);
