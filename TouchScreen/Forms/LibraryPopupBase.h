#pragma once

#include "QRVCommon/Shows/LibraryKey.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "TouchScreen/Core/Common/PopupMenuBase.h"
#include "TouchScreen/Forms/LibraryListing.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>

class QFrame;
class cFormBase;
class cKeyboardForm;
class cLibraryListWidgetPainter;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cQRVListboxWidget;
class cStyledPanel;
class cSwitchWidget;

// What the processing library popups share: a popup of one library type, owned by a form, that
// slides up from the owner's bottom edge and lists the type's factory, user and USB libraries from
// the library client; it recalls the selected one, stores a new user library named on the
// keyboard, and overwrites or deletes user and USB libraries after a confirmation. What the
// libraries go into and come from, and when they may be used at all, is the derived popup's.
// GUI thread; the library client's changes arrive queued.
//
// The popup's slots and its LibrarySwitchDisabled signal are each derived popup's own, in its
// meta-object: this part has none. The operations below are what those slots run; the message
// popups made here answer the derived popup's PopupResult slot, and the Library key listens to its
// signal.
class cLibraryPopupBase : public cPopupMenuBase
{
public:
    // How long a library name may be on the keyboard.
    static constexpr int kMaximumNameLength = LibraryListing::kMaximumNameLength;

    ~cLibraryPopupBase() override;

    eLibraryType GetLibraryType() const { return mType; }
    cStyledPanel* GetPanel() const { return mPanel; }
    cQRVListboxWidget* GetList() const { return mList; }
    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    bool IsLibrarySwitchDisabled() const { return mLibrarySwitchDisabled; }
    // The key of the selected row; the invalid key when none is selected.
    sLibraryKey SelectedKey() const;
    // The popup showing now on the owner's layer, null when none.
    cPopupMessage* DisplayedPopup() const;

    void DisableLibrarySwitchAction(bool disabled);

    void RecallButtonClicked();
    void StoreNewButtonClicked();
    void OverwriteButtonClicked();
    void DeleteButtonClicked();
    void LibrariesChanged();
    void SelectedLibraryChanged();
    void PopupResult(cPopupMessage* Source, eMessageResult Result);
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void UserChanged();
    void LibrarySwitchStatusChanged(bool LibrarySwitchPressed);
    void AboutToHideForm();
    void AboutToShowForm();
    void ResetEnabledStatus();

protected:
    // The look of one popup: its object name, help tag, panel title and style of the frame, and the
    // name of its list's driver (empty for none).
    struct sLayout
    {
        QString mObjectName;
        QString mHelpTag;
        QString mPanelTitle;
        QString mFrameStyleSheet;
        QByteArray mListDriverName;
    };

    cLibraryPopupBase(const cControlData& controlData, cFormBase* owner, eLibraryType type);
    // Builds the popup; the derived popup calls it from its constructor, as the build asks it.
    void Build(const sLayout& layout);

    // Emits the derived popup's LibrarySwitchDisabled signal.
    virtual void EmitLibrarySwitchDisabled(eTouchScreenType touchScreenType, bool disabled, bool shown) = 0;
    // Whether libraries may be recalled and stored at all now (a channel the type suits, a unit).
    virtual bool CanUseLibraries() const = 0;
    // The net object names one block of a library goes to (recall) or comes from (store), in order;
    // an empty name stands for a block that is left out.
    virtual QList<QString> GetLibraryObjectTargetNames(eLibraryObject object, bool store) const = 0;
    // What else the enabled state covers, once the four buttons are set.
    virtual void ResetOtherButtons(bool) {}
    // Whether the Library key may open and close the popup, beyond its not being disabled.
    virtual bool LibraryKeyMayAct() const { return true; }
    // The frame the derived popup adds its own controls to, built by Build.
    QFrame* GetFrame() const { return mFrame; }
    cSwitchWidget* CreateButton(const char* name, const QString& style, const QString& label, QWidget* parent);
    bool ShownState() const { return IsOpen() || IsOpening(); }
    void EmitSwitchDisabled();
    void SetLibrarySwitchDisabled(bool disabled) { mLibrarySwitchDisabled = disabled; }
    bool IsOwnerShown() const { return mOwnerShown; }
    void SetOwnerShown(bool shown) { mOwnerShown = shown; }

    void AddToLayer() override;
    void RemoveFromLayer() override;

    // Guarded: while open the popup sits on the owner's holder's layer, not among its children.
    QPointer<cFormBase> mOwner;
    cSwitchWidget* mRecallButton = nullptr;
    cSwitchWidget* mStoreNewButton = nullptr;
    cSwitchWidget* mOverwriteButton = nullptr;
    cSwitchWidget* mDeleteButton = nullptr;
    cPermissionBlockingWidget* mRecallBlock = nullptr;

private:
    void CreateUI(const sLayout& layout);
    void CreateMessagePopups();
    void ConnectSignals();
    void RefreshLibraryLists();
    cPopupMessage* CreateConfirmation(const QString& title, const QString& text);
    void SelectLibraryByNameAndLocation(const sLibraryKey& key);
    void PerformAdd(const QString& name);
    QList<QString> GetAllLibraryObjectTargetNamesForStore() const;
    void ActionAdd(const QString& name, const QList<QString>& storeNames);
    void PerformOverwrite();
    void PerformRecall();
    void PerformDelete();
    // Shows the error without a selection; false for it and for a factory library.
    bool IsChangeableSelection(cPopupMessage* error);
    void AskOverwrite(const QString& name);
    void KeyboardApplyButtonPressed(const QString& text);
    void KeyboardCancelButtonPressed();
    void ShowPopup(cPopupMessage* popup);
    // Off the owner's layer and back among the popup's children.
    void TakeKeyboardBack();

    const eLibraryType mType;
    cStyledPanel* mPanel = nullptr;
    QFrame* mFrame = nullptr;
    cQRVListboxWidget* mList = nullptr;
    bool mOwnerShown = false;
    cKeyboardForm* mKeyboard = nullptr;
    QList<cLibraryListWidgetPainter*> mItems;
    cListboxControlDriverWrapper* mListDriver = nullptr;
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
