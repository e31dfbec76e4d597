#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/UserProfile.h"

#include <optional>

// Who is logged in, for the code that performs user actions: it answers their permission
// questions and announces an action refused for lack of a permission. Until the mirror of the
// rack's ten user profiles exists here, the owner logs a profile in directly.
class cUserIdentification : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 14;
    static constexpr UWORD kCurrentUserParameter = 0x1000;
    static constexpr UWORD kPermissionBlockedParameter = 0x100D;

    explicit cUserIdentification(const char* name);
    ~cUserIdentification() override;

    // False while nobody is logged in, else the current user's permission.
    bool GetCurrentUserPermission(eUserPermissions permission) const;
    // Null while nobody is logged in.
    const cUserProfile* GetCurrentUserProfile() const;
    // Informs 0x100D with no data: the user interface then says which action was refused.
    void PermissionBlocked();

    // A login; a profile that is not enabled is refused with a trace and leaves the current user.
    void LogIn(const cUserProfile& profile);

private:
    std::optional<cUserProfile> mCurrentUser;
};
