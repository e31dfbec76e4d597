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
    // The drive watcher the form follows in place of the application's, for a program or test
    // that keeps its own; null follows none. The lists and copy buttons follow it at once.
    void SetUSBHotPlugFileManager(cUSBHotPlugFileManager* manager);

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
    // The flags the last recall was sent with.
    bool IsRecallLegacy() const { return mRecallLegacy; }
    bool IsRecallPartial() const { return mRecallPartial; }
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
    // The popups made once, by their object names' order in the popup table.
    enum ePopup : int {
        POPUP_DELETE_SBC,
        POPUP_DELETE_USB,
        POPUP_DELETING,
        POPUP_DELETE_FAILED,
        POPUP_RENAMING,
        POPUP_RENAME_NOT_UNIQUE,
        POPUP_RENAME_PREVENTED,
        POPUP_RENAME_FAILED,
        POPUP_ARCHIVE_NOT_UNIQUE,
        POPUP_COPY_NOT_UNIQUE,
        POPUP_COPYING,
        POPUP_STORING,
        POPUP_RECALLING,
        POPUP_EXTRACT_FAILED,
        POPUP_CORRUPT,
        POPUP_VERSION,
        POPUP_NOT_FOUND,
        POPUP_LEGACY,
        POPUP_RECALL_PENDING,
        POPUP_STORED,
        POPUP_RECALLED,
        POPUP_RECALL_FAILED,
        POPUP_CONFIRM_UPDATE,
        POPUP_NAME_BLANK,
        POPUP_NAME_INVALID,
        POPUP_NO_SPACE_TO_STORE,
        POPUP_NO_SPACE_TO_COPY,
        POPUP_COUNT
    };

    void CreateUI();
    void CreateSetupMenuPopup();
    void ConnectSignals();
    void CreatePopupMessages();

    // Which list a button, list box or keyboard belongs to; null for any other sender.
    const sWidgets::sListPanel* PanelOfSender() const;
    // The key of the list's selected row; the invalid key when none is selected.
    static sShowKey SelectedShow(const sWidgets::sListPanel& panel);
    // The sender's list and its selected show in `key`; null when the sender is no list's, when
    // nothing is selected there, or when a factory show is and `factoryShows` is false.
    const sWidgets::sListPanel* SenderSelection(sShowKey& key, bool factoryShows) const;
    void ReleaseListControl(const sWidgets::sListPanel& panel);
    cKeyboardForm* MakeKeyboard(QPointer<cKeyboardForm>& keyboard, const char* name);
    void OpenKeyboard(cKeyboardForm* keyboard);
    // Blank or unusable names get their popup; whether the name may be sent.
    bool AcceptName(const QString& name);

    void ShowPopup(ePopup popup);
    void ShowProgressPopup(ePopup popup);
    void ClosePopup(ePopup popup);
    bool IsShowing(ePopup popup) const;
    void ShowTransient(cPopupMessage* popup);

    void ArchiveButtonClickedPostDiskCheck();
    void PerformArchive(const QString& name);
    void CopyButtonClickedPostDiskCheck();
    void PerformCopy();
    void PerformShowUpdate();
    void StoreShow(const sShowKey& key);
    void SendDelete(const sShowKey& key);
    void SendRename(const sShowKey& key, const QString& newName);
    void StartRecall();
    void ActionRecall();
    void SetScreenTransitionsDisabled(bool disabled);
    void ClearAfterDeleteFlags();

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

    QPointer<cPopupMessage> mPopups[POPUP_COUNT];
    // Made afresh for every recall and every show's details.
    QPointer<cPopupMessage> mRecallConfirmation;
    QPointer<cPopupMessage> mInfoPopup;
    // The popup shown last, for DisplayedPopup.
    QPointer<cPopupMessage> mLastShown;
    // The requests this form has sent and not yet had answered: an answer to none of them is
    // someone else's and never reported here as a success.
    bool mArchiveRequested = false;
    bool mDeleteRequested = false;
    bool mRenameRequested = false;
    bool mCopyRequested = false;
    // Screen changes are held from a confirmed recall until it is refused or complete.
    bool mScreenTransitionsDisabled = false;
};
