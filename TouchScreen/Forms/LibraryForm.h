#pragma once

#include "QRVCommon/Shows/LibraryKey.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "TouchScreen/Core/Common/PopupMenuBase.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>

class QFrame;
class cChannel;
class cFormBase;
class cKeyboardForm;
class cLibraryListWidgetPainter;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cQRVListboxWidget;
class cStyledPanel;
class cSwitchWidget;

// The processing library popup of one library type, owned by the form whose library button (or
// the console's Library key) opens it. It slides up from the owner's bottom edge and lists the
// type's factory, user and USB libraries from the library client; it recalls the selected one
// into the selected channel's processing objects, stores the channel's settings as a new user
// library named on the keyboard, and overwrites or deletes user and USB libraries after a
// confirmation. While the selected channel is one the type does not apply to, its buttons and
// the Library key are disabled. GUI thread only; the library client's changes arrive queued.
class cLibraryForm : public cPopupMenuBase
{
    Q_OBJECT

public:
    // How long a library name may be on the keyboard.
    static constexpr int kMaximumNameLength = 18;

    cLibraryForm(cFormBase* owner, eLibraryType type);
    ~cLibraryForm() override;

    eLibraryType GetLibraryType() const { return mType; }
    cStyledPanel* GetPanel() const { return mPanel; }
    cQRVListboxWidget* GetList() const { return mList; }
    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    cChannel* GetCurrentChannel() const;
    bool IsLibrarySwitchDisabled() const { return mLibrarySwitchDisabled; }
    // The key of the selected row; the invalid key when none is selected.
    sLibraryKey SelectedKey() const;
    // The popup showing now on the owner's layer, null when none.
    cPopupMessage* DisplayedPopup() const;

    void DisableLibrarySwitchAction(bool disabled);

public Q_SLOTS:
    void RecallButtonClicked();
    void StoreNewButtonClicked();
    void OverwriteButtonClicked();
    void DeleteButtonClicked();
    void LibrariesChanged();
    void SelectedLibraryChanged();
    void PopupResult(cPopupMessage* Source, eMessageResult Result);
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void ChangeChannel(cChannel* Channel);
    void UserChanged();
    void LibrarySwitchStatusChanged(bool LibrarySwitchPressed);
    void AboutToHideForm();
    void AboutToShowForm();
    void ResetEnabledStatus();

Q_SIGNALS:
    void LibrarySwitchDisabled(eTouchScreenType TouchScreenType, bool Disabled, bool Shown);

protected:
    void AddToLayer() override;
    void RemoveFromLayer() override;

private:
    void CreateUI();
    cSwitchWidget* CreateButton(const char* name, const QString& style, const QString& label, QWidget* parent);
    void CreateMessagePopups();
    void ConnectSignals();
    void RefreshLibraryLists();
    cPopupMessage* CreateConfirmation(const QString& title, const QString& text);
    bool IsChannelValidForLibraryType(const cChannel* channel) const;
    void SelectLibraryByNameAndLocation(const sLibraryKey& key);
    void PerformAdd(const QString& name);
    QList<QString> GetAllLibraryObjectTargetNamesForStore() const;
    void ActionAdd(const QString& name, const QList<QString>& storeNames);
    void PerformOverwrite();
    void PerformRecall();
    QList<QString> GetLibraryObjectTargetNames(eLibraryObject object, bool store) const;
    void PerformDelete();
    void KeyboardApplyButtonPressed(const QString& text);
    void KeyboardCancelButtonPressed();
    void SetRecallPermission();
    void ShowPopup(cPopupMessage* popup);
    bool ShownState() const { return IsOpen() || IsOpening(); }
    void EmitSwitchDisabled();
    void ReplaceItems(QList<cLibraryListWidgetPainter*> items);
    // Off the owner's layer and back among the popup's children.
    void TakeKeyboardBack();

    cStyledPanel* mPanel = nullptr;
    QFrame* mFrame = nullptr;
    cQRVListboxWidget* mList = nullptr;
    cSwitchWidget* mRecallButton = nullptr;
    cSwitchWidget* mStoreNewButton = nullptr;
    cSwitchWidget* mOverwriteButton = nullptr;
    cSwitchWidget* mDeleteButton = nullptr;
    cSwitchWidget* mPreampButton = nullptr;
    // Null while the selected channel is not one the type applies to.
    QPointer<cChannel> mCurrentChannel;
    // Guarded: while open the popup sits on the owner's holder's layer, not among its children.
    QPointer<cFormBase> mOwner;
    bool mOwnerShown = false;
    eLibraryType mType;
    cKeyboardForm* mKeyboard = nullptr;
    QList<cLibraryListWidgetPainter*> mItems;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    cPermissionBlockingWidget* mRecallBlock = nullptr;
    cPopupMessage* mRecallError = nullptr;
    cPopupMessage* mOverwriteError = nullptr;
    cPopupMessage* mDeleteError = nullptr;
    cPopupMessage* mEmptyName = nullptr;
    cPopupMessage* mOutOfMemory = nullptr;
    QPointer<cPopupMessage> mConfirmOverwrite;
    QPointer<cPopupMessage> mConfirmDelete;
    QPointer<cPopupMessage> mDisplayedPopup;
    bool mLibrarySwitchDisabled = false;
    QPoint mHolderOffset;
};
