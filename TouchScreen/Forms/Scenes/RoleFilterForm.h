#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/UserPermissions.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Scenes/SafesFilterConversion.h"
#include "TouchScreen/Forms/Scenes/UISceneSafeNetObject.h"

#include <QByteArray>

class QTimerEvent;
class cPopupMessage;
class cQuickScenesWidget;

// The Scenes page's "Role Safes" tab: the items a recall leaves alone while the current role is
// current, its role filter. The shared safes grid shows in its role filter value; the mirror
// links it to the current role's rack and surface role scene safe managers (role ID n to those
// numbered n + 1) and the form moves the links when the current role changes. While shown it
// polls whether the grid holds edits not yet applied, and "Unsaved Changes" holds a tab change
// while it does. Users without the "Roles" permission see the grid locked.
class cRoleFilterForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr eUserPermissions kRolesPermission = eUserPermissions(48);

    cRoleFilterForm(const cControlData& controlData, QWidget* parent);
    ~cRoleFilterForm() override;

protected:
    void timerEvent(QTimerEvent* event) override;

public:
    void AboutToHideForm() override;
    void AboutToShowForm() override;

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

public:
    bool TabCanClose() override;

    // The links leave the old role's managers before they are made to the new role's.
    void ChangeRole(UBYTE role);

    // The managers of role ID 0 to 4 with the units' prefixes in front; empty (traced) for a role
    // the system does not have or a path the link field cannot hold.
    static QByteArray RackManagerPath(UBYTE role);
    static QByteArray SurfaceManagerPath(UBYTE role);

    UBYTE GetRoleID() const { return mRoleID; }
    // Null where the holder has no safes models (a test's system without them).
    cQuickScenesWidget* GetView() const { return mQuickScenesWidget; }
    cUISceneSafeNetObject<RoleFilters>* GetSceneSafeNetObject() const { return mSceneSafeNetObject; }
    cPopupMessage* GetUnsavedChangesPopup() const { return mUnsavedChangesPopup; }
    bool IsPollingDirty() const { return mDirtyTimerID != 0; }

public Q_SLOTS:
    void ApplyPressed();
    void CancelPressed();
    void NewMixerConfiguration();
    void UserPermissionChanged(bool NewPermission, eUserPermissions Permission);

private:
    void CreateUI();
    // Makes (remove clear) or removes the links of the mirror to the role's two managers.
    void LinkRoleManagers(UBYTE role, bool remove);

    cQuickScenesWidget* mQuickScenesWidget = nullptr;
    cUISceneSafeNetObject<RoleFilters>* mSceneSafeNetObject = nullptr;
    int mDirtyTimerID;
    cPopupMessage* mUnsavedChangesPopup = nullptr;
    UBYTE mRoleID = 0;
};
