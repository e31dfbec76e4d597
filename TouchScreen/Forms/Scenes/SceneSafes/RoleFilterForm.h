#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/UserPermissions.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QByteArray>

#include <memory>

class QResizeEvent;
class QTimerEvent;
class cPopupMessage;
class cQuickScenesWidget;
class cSafesUnsavedChanges;
struct RoleFilters;
template <typename tValue>
class cUISceneSafeNetObject;

// The Scenes page's "Role Safes" tab: the items a recall leaves alone while the current role is
// current, its role filter. The shared safes grid shows in its role filter value; a scene safe
// mirror links it to the current role's rack and surface role scene safe managers (role ID n to
// those numbered n + 1) and moves the links when the current role changes. While shown the form
// asks every 500 ms whether the grid differs from what the managers hold; Apply sends it, Cancel
// takes it back, and leaving the tab with edits not applied asks first. Users without the
// "Roles" permission see the grid locked.
class cRoleFilterForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kWidth = 790;
    static constexpr int kHeight = 560;
    static constexpr eUserPermissions kRolesPermission = eUserPermissions(48);
    static constexpr int kDirtyPollMilliseconds = 500;

    cRoleFilterForm(const cControlData& controlData, QWidget* parent);
    ~cRoleFilterForm() override;

    void AboutToHideForm() override;
    void AboutToShowForm() override;
    bool TabCanClose() override;
    // The links leave the old role's managers before they are made to the new role's.
    void ChangeRole(UBYTE role);

    // The managers of role ID 0 to 4 with the units' prefixes in front; empty (traced) for a role
    // the system does not have or a path the link field cannot hold.
    static QByteArray RackManagerPath(UBYTE role);
    static QByteArray SurfaceManagerPath(UBYTE role);

    // Null where the holder has no safes models (a test's system without them).
    cQuickScenesWidget* GetView() const { return mQuickScenesWidget; }
    cUISceneSafeNetObject<RoleFilters>* GetNetObject() const { return mSceneSafeNetObject.get(); }
    cPopupMessage* GetUnsavedChangesPopup() const;
    UBYTE GetRoleID() const { return mRoleID; }
    bool IsDirtyPollRunning() const { return mDirtyTimerID != 0; }

public Q_SLOTS:
    void ApplyPressed();
    void CancelPressed();
    void NewMixerConfiguration();
    void UserPermissionChanged(bool NewPermission, eUserPermissions Permission);

protected:
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private:
    void CreateUI();
    // Makes (remove clear) or removes the links of the mirror to the role's two managers.
    void LinkRoleManagers(UBYTE role, bool remove);
    void SetDirty(bool dirty);

    cQuickScenesWidget* mQuickScenesWidget = nullptr;
    std::unique_ptr<cUISceneSafeNetObject<RoleFilters>> mSceneSafeNetObject;
    int mDirtyTimerID = 0;
    std::unique_ptr<cSafesUnsavedChanges> mUnsavedChanges;
    UBYTE mRoleID = 0;
};
