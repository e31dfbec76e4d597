#pragma once

#include "QRVCommon/Shows/LibraryKey.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class cImageWidget;
class cKeyboardForm;
class cLibraryListWidgetPainter;
class cLibraryManagerClient;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cQRVListboxWidget;
class cStyledPanel;
class cSwitchWidget;
class cUSBHotPlugFileManager;
class QWidget;

// The "Library Manager" tab of the utility set-up page: the processing libraries of the console's
// own store and of the USB drive side by side, each list with Delete and Rename, and the two copy
// buttons between them. Every list comes from the library client and every change goes through
// it; the client's change signal (queued) rebuilds both lists, selecting the rows the form
// remembers. GUI thread only.
class cLibraryManagerForm : public cFormBase
{
    Q_OBJECT

public:
    // The longest library name the keyboards accept.
    static constexpr int kMaximumNameLength = 18;

    cLibraryManagerForm(const cControlData& controlData, QWidget* parent);
    ~cLibraryManagerForm() override;

    void RefreshLibraryLists();
    void EnableTransferButtons(bool enable);
    void EnableSBCButtons(bool enable);
    void EnableUSBButtons(bool enable);
    // The drive watcher the form follows in place of the application's, for a program or test
    // that keeps its own; null follows none. The lists and copy buttons follow it at once.
    void SetUSBHotPlugFileManager(cUSBHotPlugFileManager* manager);

    // What the form is made of, for its page and its tests.
    struct sWidgets
    {
        struct sListPanel
        {
            cStyledPanel* mPanel = nullptr;
            cQRVListboxWidget* mList = nullptr;
            cSwitchWidget* mDeleteButton = nullptr;
            cSwitchWidget* mRenameButton = nullptr;
            cImageWidget* mDeleteIcon = nullptr;
            cImageWidget* mRenameIcon = nullptr;
        };
        sListPanel mSBC;
        sListPanel mUSB;
        cStyledPanel* mManipulationPanel = nullptr;
        cSwitchWidget* mCopyToSBCButton = nullptr;
        cSwitchWidget* mCopyToUSBButton = nullptr;
    };
    const sWidgets& Widgets() const { return *mWidgets; }
    cKeyboardForm* GetSBCKeyboard() const;
    cKeyboardForm* GetUSBKeyboard() const;
    cListboxControlDriverWrapper* GetSBCListDriver() const;
    cListboxControlDriverWrapper* GetUSBListDriver() const;
    cPermissionBlockingWidget* GetPermissionBlocker() const;
    // The popup on the form's layer now, null when none.
    cPopupMessage* DisplayedPopup() const;
    const sLibraryKey& GetRememberedSBCKey() const { return mSBCSelectedKey; }
    const sLibraryKey& GetRememberedUSBKey() const { return mUSBSelectedKey; }

public Q_SLOTS:
    void LibraryChangedSlot(eLibraryLocation LibraryLocation);
    void USBHotplugChanged(bool USBPresent);
    void DeleteButtonClicked();
    void ReNameButtonClicked();
    void CopyButtonClicked();
    void LibraryListSelectedItemChanged();
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void ReNameLibraryApplyButtonPressed(QString NewName);
    void ReNameLibraryCancelButtonPressed(cKeyboardForm* KeyboardForm);

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private:
    void CreateUI();
    void ConnectSignals();
    void CreatePopupMessages();
    void ShowPopup(cPopupMessage* popup);
    // Which list a button or list box belongs to; null for any other sender.
    const sWidgets::sListPanel* PanelOfSender() const;
    // Blank and unusable names are refused with the keyboard left open.
    void ApplyRename(cKeyboardForm* keyboard, const QString& newName);

    std::unique_ptr<sWidgets> mWidgets;
    QPointer<cLibraryManagerClient> mClient;
    QPointer<cUSBHotPlugFileManager> mUSBManager;
    QList<cLibraryListWidgetPainter*> mSBCRows;
    QList<cLibraryListWidgetPainter*> mUSBRows;
    sLibraryKey mSBCSelectedKey;
    sLibraryKey mUSBSelectedKey;
    QPointer<cPopupMessage> mDeleteSBCPopup;
    QPointer<cPopupMessage> mDeleteUSBPopup;
    QPointer<cPopupMessage> mErrorPopup;
    QPointer<cPopupMessage> mCopyingPopup;
    QPointer<cPopupMessage> mEmptyNamePopup;
    QPointer<cPopupMessage> mInvalidNamePopup;
    QPointer<cPopupMessage> mLastShown;
    QPointer<cKeyboardForm> mSBCKeyboard;
    QPointer<cKeyboardForm> mUSBKeyboard;
    QPointer<cListboxControlDriverWrapper> mSBCListDriver;
    QPointer<cListboxControlDriverWrapper> mUSBListDriver;
    QPointer<cPermissionBlockingWidget> mPermissionBlocker;
};
