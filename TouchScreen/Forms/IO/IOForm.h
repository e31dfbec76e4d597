#pragma once

#include "QRVCommon/UserPermissions.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "TouchScreen/Forms/IO/PatchingMatrixWidget.h"

#include <QPointer>

class cChannel;
class cFormContextMenu;
class cIOOptionsForm;
class cNameAndColourPopup;

// The form of the outputs menu: the I/O patching screen, its "IO Patching Options" setup menu
// and the name and colour popup its row headers open. It sizes itself for the centre area or the
// full screen, keeps its help tag with the shown tab, and passes the USB and virtual soundcheck
// screen states on to the screen.
class cIOForm : public cFormBase
{
    Q_OBJECT

public:
    cIOForm(const cControlData& controlData, QWidget* parent);
    ~cIOForm() override;

    void SetScreenState(eScreenState state);
    // The user permission that lets a user edit the channel's name and colour.
    static eUserPermissions NameAndColourPermissionForChannel(cChannel* channel);

    void AboutToHideForm() override;
    void AboutToShowForm() override;
    QRect GetContextMenuSetupGeometry() override;

    cPatchingMatrixWidget* GetPatchingMatrixWidget() const { return mPatchingMatrixWidget; }
    cIOOptionsForm* GetOptionsForm() const { return mOptionsForm; }
    cFormContextMenu* GetSetupMenu() const { return mSetupMenu; }
    cNameAndColourPopup* GetNameAndColourPopup() const { return mNameAndColourPopup; }
    bool IsFullScreen() const { return mFullScreen; }
    // What the form was told, for the shell's tests.
    int InitFullScreenCount() const { return mInitFullScreenCount; }
    // -1 until a state arrives.
    int LastScreenState() const { return mLastScreenState; }

public Q_SLOTS:
    void InitFullScreen();
    void showNameAndColourPopup(cChannel* Channel);
    void ShowFullScreen(bool Fullscreen);
    void UpdateHelpForTab(cPatchingMatrixWidget::eTabType TabType);
    void UserPermissionChanged(bool Permitted, eUserPermissions Permission);

private:
    void CreateUserInterface();
    void CreateSetupMenu();
    void ApplySizes();

    cPatchingMatrixWidget* mPatchingMatrixWidget = nullptr;
    cIOOptionsForm* mOptionsForm = nullptr;
    bool mFullScreen = false;
    bool mShown = false;
    cNameAndColourPopup* mNameAndColourPopup = nullptr;
    cFormContextMenu* mSetupMenu = nullptr;
    bool mFollowingPermissions = false;
    int mInitFullScreenCount = 0;
    int mLastScreenState = -1;
};
