#pragma once

#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVCommon/UserPermissions.h"

#include <array>

// One flag for each user permission, indexed by its number.
using tUserPermissions = std::array<bool, USER_PERMISSION_COUNT>;

// Gives the current user exactly these permissions the way the console does: an enabled test
// user holding them is stored in the manager and logged in with its password. Two test users
// (8 and 9) take turns, so each call is a change of user, which reports every permission that
// differs from the previous user's; the first call after nobody was logged in reports all 50.
void SetCurrentUserPermissions(cUIUserProfileManager& profiles, const tUserPermissions& permissions);
// One permission changed from what the test user holds; a test user logged in for the first
// time starts with nothing granted. An unknown permission is traced and changes nothing.
void SetCurrentUserPermission(cUIUserProfileManager& profiles, eUserPermissions permission, bool granted);
