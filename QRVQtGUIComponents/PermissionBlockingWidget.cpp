#include "QRVQtGUIComponents/PermissionBlockingWidget.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/FormBase.h"

cPermissionBlockingWidget::cPermissionBlockingWidget(cFormBase* form, eUserPermissions permission,
                                                     bool popupOnLocalLayer)
    : cPermissionBlockingWidget(static_cast<QWidget*>(form), form, permission, popupOnLocalLayer)
{
}

cPermissionBlockingWidget::cPermissionBlockingWidget(QWidget* covered, cFormBase* form, eUserPermissions permission,
                                                     bool popupOnLocalLayer)
    : cBlockingWidget(covered, form, popupOnLocalLayer)
{
    Init(permission);
}

void cPermissionBlockingWidget::Init(eUserPermissions permission)
{
    setObjectName(QStringLiteral("PermissionBlockingWidget"));
    mEnabled = true;
    mPermission = permission;
    mUserHasPermission = GetPermissionState();
    UpdateBlockingEnabled();
    ConnectToUserProfileManager();
}

void cPermissionBlockingWidget::ConnectToUserProfileManager()
{
    if (cUIUserProfileManager* manager = cUIManagerHolder::Instance()->GetUserProfileManager())
        connect(manager, &cUIUserProfileManager::PermissionChanged, this,
                &cPermissionBlockingWidget::PermissionChanged, Qt::UniqueConnection);
}

bool cPermissionBlockingWidget::GetPermissionState() const
{
    cUIUserProfileManager* manager = cUIManagerHolder::Instance()->GetUserProfileManager();
    return manager == nullptr || manager->GetCurrentUserPermission(mPermission);
}

bool cPermissionBlockingWidget::IsBlocking() const
{
    return GetBlockingEnabled() && mEnabled;
}

void cPermissionBlockingWidget::CreatePopup()
{
    MakePopup(tr("User Permissions"), tr("Current user does not have permission to modify these settings"),
              IsPopupOnLocalLayer());
}

void cPermissionBlockingWidget::PermissionChanged(bool Granted, eUserPermissions Permission)
{
    if (Permission != mPermission)
        return;
    mUserHasPermission = Granted;
    UpdateBlockingEnabled();
}

void cPermissionBlockingWidget::SetPermission(eUserPermissions permission)
{
    mPermission = permission;
    mUserHasPermission = GetPermissionState();
    ConnectToUserProfileManager();
    UpdateBlockingEnabled();
}

void cPermissionBlockingWidget::SetEnabled(bool enabled)
{
    if (enabled == mEnabled)
        return;
    mEnabled = enabled;
    UpdateBlockingEnabled();
}

void cPermissionBlockingWidget::UpdateBlockingEnabled()
{
    SetBlockingEnabled(mEnabled && !mUserHasPermission);
}

#include "moc_PermissionBlockingWidget.cpp"
