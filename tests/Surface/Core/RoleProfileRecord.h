#pragma once

#include "QRVCommon/RoleProfile.h"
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
