#include "QRVCommon/Surface/UserIdentification/UserIdentification.h"

#include "KVNet/Core/DebugTrace.h"

cUserIdentification::cUserIdentification(const char* name)
    : cNetObject(name, kNumberOfParameters, false, false)
{
}

cUserIdentification::~cUserIdentification()
{
    Unregister();
}

bool cUserIdentification::GetCurrentUserPermission(eUserPermissions permission) const
{
    return mCurrentUser.has_value() && mCurrentUser->HasPermission(permission);
}

const cUserProfile* cUserIdentification::GetCurrentUserProfile() const
{
    return mCurrentUser.has_value() ? &*mCurrentUser : nullptr;
}

void cUserIdentification::PermissionBlocked()
{
    PrepareOwnParameterMessage(kPermissionBlockedParameter, 0);
    InformOtherObjects(mMessage);
}

void cUserIdentification::LogIn(const cUserProfile& profile)
{
    if (!profile.IsEnabled()) {
        DebugErrTrace(TRACE_HERE, "User %s Profile is not active", profile.GetName());
        return;
    }
    mCurrentUser = profile;
}
