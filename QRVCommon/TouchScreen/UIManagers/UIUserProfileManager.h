#pragma once

#include "QRVCommon/TouchScreen/UIManagers/UserPermissions.h"

#include <QObject>

#include <array>

// The current user's permissions as the touch screen sees them. A new profile for the current
// user reports every permission whose grant changed (all of them for the first profile).
class cUIUserProfileManager : public QObject
{
    Q_OBJECT

public:
    explicit cUIUserProfileManager(QObject* parent = nullptr);

    using tPermissions = std::array<bool, USER_PERMISSION_COUNT>;

    // False, with a trace, for a number outside 0 to 49.
    bool GetCurrentUserPermission(eUserPermissions permission) const;
    void SetCurrentUserPermissions(const tPermissions& permissions);
    // Grants or withdraws one permission of the current profile.
    void SetCurrentUserPermission(eUserPermissions permission, bool granted);

Q_SIGNALS:
    void PermissionChanged(bool Granted, eUserPermissions Permission);

private:
    tPermissions mPermissions{};
    bool mHasProfile = false;
};
