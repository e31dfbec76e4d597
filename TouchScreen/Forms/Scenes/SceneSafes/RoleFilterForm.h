#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/UserPermissions.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Filters/SafesFilterConversion.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesMirrorForm.h"

#include <QByteArray>

// The Scenes page's "Role Safes" tab: the items a recall leaves alone while the current role is
// current, its role filter. The shared safes grid shows in its role filter value; the mirror
// links it to the current role's rack and surface role scene safe managers (role ID n to those
// numbered n + 1) and the form moves the links when the current role changes. Polling, Apply,
// Cancel and "Unsaved Changes" are every mirrored safes tab's. Users without the "Roles"
// permission see the grid locked.
class cRoleFilterForm : public cSafesMirrorForm<RoleFilters>
{
    Q_OBJECT

public:
    static constexpr eUserPermissions kRolesPermission = eUserPermissions(48);

    cRoleFilterForm(const cControlData& controlData, QWidget* parent);
    ~cRoleFilterForm() override;

    // The links leave the old role's managers before they are made to the new role's.
    void ChangeRole(UBYTE role);

    // The managers of role ID 0 to 4 with the units' prefixes in front; empty (traced) for a role
    // the system does not have or a path the link field cannot hold.
    static QByteArray RackManagerPath(UBYTE role);
    static QByteArray SurfaceManagerPath(UBYTE role);

    UBYTE GetRoleID() const { return mRoleID; }

public Q_SLOTS:
    void UserPermissionChanged(bool NewPermission, eUserPermissions Permission);

private:
    void CreateUI();
    // Makes (remove clear) or removes the links of the mirror to the role's two managers.
    void LinkRoleManagers(UBYTE role, bool remove);

    UBYTE mRoleID = 0;
};
