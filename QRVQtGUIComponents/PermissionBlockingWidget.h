#pragma once

#include "QRVCommon/TouchScreen/UIManagers/UserPermissions.h"
#include "QRVQtGUIComponents/BlockingWidget.h"

// Blocks while the current user lacks a permission. Until a user profile manager exists no user
// is known and the overlay blocks, as the permission-blocking scroll area does; the first change
// the manager reports, or the next SetPermission, brings it in line.
class cPermissionBlockingWidget : public cBlockingWidget
{
    Q_OBJECT

public:
    cPermissionBlockingWidget(cFormBase* form, eUserPermissions permission, bool popupOnLocalLayer);
    cPermissionBlockingWidget(QWidget* covered, cFormBase* form, eUserPermissions permission,
                              bool popupOnLocalLayer);

    bool IsBlocking() const override;
    void CreatePopup() override;

    void Init(eUserPermissions permission);
    void SetPermission(eUserPermissions permission);
    eUserPermissions GetPermission() const { return mPermission; }
    void SetEnabled(bool enabled);
    void UpdateBlockingEnabled();
    // Asks the profile manager now; false without one: while the user profiles are not there,
    // nobody is known to hold the right, so the covered controls stay locked rather than open.
    bool GetPermissionState() const;

public Q_SLOTS:
    void PermissionChanged(bool Granted, eUserPermissions Permission);

private:
    void ConnectToUserProfileManager();

    eUserPermissions mPermission = USER_PERMISSION_FIRST;
    bool mUserHasPermission = false;
    bool mEnabled = true;
};
