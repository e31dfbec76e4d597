#include "TouchScreen/Core/Common/FormContextMenu.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

cFormContextMenu::cFormContextMenu(cFormBase* form, bool fullScreen)
    : cFormContextMenuBase(true, false, false, form)
    , mForm(form)
    , mFullScreen(fullScreen)
{
    setObjectName(QStringLiteral("FormContextMenu"));
    hide();
}

cFormContextMenu::~cFormContextMenu() = default;

void cFormContextMenu::LockToPermission(eUserPermissions permission)
{
    mLocked = true;
    mPermission = permission;
}

QRect cFormContextMenu::Area() const
{
    if (mFullScreen || mForm.isNull()) {
        const double s = cScreenScaling::GetScalingFactor();
        return QRect(0, 0, static_cast<int>(1024 * s), static_cast<int>(768 * s));
    }
    return mForm->GetContextMenuGeometry();
}

bool cFormContextMenu::RequestOpen()
{
    if (mForm.isNull())
        return false;
    if (mLocked) {
        cUIUserProfileManager* profiles = cUIManagerHolder::Instance()->GetUserProfileManager();
        if (profiles == nullptr || !profiles->GetCurrentUserPermission(mPermission))
            return false;
    }
    mClosed = false;
    mForm->AddToLocalLayer(this, Area(), UI_LAYER_11, false);
    return true;
}

void cFormContextMenu::ForceClose()
{
    if (mForm.isNull())
        return;
    mClosed = true;
    mForm->RemoveFromLocalLayer(this);
}
