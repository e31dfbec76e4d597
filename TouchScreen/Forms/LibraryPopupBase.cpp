#include "TouchScreen/Forms/LibraryPopupBase.h"

#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/SceneClients/LibraryManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/ListRowPainters/LibraryListWidgetPainter.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Core/LibraryFormIntermediate.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "TouchScreen/Forms/LibraryListing.h"
#include "TouchScreen/Forms/LibraryRules.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString ButtonLabel(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

using LibraryListing::Client;
using LibraryListing::PopupText;

} // namespace

cLibraryPopupBase::cLibraryPopupBase(const cControlData& controlData, cFormBase* owner, eLibraryType type)
    : cPopupMenuBase(controlData, owner, PULLOUT_BOTTOM)
    , mOwner(owner)
    , mType(type)
{
}

void cLibraryPopupBase::Build(const sLayout& layout)
{
    setObjectName(layout.mObjectName);
    mHelpTag = layout.mHelpTag;
    // A press on the overlay behind the open popup closes it.
    mShaded = true;
    resize(cQRVScreenScaling::GetScaledGeometry(0, 0, 340, 300).size());
    CreateUI(layout);
    CreateMessagePopups();
    ConnectSignals();
    // An open popup sits on the owner's holder's layer, where the owner's end would leave it
    // behind with nothing to answer to: it goes with the owner whatever its state.
    if (mOwner != nullptr)
        connect(mOwner.data(), &QObject::destroyed, this, [this]() { delete this; });
    // The whole popup waits for the permission to use libraries.
    new cPermissionBlockingWidget(this, mOwner, LibraryRules::kLibrariesPermission, true);
    RefreshLibraryLists();
}

cLibraryPopupBase::~cLibraryPopupBase()
{
    // The keyboard lives on the owner's layer while shown, where it would outlive this popup.
    TakeKeyboardBack();
    delete mKeyboard;
    // The list only shows the rows; they are this popup's.
    if (mList != nullptr)
        mList->RemoveAllItems();
    qDeleteAll(mItems);
}

void cLibraryPopupBase::CreateUI(const sLayout& layout)
{
    const QString alias = sLibraryKey::GetTypeAlias(mType, false);
    mPanel = new cStyledPanel();
    mPanel->setFixedSize(cQRVScreenScaling::GetScaledGeometry(0, 0, 340, 300).size());
    mPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->SetFont(cTouchScreenFontManager::Instance()->TitleText(), false);
    const int titleHeight = cQRVScreenScaling::GetScaledGeometry(0, 0, 32, 32).height();
    mPanel->SetTitle(layout.mPanelTitle, UBYTE(std::min(titleHeight, 255)), Qt::Horizontal, Qt::AlignHCenter);
    // Setting the title names the panel after it; the tests and help find it by type.
    mPanel->setObjectName(QStringLiteral("mLibraryPanel") + alias);

    auto* panelLayout = new QHBoxLayout(mPanel);
    panelLayout->setObjectName(QStringLiteral("mLibraryPanelHorizontalLayout"));
    panelLayout->setSpacing(5);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    mFrame = new QFrame(mPanel);
    mFrame->setObjectName(QStringLiteral("mLibraryFrame"));
    if (!layout.mFrameStyleSheet.isEmpty())
        mFrame->setStyleSheet(layout.mFrameStyleSheet);
    panelLayout->addWidget(mFrame);

    mList = new cQRVListboxWidget(GetControlFlags(), mFrame);
    mList->setObjectName(QStringLiteral("mLibraryList"));
    mList->setGeometry(cQRVScreenScaling::GetScaledGeometry(5, 35, 200, 260));
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mList);

    auto* column = new QWidget(mFrame);
    column->setObjectName(QStringLiteral("widget"));
    column->setGeometry(cQRVScreenScaling::GetScaledGeometry(215, 35, 120, 165));
    auto* buttons = new QVBoxLayout(column);
    buttons->setObjectName(QStringLiteral("mLibraryButtonsLayout"));
    buttons->setSpacing(cQRVScreenScaling::GetScaledGeometry(0, 0, 15, 15).height());
    buttons->setContentsMargins(0, 0, 0, 0);
    mRecallButton = CreateButton("mRecallButton", QStringLiteral("MOMENTARY_GREEN"), ButtonLabel("Recall"), column);
    mStoreNewButton =
        CreateButton("mStoreNewButton", QStringLiteral("MOMENTARY_YELLOW"), ButtonLabel("Store New"), column);
    mOverwriteButton =
        CreateButton("mOverwriteButton", QStringLiteral("MOMENTARY_YELLOW"), ButtonLabel("Overwrite"), column);
    mDeleteButton = CreateButton("mDeleteButton", QStringLiteral("MOMENTARY_RED"), ButtonLabel("Delete"), column);
    for (cSwitchWidget* button : {mRecallButton, mStoreNewButton, mOverwriteButton, mDeleteButton})
        buttons->addWidget(button);

    mRecallBlock = new cPermissionBlockingWidget(mRecallButton, mOwner, LibraryRules::kLibrariesPermission, true);
    mRecallBlock->SetEnabled(false);

    if (!layout.mListDriverName.isEmpty())
        mListDriver = new cListboxControlDriverWrapper(mList, layout.mListDriverName.constData(),
                                                       GetExternalControllerManager(),
                                                       cListboxControlDriverWrapper::DELTA_BACKED);
    SetMenuContainer(mPanel);
}

cSwitchWidget* cLibraryPopupBase::CreateButton(const char* name, const QString& style, const QString& label,
                                               QWidget* parent)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    SetSwitchStyleAndFonts(button, style);
    button->SetLabelText(label);
    button->setMinimumHeight(cQRVScreenScaling::GetScaledGeometry(0, 0, 30, 30).height());
    return button;
}

void cLibraryPopupBase::CreateMessagePopups()
{
    const QString alias = sLibraryKey::GetTypeAlias(mType, false);
    const char* typeComment = "Library popups - %1:Library type";
    const QString select = PopupText("Select a library");
    auto make = [this](const QString& title, const QString& text) {
        return LibraryListing::MakeError(mOwner, title, text, this);
    };
    mRecallError = make(PopupText("Recall %1 Error", typeComment).arg(alias), select);
    mOverwriteError = make(PopupText("Overwrite %1 Library Error", typeComment).arg(alias), select);
    mDeleteError = make(PopupText("Delete %1 Library Error", typeComment).arg(alias), select);
    mEmptyName = make(QCoreApplication::translate("Common Popup Messages", "Empty Name"),
                      QCoreApplication::translate("Common Popup Messages", "Please enter a name"));
    mOutOfMemory = make(PopupText("Memory Error"), PopupText("Out of library memory"));
}

cPopupMessage* cLibraryPopupBase::CreateConfirmation(const QString& title, const QString& text)
{
    return LibraryListing::MakeConfirmation(mOwner, title, text, this);
}

void cLibraryPopupBase::ConnectSignals()
{
    connect(mRecallButton, &cSwitchWidget::Released, this, &cLibraryPopupBase::RecallButtonClicked);
    connect(mStoreNewButton, &cSwitchWidget::Released, this, &cLibraryPopupBase::StoreNewButtonClicked);
    connect(mOverwriteButton, &cSwitchWidget::Released, this, &cLibraryPopupBase::OverwriteButtonClicked);
    connect(mDeleteButton, &cSwitchWidget::Released, this, &cLibraryPopupBase::DeleteButtonClicked);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (cUIUserProfileManager* profiles = holder != nullptr ? holder->GetUserProfileManager() : nullptr)
        connect(profiles, &cUIUserProfileManager::CurrentUserChanged, this, &cLibraryPopupBase::UserChanged);
    // The client changes its cache on the syscall thread as well.
    if (cLibraryManagerClient* client = Client())
        connect(client, &cLibraryManagerClient::LibraryChangedSignal, this, &cLibraryPopupBase::LibrariesChanged,
                Qt::QueuedConnection);
    connect(mList, &cListboxWidget::SelectedItemChanged, this, &cLibraryPopupBase::SelectedLibraryChanged);
    if (cLibraryFormIntermediate* key = LibraryListing::LibrarySwitch(GetTouchScreenType())) {
        connect(key, &cLibraryFormIntermediate::LibrarySwitchStatusChanged, this,
                &cLibraryPopupBase::LibrarySwitchStatusChanged);
        connect(this, &cPopupMenuBase::IsClosedHasChanged, key, &cLibraryFormIntermediate::SetLibrarySwitchOff);
        // The signal is the derived popup's, found through its meta-object.
        connect(this, SIGNAL(LibrarySwitchDisabled(eTouchScreenType, bool, bool)), key,
                SLOT(SetLibrarySwitchDisabled(eTouchScreenType, bool, bool)));
    }
    if (mOwner != nullptr) {
        connect(mOwner.data(), &cFormBase::AboutToShowFormSignal, this, &cLibraryPopupBase::AboutToShowForm);
        connect(mOwner.data(), &cFormBase::AboutToHideFormSignal, this, &cLibraryPopupBase::AboutToHideForm);
    }
}

void cLibraryPopupBase::RefreshLibraryLists()
{
    disconnect(mList, &cListboxWidget::SelectedItemChanged, this, &cLibraryPopupBase::SelectedLibraryChanged);
    const sLibraryKey selected = SelectedKey();
    QList<sLibraryKey> keys;
    if (cLibraryManagerClient* client = Client())
        for (eLibraryLocation location : {LIBRARY_LOCATION_FACTORY, LIBRARY_LOCATION_USER, LIBRARY_LOCATION_USB})
            client->GetLibraries(keys, location, mType);
    LibraryListing::ReplaceItems(mList, mItems, LibraryListing::MakeSortedItems(keys));
    SelectLibraryByNameAndLocation(selected);
    connect(mList, &cListboxWidget::SelectedItemChanged, this, &cLibraryPopupBase::SelectedLibraryChanged);
    ResetEnabledStatus();
}

sLibraryKey cLibraryPopupBase::SelectedKey() const
{
    return LibraryListing::SelectedKey(mList);
}

void cLibraryPopupBase::SelectLibraryByNameAndLocation(const sLibraryKey& key)
{
    LibraryListing::SelectByNameAndLocation(mList, mItems, key);
}

void cLibraryPopupBase::ResetEnabledStatus()
{
    const bool usable = CanUseLibraries();
    const sLibraryKey selected = SelectedKey();
    const bool hasSelection = selected.IsValid();
    mStoreNewButton->setEnabled(usable);
    mRecallButton->setEnabled(usable && hasSelection);
    const bool changeable = usable && hasSelection && selected.mLocation != LIBRARY_LOCATION_FACTORY;
    mOverwriteButton->setEnabled(changeable);
    mDeleteButton->setEnabled(changeable);
    ResetOtherButtons(usable);
}

void cLibraryPopupBase::EmitSwitchDisabled()
{
    EmitLibrarySwitchDisabled(GetTouchScreenType(), mLibrarySwitchDisabled, ShownState());
}

void cLibraryPopupBase::DisableLibrarySwitchAction(bool disabled)
{
    mLibrarySwitchDisabled = disabled;
    EmitSwitchDisabled();
}

QList<QString> cLibraryPopupBase::GetAllLibraryObjectTargetNamesForStore() const
{
    QList<QString> names;
    for (eLibraryObject object : sLibraryKey::GetLibraryObjects(mType))
        names.append(GetLibraryObjectTargetNames(object, true));
    return names;
}

void cLibraryPopupBase::ShowPopup(cPopupMessage* popup)
{
    mDisplayedPopup = popup;
    popup->Display(UI_LAYER_13);
}

cPopupMessage* cLibraryPopupBase::DisplayedPopup() const
{
    return mDisplayedPopup != nullptr && mDisplayedPopup->IsDisplaying() ? mDisplayedPopup.data() : nullptr;
}

void cLibraryPopupBase::RecallButtonClicked()
{
    PerformRecall();
}

void cLibraryPopupBase::PerformRecall()
{
    if (!mRecallButton->isEnabled())
        return;
    const sLibraryKey key = SelectedKey();
    if (!key.IsValid()) {
        ShowPopup(mRecallError);
        return;
    }
    cLibraryManagerClient* client = Client();
    for (eLibraryObject object : key.GetLibraryObjects())
        for (const QString& name : GetLibraryObjectTargetNames(object, false))
            if (!name.isEmpty() && client != nullptr)
                client->RecallObjectFromLibrary(key, object, name);
    Close();
}

void cLibraryPopupBase::StoreNewButtonClicked()
{
    if (mKeyboard == nullptr) {
        mKeyboard = LibraryListing::MakeNameKeyboard(this);
        connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cLibraryPopupBase::KeyboardResult);
    } else {
        mKeyboard->SetText(QString());
    }
    if (mOwner == nullptr || mKeyboard->IsOpen())
        return;
    mKeyboard->Open(cQRVScreenScaling::GetScaledGeometry(28, 155, 734, 327), mOwner, false);
}

void cLibraryPopupBase::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    if (Source != mKeyboard)
        return;
    if (Result == POPUP_RESULT_NO_ACTION)
        KeyboardCancelButtonPressed();
    else if (Result == POPUP_RESULT_POSITIVE)
        KeyboardApplyButtonPressed(mKeyboard->GetText());
}

void cLibraryPopupBase::KeyboardApplyButtonPressed(const QString& text)
{
    KeyboardCancelButtonPressed();
    PerformAdd(text);
}

void cLibraryPopupBase::KeyboardCancelButtonPressed()
{
    TakeKeyboardBack();
}

void cLibraryPopupBase::TakeKeyboardBack()
{
    if (mKeyboard != nullptr && mKeyboard->IsOpen() && mOwner != nullptr)
        mKeyboard->Close();
    if (mKeyboard != nullptr && mKeyboard->parentWidget() != this) {
        mKeyboard->hide();
        mKeyboard->setParent(this);
    }
}

void cLibraryPopupBase::PerformAdd(const QString& name)
{
    // The channel may have changed to one the type does not apply to while the keyboard was open.
    if (!mStoreNewButton->isEnabled())
        return;
    const QList<QString> storeNames = GetAllLibraryObjectTargetNamesForStore();
    if (storeNames.isEmpty())
        return;
    if (name.isEmpty()) {
        ShowPopup(mEmptyName);
        return;
    }
    cLibraryManagerClient* client = Client();
    if (client == nullptr)
        return;
    if (!client->GetLocalLibraryMemoryFree()) {
        ShowPopup(mOutOfMemory);
        return;
    }
    const sLibraryKey key(name, LIBRARY_LOCATION_USER, mType);
    if (!client->CheckLibraryIsUnique(key)) {
        SelectLibraryByNameAndLocation(key);
        AskOverwrite(name);
        return;
    }
    ActionAdd(name, storeNames);
}

void cLibraryPopupBase::ActionAdd(const QString& name, const QList<QString>& storeNames)
{
    const sLibraryKey key(name, LIBRARY_LOCATION_USER, mType);
    if (cLibraryManagerClient* client = Client())
        client->CreateLibrary(key, storeNames);
    RefreshLibraryLists();
    SelectLibraryByNameAndLocation(key);
}

void cLibraryPopupBase::AskOverwrite(const QString& name)
{
    delete mConfirmOverwrite.data();
    mConfirmOverwrite = LibraryListing::MakeOverwriteConfirmation(mOwner, name, this);
    mList->PublicRequestDisconnection();
    ShowPopup(mConfirmOverwrite);
}

bool cLibraryPopupBase::IsChangeableSelection(cPopupMessage* error)
{
    const sLibraryKey key = SelectedKey();
    if (!key.IsValid()) {
        ShowPopup(error);
        return false;
    }
    return key.mLocation != LIBRARY_LOCATION_FACTORY;
}

void cLibraryPopupBase::OverwriteButtonClicked()
{
    if (IsChangeableSelection(mOverwriteError))
        AskOverwrite(SelectedKey().mName);
}

void cLibraryPopupBase::DeleteButtonClicked()
{
    if (!IsChangeableSelection(mDeleteError))
        return;
    delete mConfirmDelete.data();
    mConfirmDelete = CreateConfirmation(
        PopupText("Delete Library?"),
        PopupText("%1 will be deleted.\nContinue?", "Library popups - %1:Library name").arg(SelectedKey().mName));
    mList->PublicRequestDisconnection();
    ShowPopup(mConfirmDelete);
}

void cLibraryPopupBase::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    if (Result != POPUP_RESULT_POSITIVE || Source == nullptr)
        return;
    if (Source == mConfirmOverwrite)
        PerformOverwrite();
    else if (Source == mConfirmDelete)
        PerformDelete();
}

void cLibraryPopupBase::PerformOverwrite()
{
    // Stores nothing once the channel no longer suits the type.
    if (!mRecallButton->isEnabled())
        return;
    const QList<QString> storeNames = GetAllLibraryObjectTargetNamesForStore();
    if (storeNames.isEmpty())
        return;
    if (!IsChangeableSelection(mOverwriteError))
        return;
    if (cLibraryManagerClient* client = Client())
        client->UpdateLibrary(SelectedKey(), storeNames);
}

void cLibraryPopupBase::PerformDelete()
{
    if (!IsChangeableSelection(mDeleteError))
        return;
    if (cLibraryManagerClient* client = Client())
        client->DeleteLibrary(SelectedKey());
}

void cLibraryPopupBase::LibrariesChanged()
{
    RefreshLibraryLists();
}

void cLibraryPopupBase::SelectedLibraryChanged()
{
    ResetEnabledStatus();
}

void cLibraryPopupBase::UserChanged()
{
    Close();
}

void cLibraryPopupBase::LibrarySwitchStatusChanged(bool LibrarySwitchPressed)
{
    if (mLibrarySwitchDisabled || !LibraryKeyMayAct())
        return;
    if (LibrarySwitchPressed)
        Open();
    else
        Close();
}

void cLibraryPopupBase::AboutToShowForm()
{
    mOwnerShown = true;
    mLibrarySwitchDisabled = !CanUseLibraries();
    EmitSwitchDisabled();
}

void cLibraryPopupBase::AboutToHideForm()
{
    mOwnerShown = false;
    mLibrarySwitchDisabled = true;
    EmitSwitchDisabled();
}

void cLibraryPopupBase::AddToLayer()
{
    if (mOwner == nullptr)
        return;
    mHolderOffset = mOwner->GetFormHolderOffset();
    mOwner->AddToLocalLayer(this, geometry().translated(mHolderOffset), UI_LAYER_3, mShaded);
    show();
    raise();
}

void cLibraryPopupBase::RemoveFromLayer()
{
    if (mOwner == nullptr)
        return;
    mOwner->RemoveFromLocalLayer(this);
    hide();
    // The layer leaves the popup with the holder; it belongs to its owner.
    if (parentWidget() != mOwner)
        setParent(mOwner);
    move(pos() - mHolderOffset);
    mHolderOffset = QPoint();
}
