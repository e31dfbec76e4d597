#pragma once

#include "QRVCommon/TouchScreen/UIManagers/UserPermissions.h"
#include "QRVQtGUIComponents/FormContextMenuBase.h"

#include <QPointer>

class cFormBase;

// A form's slide-out context menu: made with the form as its Qt parent, it opens on the form's
// local layer over the form's context-menu area, unless it is locked to a permission the current
// user lacks. (Setup access is not asked for yet: the setup switch manager offers none.)
class cFormContextMenu : public cFormContextMenuBase
{
    Q_OBJECT

public:
    // fullScreen: the menu covers the whole 1024 x 768 screen, scaled.
    explicit cFormContextMenu(cFormBase* form, bool fullScreen = false);
    ~cFormContextMenu() override;

    void LockToPermission(eUserPermissions permission);
    bool RequestOpen() override;
    bool IsClosed() const override { return mClosed; }
    void ForceClose() override;

private:
    QRect Area() const;

    QPointer<cFormBase> mForm;
    bool mFullScreen;
    bool mClosed = true;
    bool mLocked = false;
    eUserPermissions mPermission = USER_PERMISSION_FIRST;
};
