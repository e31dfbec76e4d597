#include "QtGUIComponents/PermissionBlocking/FlickableScrollAreaPermissionBlocking.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

#include <QApplication>
#include <QMouseEvent>

cFlickableScrollAreaPermissionBlocking::cFlickableScrollAreaPermissionBlocking(QWidget* parent, cFormBase* form,
                                                                               eUserPermissions permission,
                                                                               bool popupOnLocalLayer)
    : cFlickableScrollArea(parent)
    , mForm(form)
    , mPopupOnLocalLayer(popupOnLocalLayer)
{
    Init(permission);
}

cFlickableScrollAreaPermissionBlocking::~cFlickableScrollAreaPermissionBlocking()
{
    DestroyPopup();
}

void cFlickableScrollAreaPermissionBlocking::Init(eUserPermissions permission)
{
    DestroyPopup();
    mWillCreatePopup = true;
    SetPermission(permission);
    ConnectToUserProfileManager();
}

void cFlickableScrollAreaPermissionBlocking::ConnectToUserProfileManager()
{
    cUIUserProfileManager* manager = cUIManagerHolder::Instance()->GetUserProfileManager();
    if (manager == nullptr || mConnected)
        return;
    connect(manager, &cUIUserProfileManager::PermissionChanged, this,
            &cFlickableScrollAreaPermissionBlocking::PermissionChanged);
    mConnected = true;
}

void cFlickableScrollAreaPermissionBlocking::SetPermission(eUserPermissions permission)
{
    if (!IsUserPermission(permission))
        DebugErrTrace(TRACE_HERE, "Unknown permission %d: the area stays blocked", int(permission));
    mPermission = permission;
    mBlocked = !GetPermissionState();
}

bool cFlickableScrollAreaPermissionBlocking::GetPermissionState() const
{
    if (!IsUserPermission(mPermission))
        return false;
    const cUIUserProfileManager* manager = cUIManagerHolder::Instance()->GetUserProfileManager();
    if (manager == nullptr)
        return true;
    return manager->GetCurrentUserPermission(mPermission);
}

void cFlickableScrollAreaPermissionBlocking::PermissionChanged(bool Granted, eUserPermissions Permission)
{
    if (Permission == mPermission)
        mBlocked = !Granted;
}

void cFlickableScrollAreaPermissionBlocking::SetWillCreatePopup(bool willCreatePopup)
{
    if (willCreatePopup == mWillCreatePopup)
        return;
    mWillCreatePopup = willCreatePopup;
    if (!willCreatePopup)
        DestroyPopup();
}

void cFlickableScrollAreaPermissionBlocking::CreatePopup()
{
    if (mForm.isNull() || mPopup)
        return;
    mPopup = new cPopupMessage(mForm, tr("User Permissions"),
                               tr("Current user does not have permission to modify these settings"), POPUP_BUTTONS_OK,
                               POPUP_ICON_NONE, mPopupOnLocalLayer, true);
}

void cFlickableScrollAreaPermissionBlocking::DestroyPopup()
{
    delete mPopup.data();
    mPopup = nullptr;
}

bool cFlickableScrollAreaPermissionBlocking::CheckClickPassThroughPermission(QMouseEvent* event, QWidget* child)
{
    // A manager created after this area: ask it now, and follow its changes from here on.
    if (!mConnected && cUIManagerHolder::Instance()->GetUserProfileManager() != nullptr) {
        mBlocked = !GetPermissionState();
        ConnectToUserProfileManager();
    }
    if (event->type() != QEvent::MouseButtonRelease || !mBlocked)
        return true;
    if (mWillCreatePopup) {
        CreatePopup();
        if (mPopup)
            mPopup->Display(UI_LAYER_13);
    }
    // Without its release the control would stay pressed: it lets go without acting.
    CancelPress(child);
    return false;
}

#include "moc_FlickableScrollAreaPermissionBlocking.cpp"
