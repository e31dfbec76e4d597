#pragma once

#include "QRVCommon/TouchScreen/UIManagers/UserPermissionGroups.h"
#include "QRVCommon/UserProfile.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/ListItems.h"

#include <QPoint>
#include <QPointer>
#include <QRect>

#include <memory>

class QVBoxLayout;
class cListboxControlDriverWrapper;
class cListboxWidget;
class cQRVListboxWidget;
class cStyledPanel;
class cSwitchWidget;
class cTabBar;
class cTextDisplay;
class cSetPermissionsForm;

// The permissions form's widgets, built in code at the 1024 x 768 design size.
struct Ui_cSetPermissionsForm
{
    void setupUi(cSetPermissionsForm* form);

    QVBoxLayout* verticalLayout = nullptr;
    cStyledPanel* mMainPanel = nullptr;
    cTabBar* mTabBar = nullptr;
    cStyledPanel* mTabPanel = nullptr;
    cQRVListboxWidget* mPermissionsSelect = nullptr;
    cStyledPanel* mDetailsPanel = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    cTextDisplay* mDetailsTextDisplay = nullptr;
    cSwitchWidget* mActiveButton = nullptr;
    cSwitchWidget* mEnableAllButton = nullptr;
    cSwitchWidget* mDisableAllButton = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
};

// One permission of the open group: its name, and a tick (granted) or a cross at the right end.
// A touch on the tick or cross toggles it while modifications are enabled; a touch elsewhere on
// the row only selects it.
class cPermissionListItem : public cAbstractListItem
{
    Q_OBJECT

public:
    cPermissionListItem(eUserPermissions permission, bool active, bool modificationsEnabled, cListboxWidget* listbox);

    QString GetDescription() override;
    void CustomPaint(QPainter& painter, QRect& rect) override;
    bool MousePressed(int x) override;

    eUserPermissions GetPermission() const { return mPermission; }
    bool IsActive() const { return mActive; }
    void SetActive(bool active);
    // Null until the row is first painted.
    QRect GetIconRect() const { return mIconRect; }

Q_SIGNALS:
    void UserChangedPermission(eUserPermissions Permission, bool Active);

public Q_SLOTS:
    void PermissionStateChanged(eUserPermissions Permission, bool Active);
    void ModificationsEnabledChanged(bool Enabled);

private:
    eUserPermissions mPermission;
    bool mActive;
    bool mModificationsEnabled;
    QRect mIconRect;
};

// The permissions of one user profile on a tab per permission group. It edits a working copy
// only: Apply and Cancel take it off its parent's global layer and report Applied() or
// Cancelled(); the owner reads the copy's permissions on Applied(). In view mode the switches
// are disabled and the red button reads "Close". GUI thread only.
class cSetPermissionsForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kWidth = 840;
    static constexpr int kHeight = 443;

    cSetPermissionsForm(const cUserProfile& profile, cFormBase* parentForm);
    ~cSetPermissionsForm() override;

    // Every flag that differs from the working copy's is reported to the rows; then the whole
    // profile becomes the working copy.
    void SetUserProfile(const cUserProfile& profile);
    const cUserProfile& GetUserProfile() const { return mUserProfile; }
    void SetParentForm(cFormBase* form) { mParentForm = form; }
    void SetLocation(const QRect& location) { mLocation = location; }
    QRect GetLocation() const { return mLocation; }
    void SetModificationsEnabled(bool enabled);
    bool GetModificationsEnabled() const { return mModificationsEnabled; }
    void SetUserPermission(bool granted, eUserPermissions permission);

    eUserPermissionGroups GetCurrentGroup() const { return mCurrentGroup; }
    eUserPermissions GetSelectedPermission() const { return mSelectedPermission; }
    const Ui_cSetPermissionsForm& Ui() const { return *mUi; }

Q_SIGNALS:
    void Applied();
    void Cancelled();
    void PermissionStateChanged(eUserPermissions Permission, bool Active);
    void ModificationsEnabledChanged(bool Enabled);

public Q_SLOTS:
    void TabChanged(UBYTE Index);
    void PermissionSelectionChanged();
    void ActiveButtonStateChanged(UBYTE State);
    void EnableAllPressed();
    void DisableAllPressed();
    void ApplyButtonPressed();
    void CancelButtonPressed();
    void UserChangedPermission(eUserPermissions Permission, bool Active);
    // A press outside leaves the form open: only Apply or Cancel closes it.
    void ExternalCloseRequest(QPoint Point);

private:
    void CreateUI();
    void ConnectSignalSlots();
    void UpdatePermissionList();
    void SetGroupActive(bool active);
    void Close();

    std::unique_ptr<Ui_cSetPermissionsForm> mUi;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    cUserProfile mUserProfile;
    eUserPermissions mSelectedPermission = eUserPermissions(0);
    QRect mLocation;
    QPointer<cFormBase> mParentForm;
    eUserPermissionGroups mCurrentGroup = USER_PERMISSION_GROUP_SETUP;
    bool mModificationsEnabled = true;
    QPointer<cPermissionListItem> mSelectedItem;
};
