#pragma once

#include "QRVCommon/Shows/LibraryKey.h"
#include "QRVCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/LibraryFormIntermediate.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "TouchScreen/Forms/LibraryListing.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>

class QFrame;
class QHBoxLayout;
class QVBoxLayout;
class QWidget;
class cLibraryListWidgetPainter;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cPopupMenuBase;
class cStyledPanel;

// The widgets both library popups lay out alike: the titled panel, its frame, the list and the
// column of the four buttons. Built in code at the design size, scaled.
struct sLibraryPopupWidgets
{
    // Makes the tree for the popup, sized, with the popup's control flags for the list.
    void setupUi(cPopupMenuBase& popup, const cControlData& controlData);

    cStyledPanel* mLibraryPanel = nullptr;
    QHBoxLayout* mLibraryPanelHorizontalLayout = nullptr;
    QFrame* mLibraryFrame = nullptr;
    cQRVListboxWidget* mLibraryList = nullptr;
    QWidget* mButtonColumn = nullptr;
    QVBoxLayout* mLibraryButtonsLayout = nullptr;
    cSwitchWidget* mRecallButton = nullptr;
    cSwitchWidget* mStoreNewButton = nullptr;
    cSwitchWidget* mOverwriteButton = nullptr;
    cSwitchWidget* mDeleteButton = nullptr;
};

// One of a library popup's buttons: its style and label, at least the design's 30 high.
cSwitchWidget* CreateLibraryButton(const char* name, const QString& style, const QString& label, QWidget* parent);

// What the processing library popup and the Tessa unit's do the same way, behind their own
// operations: one library type's factory, user and USB libraries listed from the library client;
// the selected one recalled, a new user library stored under a name typed on the keyboard, user
// and USB libraries overwritten or deleted after a confirmation; the Library key's state and the
// owner's visibility. What a library goes into and comes from, and when the libraries may be used
// at all, the popup gives through its hooks. The popup holds it; GUI thread.
class cLibraryPopupHelper
{
public:
    // How long a library name may be on the keyboard.
    static constexpr int kMaximumNameLength = LibraryListing::kMaximumNameLength;

    // The popup's own answers.
    struct sHooks
    {
        // Whether libraries may be recalled and stored now (a channel the type suits, a unit).
        std::function<bool()> mCanUseLibraries;
        // The net object names one block of a library goes to (recall) or comes from (store), in
        // order; an empty name stands for a block that is left out.
        std::function<QList<QString>(eLibraryObject object, bool store)> mGetLibraryObjectTargetNames;
        // Emits the popup's LibrarySwitchDisabled signal.
        std::function<void(eTouchScreenType type, bool disabled, bool shown)> mEmitLibrarySwitchDisabled;
        // What else the enabled state covers, once the four buttons are set; may be empty.
        std::function<void(bool usable)> mResetOtherButtons;
        // Whether the Library key may open and close the popup beyond its not being disabled; empty
        // for always.
        std::function<bool()> mLibraryKeyMayAct;
    };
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

    // controlData and widgets: the popup's; Build lays the widgets out. The popup outlives this
    // helper.
    cLibraryPopupHelper(cPopupMenuBase& popup, const cControlData& controlData, cFormBase* owner, eLibraryType type,
                        sLibraryPopupWidgets& widgets, sHooks hooks);
    ~cLibraryPopupHelper();
    cLibraryPopupHelper(const cLibraryPopupHelper&) = delete;
    cLibraryPopupHelper& operator=(const cLibraryPopupHelper&) = delete;

    // Lays out the widgets, makes the message popups and the connections (to the popup's slots of
    // the same names), the permission blocks and the list; the popup calls it from its constructor
    // with itself, the popup this helper was made for.
    template <class tPopup>
    void Build(tPopup& popup, const sLayout& layout);

    eLibraryType GetLibraryType() const { return mType; }
    cFormBase* GetOwner() const { return mOwner.data(); }
    cPermissionBlockingWidget* GetRecallBlock() const { return mRecallBlock; }
    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    bool IsLibrarySwitchDisabled() const { return mLibrarySwitchDisabled; }
    void SetLibrarySwitchDisabled(bool disabled) { mLibrarySwitchDisabled = disabled; }
    bool IsOwnerShown() const { return mOwnerShown; }
    void SetOwnerShown(bool shown) { mOwnerShown = shown; }
    // Open or opening.
    bool ShownState() const;
    // The key of the selected row; the invalid key when none is selected.
    sLibraryKey SelectedKey() const;
    // The popup showing now on the owner's layer, null when none.
    cPopupMessage* DisplayedPopup() const;

    void DisableLibrarySwitchAction(bool disabled);

    // What the popups' slots of the same names do.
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
    void AddToLayer();
    void RemoveFromLayer();

private:
    // False, traced, for another popup than the one this helper was made for.
    bool IsOwnPopup(const cPopupMenuBase& popup) const;
    // The object name, help tag and widgets of the layout.
    void CreateUI(const sLayout& layout);
    void CreateMessagePopups();
    // Typed connections to the popup's own slots, so that a renamed slot fails to build.
    template <class tPopup>
    void ConnectSignals(tPopup& popup);
    // After the connections: the popup follows its owner's end, waits for the permission to use
    // libraries and lists them.
    void FinishBuild();
    void RefreshLibraryLists();
    void CreateConfirmOverwriteMessage(const sLibraryKey& key);
    void CreateConfirmDeleteMessage(const sLibraryKey& key);
    void SelectLibraryByNameAndLocation(const sLibraryKey& key);
    void PerformAdd(const QString& name);
    QList<QString> GetAllLibraryObjectTargetNamesForStore() const;
    void ActionAdd(const QString& name, const QList<QString>& storeNames);
    void PerformOverwrite();
    void PerformRecall();
    void PerformDelete();
    void KeyboardApplyButtonPressed(const QString& text);
    void KeyboardCancelButtonPressed();
    void EmitSwitchDisabled();
    bool CanUseLibraries() const { return mHooks.mCanUseLibraries && mHooks.mCanUseLibraries(); }
    QList<QString> TargetNames(eLibraryObject object, bool store) const;
    cPopupMessage* CreateConfirmation(const QString& title, const QString& text);
    // Shows the confirmation, the list's hardware control let go while it is asked.
    void AskToConfirm(cPopupMessage* confirmation);
    // Shows the error without a selection; false for it and for a factory library.
    bool IsChangeableSelection(cPopupMessage* error);
    void ShowPopup(cPopupMessage* popup);
    // Off the owner's layer and back among the popup's children.
    void TakeKeyboardBack();

    cPopupMenuBase& mPopup;
    const cControlData& mControlData;
    // Guarded: while open the popup sits on the owner's holder's layer, not among its children.
    QPointer<cFormBase> mOwner;
    const eLibraryType mType;
    sLibraryPopupWidgets& mWidgets;
    const sHooks mHooks;
    bool mOwnerShown = false;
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
    // While the rows are replaced: the selection changes on the way are the refresh's own, and
    // the buttons follow once it is done.
    bool mRefreshingList = false;
    // Connects the keyboard, made on the first Store New, to the popup's KeyboardResult.
    std::function<void(cKeyboardForm* keyboard)> mConnectKeyboard;
};

template <class tPopup>
void cLibraryPopupHelper::Build(tPopup& popup, const sLayout& layout)
{
    if (!IsOwnPopup(popup))
        return;
    CreateUI(layout);
    CreateMessagePopups();
    ConnectSignals(popup);
    FinishBuild();
}

template <class tPopup>
void cLibraryPopupHelper::ConnectSignals(tPopup& popup)
{
    QObject::connect(mWidgets.mRecallButton, &cSwitchWidget::Released, &popup, &tPopup::RecallButtonClicked);
    QObject::connect(mWidgets.mStoreNewButton, &cSwitchWidget::Released, &popup, &tPopup::StoreNewButtonClicked);
    QObject::connect(mWidgets.mOverwriteButton, &cSwitchWidget::Released, &popup, &tPopup::OverwriteButtonClicked);
    QObject::connect(mWidgets.mDeleteButton, &cSwitchWidget::Released, &popup, &tPopup::DeleteButtonClicked);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (cUIUserProfileManager* profiles = holder != nullptr ? holder->GetUserProfileManager() : nullptr)
        QObject::connect(profiles, &cUIUserProfileManager::CurrentUserChanged, &popup, &tPopup::UserChanged);
    // The client changes its cache on the syscall thread as well.
    if (cLibraryManagerClient* client = LibraryListing::Client())
        QObject::connect(client, &cLibraryManagerClient::LibraryChangedSignal, &popup, &tPopup::LibrariesChanged,
                         Qt::QueuedConnection);
    QObject::connect(mWidgets.mLibraryList, &cQRVListboxWidget::SelectedItemChanged, &popup,
                     &tPopup::SelectedLibraryChanged);
    if (cLibraryFormIntermediate* key = LibraryListing::LibrarySwitch(mControlData.GetTouchScreenType())) {
        QObject::connect(key, &cLibraryFormIntermediate::LibrarySwitchStatusChanged, &popup,
                         &tPopup::LibrarySwitchStatusChanged);
        QObject::connect(&popup, &tPopup::IsClosedHasChanged, key, &cLibraryFormIntermediate::SetLibrarySwitchOff);
        QObject::connect(&popup, &tPopup::LibrarySwitchDisabled, key,
                         &cLibraryFormIntermediate::SetLibrarySwitchDisabled);
    }
    if (mOwner != nullptr) {
        QObject::connect(mOwner.data(), &cFormBase::AboutToShowFormSignal, &popup, &tPopup::AboutToShowForm);
        QObject::connect(mOwner.data(), &cFormBase::AboutToHideFormSignal, &popup, &tPopup::AboutToHideForm);
    }
    mConnectKeyboard = [&popup](cKeyboardForm* keyboard) {
        QObject::connect(keyboard, &cKeyboardForm::KeyboardResult, &popup, &tPopup::KeyboardResult);
    };
}
