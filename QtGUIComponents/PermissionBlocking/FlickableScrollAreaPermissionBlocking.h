#pragma once

#include "QRVCommon/TouchScreen/UIManagers/UserPermissions.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/FlickableScrollArea.h"

#include <QPointer>

// A flickable scroll area for settings that need a user permission. Presses and drags work for
// everybody; while the current user lacks the permission a release is not passed on to the
// control, which is told to let go, and a message popup on the form says why. Until the UI
// managers exist no user is known, and the user counts as permitted.
class cFlickableScrollAreaPermissionBlocking : public cFlickableScrollArea
{
    Q_OBJECT

public:
    cFlickableScrollAreaPermissionBlocking(QWidget* parent, cFormBase* form, eUserPermissions permission,
                                           bool popupOnLocalLayer);
    ~cFlickableScrollAreaPermissionBlocking() override;

    void Init(eUserPermissions permission);
    void SetPermission(eUserPermissions permission);
    // Whether the current user holds the permission; true while there is no user profile manager,
    // false for an unknown permission.
    bool GetPermissionState() const;
    bool IsBlocked() const { return mBlocked; }
    void SetWillCreatePopup(bool willCreatePopup);
    void CreatePopup();
    void DestroyPopup();
    cPopupMessage* GetPopup() const { return mPopup; }

public Q_SLOTS:
    void PermissionChanged(bool Granted, eUserPermissions Permission);

protected:
    bool CheckClickPassThroughPermission(QMouseEvent* event, QWidget* child) override;

private:
    void ConnectToUserProfileManager();

    QPointer<cFormBase> mForm;
    QPointer<cPopupMessage> mPopup;
    eUserPermissions mPermission = USER_PERMISSION_FIRST;
    bool mBlocked = true;
    bool mPopupOnLocalLayer;
    bool mWillCreatePopup = true;
    bool mConnected = false;
};
