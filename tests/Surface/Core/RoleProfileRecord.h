#pragma once

#include "QRVCommon/RoleProfile.h"
#include "QRVCommon/UserProfile.h"
#include "tests/support/ParameterMessaging.h"

#include <vector>

// The message form of a role profile, as the rack's "Role Manager" sends it for a role.
inline std::vector<UBYTE> RoleProfileRecord(UWORD first, UWORD last, const char* name = "R")
{
    cRoleProfile profile;
    profile.SetStartScene(first);
    profile.SetEndScene(last);
    profile.SetRoleName(name);
    cKVNetMessage message(profile.GetKVNetMessageLength());
    profile.PackKVNetMessage(message, 0);
    return PayloadOf(message);
}

// The message form of an enabled user profile, as the rack's "User Profile Manager" sends it.
inline std::vector<UBYTE> UserProfileRecord(const char* name)
{
    cUserProfile profile;
    profile.SetName(name);
    profile.SetEnabled(true);
    cKVNetMessage message(profile.GetKVNetMessageLength());
    profile.PackKVNetMessage(message, 0);
    return PayloadOf(message);
}
