#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/Shows/ShowKey.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class cFormContextMenu;
class cImageWidget;
class cKeyboardForm;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cQRVListboxWidget;
class cShowListWidgetPainter;
class cShowManagerClient;
class cStyledPanel;
class cSwitchWidget;
class cUSBHotPlugFileManager;
class QWidget;

// The "Show Manager" tab of the utility set-up page: the console's shows (factory and user) and
// the USB drive's shows side by side, with the buttons that store, recall, overwrite, rename,
// copy, delete and describe them. The form owns no show data: every list comes from the show
// client and every request goes through it; its answers arrive queued and drive the popups. A
// show to be replaced is always deleted first and the operation follows the delete's success.
// GUI thread only.
class cShowManagerForm : public cFormBase
{
    Q_OBJECT

public:
    // What a pending free-space answer is for.
    enum eDiskCheckPurpose : int { DISK_CHECK_COPY = 0, DISK_CHECK_ARCHIVE = 1, DISK_CHECK_NONE = 2 };

    // The longest show name the keyboards accept.
    static constexpr int kMaximumNameLength = 16;

    cShowManagerForm(const cControlData& controlData, QWidget* parent);
    ~cShowManagerForm() override;

    void RefreshFactoryShowList();
    void RefreshLocalShowLists();
    void RefreshUSBShowLists();
    void EnableSBCButtons(bool enable);
    void EnableUSBButtons(bool enable);
    // No cached show at the key's location has its name (with case).
    bool IsShowUnique(const sShowKey& key) const;

    // What the form is made of, for its page and its tests.
    struct sWidgets
    {
        // The console list's panel, then the USB list's; each with its list and buttons.
        struct sListPanel
        {
            cStyledPanel* mPanel = nullptr;
            cQRVListboxWidget* mList = nullptr;
            cSwitchWidget* mRecallButton = nullptr;
            cImageWidget* mRecallIcon = nullptr;
            cSwitchWidget* mUpdateButton = nullptr;
            cImageWidget* mUpdateIcon = nullptr;
            cSwitchWidget* mInfoButton = nullptr;
            cImageWidget* mInfoIcon = nullptr;
            cSwitchWidget* mDeleteButton = nullptr;
            cImageWidget* mDeleteIcon = nullptr;
            cSwitchWidget* mRenameButton = nullptr;
            cImageWidget* mRenameIcon = nullptr;
        };
        sListPanel mSBC;
        sListPanel mUSB;
        cStyledPanel* mManipulationPanel = nullptr;
        cSwitchWidget* mArchiveNewShowButton = nullptr;
        cSwitchWidget* mCopyToSBCButton = nullptr;
        cSwitchWidget* mCopyToUSBButton = nullptr;
    };
    const sWidgets& Widgets() const { return *mWidgets; }
    cFormContextMenu* GetOptionsMenu() const;
    cSwitchWidget* GetPartialRecallSwitch() const;
    cKeyboardForm* GetArchiveKeyboard() const;
    cKeyboardForm* GetSBCRenameKeyboard() const;
    cKeyboardForm* GetUSBRenameKeyboard() const;
    cListboxControlDriverWrapper* GetSBCListDriver() const;
    cListboxControlDriverWrapper* GetUSBListDriver() const;
    cPermissionBlockingWidget* GetPermissionBlocker() const;
    // The popup on the form's layer now, null when none.
    cPopupMessage* DisplayedPopup() const;
    bool IsRecallWaitingForBusy() const { return mRecallWaitingForBusy; }
    bool IsRecallRequested() const { return mRecallRequested; }
    int GetDiskCheckPurpose() const { return mDiskCheckPurpose; }

public Q_SLOTS:
    void DeleteButtonClicked();
    void ReNameButtonClicked();
    void CopyButtonClicked();
    void RecallButtonClicked();
    void ArchiveButtonClicked();
    void InfoButtonClicked();
    void UpdateButtonClicked();
    void PartialRecallShowButtonClicked();
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void ReNameShowApplyButtonPressed(QString NewName);
    void ShowsChanged(eShowLocation ShowLocation);
    void USBHotplugChanged(bool USBPresent);
    void ShowListSelectedItemChanged();
    void ArchiveComplete(UBYTE Result);
    void RecallComplete(UBYTE Result);
    void ArchiveRequestResponse(UBYTE Result);
    void RecallRequestResponse(UBYTE Result);
    void DeleteComplete(UBYTE Result);
    void ReNameComplete(UBYTE Result);
    void CopyComplete(UBYTE Result);
    void ShowSpaceAvailable(bool EnoughSpace);
    void SceneAutoUpdateStatusChangedSlot(bool Active);
    void ScenePreviewModeStatusChangedSlot(bool Active);
    void SystemBusyNotification(bool SystemBusy);

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private:
    void CreateUI();
    void CreateSetupMenuPopup();
    void ConnectSignals();
    void CreatePopupMessages();

    std::unique_ptr<sWidgets> mWidgets;
    QPointer<cShowManagerClient> mClient;
    QPointer<cUSBHotPlugFileManager> mUSBManager;
    QList<cShowListWidgetPainter*> mFactoryShowItems;
    QList<cShowListWidgetPainter*> mUserShowItems;
    QList<cShowListWidgetPainter*> mUSBShowItems;

    sShowKey mTargetShowKey;
    sShowKey mUpdateShowKey;
    sShowKey mCopySourceShowKey;
    sShowKey mCopyDestinationShowKey;
    sShowKey mRecallShowKey;
    sShowKey mArchiveShowKey;
    sShowKey mRenameSourceShowKey;

    bool mArchiveAfterDelete = false;
    bool mUpdateAfterDelete = false;
    bool mCopyAfterDelete = false;
    bool mRenameAfterDelete = false;
    bool mRecallWaitingForBusy = false;
    bool mRecallLegacy = false;
    bool mRecallPartial = false;
    bool mRecallRequested = false;
    int mDiskCheckPurpose = DISK_CHECK_NONE;
    bool mSceneAutoUpdateActive = false;
    bool mScenePreviewModeActive = false;

    QPointer<cKeyboardForm> mSBCRenameKeyboard;
    QPointer<cKeyboardForm> mUSBRenameKeyboard;
    QPointer<cKeyboardForm> mArchiveKeyboard;
    QPointer<cSwitchWidget> mPartialRecallSwitch;
    QPointer<cFormContextMenu> mOptionsMenu;
    QPointer<cListboxControlDriverWrapper> mSBCListDriver;
    QPointer<cListboxControlDriverWrapper> mUSBListDriver;
    QPointer<cPermissionBlockingWidget> mPermissionBlocker;
};
