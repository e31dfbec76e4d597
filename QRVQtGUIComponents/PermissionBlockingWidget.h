#pragma once

#include "QRVCommon/TouchScreen/UIManagers/UserPermissions.h"
#include "QRVQtGUIComponents/BlockingWidget.h"

// Blocks while the current user lacks a permission. Without a user profile manager every
// permission counts as granted; the next SetPermission asks a manager made later.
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
    // Asks the profile manager now; true without one.
    bool GetPermissionState() const;

public Q_SLOTS:
    void PermissionChanged(bool Granted, eUserPermissions Permission);

private:
    void ConnectToUserProfileManager();

    eUserPermissions mPermission = USER_PERMISSION_FIRST;
    bool mUserHasPermission = false;
    bool mEnabled = true;
};
