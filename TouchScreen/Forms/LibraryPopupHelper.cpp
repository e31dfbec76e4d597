#include "TouchScreen/Forms/LibraryPopupHelper.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/ListRowPainters/LibraryListWidgetPainter.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/PopupMenuBase.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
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

cSwitchWidget* CreateLibraryButton(const char* name, const QString& style, const QString& label, QWidget* parent)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    SetSwitchStyleAndFonts(button, style);
    button->SetLabelText(label);
    button->setMinimumHeight(cQRVScreenScaling::GetScaledGeometry(0, 0, 30, 30).height());
    return button;
}

void sLibraryPopupWidgets::setupUi(cPopupMenuBase& popup, const cControlData& controlData)
{
    mLibraryPanel = new cStyledPanel();
    mLibraryPanel->setFixedSize(cQRVScreenScaling::GetScaledGeometry(0, 0, 340, 300).size());
    mLibraryPanelHorizontalLayout = new QHBoxLayout(mLibraryPanel);
    mLibraryPanelHorizontalLayout->setObjectName(QStringLiteral("mLibraryPanelHorizontalLayout"));
    mLibraryPanelHorizontalLayout->setSpacing(5);
    mLibraryPanelHorizontalLayout->setContentsMargins(0, 0, 0, 0);
    mLibraryFrame = new QFrame(mLibraryPanel);
    mLibraryFrame->setObjectName(QStringLiteral("mLibraryFrame"));
    mLibraryPanelHorizontalLayout->addWidget(mLibraryFrame);

    mLibraryList = new cQRVListboxWidget(controlData.GetControlFlags(), mLibraryFrame);
    mLibraryList->setObjectName(QStringLiteral("mLibraryList"));
    mLibraryList->setGeometry(cQRVScreenScaling::GetScaledGeometry(5, 35, 200, 260));

    mButtonColumn = new QWidget(mLibraryFrame);
    mButtonColumn->setObjectName(QStringLiteral("widget"));
    mButtonColumn->setGeometry(cQRVScreenScaling::GetScaledGeometry(215, 35, 120, 165));
    mLibraryButtonsLayout = new QVBoxLayout(mButtonColumn);
    mLibraryButtonsLayout->setObjectName(QStringLiteral("mLibraryButtonsLayout"));
    mLibraryButtonsLayout->setSpacing(cQRVScreenScaling::GetScaledGeometry(0, 0, 15, 15).height());
    mLibraryButtonsLayout->setContentsMargins(0, 0, 0, 0);
    mRecallButton = CreateLibraryButton("mRecallButton", QStringLiteral("MOMENTARY_GREEN"), ButtonLabel("Recall"), mButtonColumn);
    mStoreNewButton =
        CreateLibraryButton("mStoreNewButton", QStringLiteral("MOMENTARY_YELLOW"), ButtonLabel("Store New"), mButtonColumn);
    mOverwriteButton =
        CreateLibraryButton("mOverwriteButton", QStringLiteral("MOMENTARY_YELLOW"), ButtonLabel("Overwrite"), mButtonColumn);
    mDeleteButton = CreateLibraryButton("mDeleteButton", QStringLiteral("MOMENTARY_RED"), ButtonLabel("Delete"), mButtonColumn);
    for (cSwitchWidget* button : {mRecallButton, mStoreNewButton, mOverwriteButton, mDeleteButton})
        mLibraryButtonsLayout->addWidget(button);
    popup.resize(cQRVScreenScaling::GetScaledGeometry(0, 0, 340, 300).size());
}

cLibraryPopupHelper::cLibraryPopupHelper(cPopupMenuBase& popup, const cControlData& controlData, cFormBase* owner,
                                         eLibraryType type, sLibraryPopupWidgets& widgets, sHooks hooks)
    : mPopup(popup)
    , mControlData(controlData)
    , mOwner(owner)
    , mType(type)
    , mWidgets(widgets)
    , mHooks(std::move(hooks))
{
}

bool cLibraryPopupHelper::IsOwnPopup(const cPopupMenuBase& popup) const
{
    if (&popup == &mPopup)
        return true;
    DebugErrTrace(TRACE_HERE, "Library popup helper built for another popup");
    return false;
}

void cLibraryPopupHelper::FinishBuild()
{
    // An open popup sits on the owner's holder's layer, where the owner's end would leave it
    // behind with nothing to answer to: it goes with the owner whatever its state.
    if (mOwner != nullptr) {
        cPopupMenuBase* popup = &mPopup;
        QObject::connect(mOwner.data(), &QObject::destroyed, popup, [popup]() { delete popup; });
    }
    // The whole popup waits for the permission to use libraries.
    new cPermissionBlockingWidget(&mPopup, mOwner, LibraryRules::kLibrariesPermission, true);
    RefreshLibraryLists();
}

cLibraryPopupHelper::~cLibraryPopupHelper()
{
    // The keyboard lives on the owner's layer while shown, where it would outlive this popup.
    TakeKeyboardBack();
    delete mKeyboard;
    // The list only shows the rows; they are this popup's.
    if (mWidgets.mLibraryList != nullptr)
        mWidgets.mLibraryList->RemoveAllItems();
    qDeleteAll(mItems);
}

void cLibraryPopupHelper::CreateUI(const sLayout& layout)
{
    mPopup.setObjectName(layout.mObjectName);
    mPopup.mHelpTag = layout.mHelpTag;
    mWidgets.setupUi(mPopup, mControlData);
    const QString alias = sLibraryKey::GetTypeAlias(mType, false);
    cStyledPanel* panel = mWidgets.mLibraryPanel;
    panel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    panel->SetFont(cTouchScreenFontManager::Instance()->TitleText(), false);
    const int titleHeight = cQRVScreenScaling::GetScaledGeometry(0, 0, 32, 32).height();
    panel->SetTitle(layout.mPanelTitle, UBYTE(std::min(titleHeight, 255)), Qt::Horizontal, Qt::AlignHCenter);
    // Setting the title names the panel after it; the tests and help find it by type.
    panel->setObjectName(QStringLiteral("mLibraryPanel") + alias);
    if (!layout.mFrameStyleSheet.isEmpty())
        mWidgets.mLibraryFrame->setStyleSheet(layout.mFrameStyleSheet);
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mWidgets.mLibraryList);

    mRecallBlock =
        new cPermissionBlockingWidget(mWidgets.mRecallButton, mOwner, LibraryRules::kLibrariesPermission, true);
    mRecallBlock->SetEnabled(false);

    if (!layout.mListDriverName.isEmpty())
        mListDriver = new cListboxControlDriverWrapper(mWidgets.mLibraryList, layout.mListDriverName.constData(),
                                                       mControlData.GetExternalControllerManager(),
                                                       cListboxControlDriverWrapper::DELTA_BACKED);
    mPopup.SetMenuContainer(panel);
}

bool cLibraryPopupHelper::ShownState() const
{
    return mPopup.IsOpen() || mPopup.IsOpening();
}

QList<QString> cLibraryPopupHelper::TargetNames(eLibraryObject object, bool store) const
{
    return mHooks.mGetLibraryObjectTargetNames ? mHooks.mGetLibraryObjectTargetNames(object, store) : QList<QString>();
}

void cLibraryPopupHelper::CreateMessagePopups()
{
    const QString alias = sLibraryKey::GetTypeAlias(mType, false);
    const char* typeComment = "Library popups - %1:Library type";
    const QString select = PopupText("Select a library");
    auto make = [this](const QString& title, const QString& text) {
        return LibraryListing::MakeError(mOwner, title, text, &mPopup);
    };
    mRecallError = make(PopupText("Recall %1 Error", typeComment).arg(alias), select);
    mOverwriteError = make(PopupText("Overwrite %1 Library Error", typeComment).arg(alias), select);
    mDeleteError = make(PopupText("Delete %1 Library Error", typeComment).arg(alias), select);
    mEmptyName = make(QCoreApplication::translate("Common Popup Messages", "Empty Name"),
                      QCoreApplication::translate("Common Popup Messages", "Please enter a name"));
    mOutOfMemory = make(PopupText("Memory Error"), PopupText("Out of library memory"));
}

cPopupMessage* cLibraryPopupHelper::CreateConfirmation(const QString& title, const QString& text)
{
    return LibraryListing::MakeConfirmation(mOwner, title, text, &mPopup);
}

void cLibraryPopupHelper::RefreshLibraryLists()
{
    mRefreshingList = true;
    const sLibraryKey selected = SelectedKey();
    QList<sLibraryKey> keys;
    if (cLibraryManagerClient* client = Client())
        for (eLibraryLocation location : {LIBRARY_LOCATION_FACTORY, LIBRARY_LOCATION_USER, LIBRARY_LOCATION_USB})
            client->GetLibraries(keys, location, mType);
    LibraryListing::ReplaceItems(mWidgets.mLibraryList, mItems, LibraryListing::MakeSortedItems(keys));
    SelectLibraryByNameAndLocation(selected);
    mRefreshingList = false;
    ResetEnabledStatus();
}

sLibraryKey cLibraryPopupHelper::SelectedKey() const
{
    return LibraryListing::SelectedKey(mWidgets.mLibraryList);
}

void cLibraryPopupHelper::SelectLibraryByNameAndLocation(const sLibraryKey& key)
{
    LibraryListing::SelectByNameAndLocation(mWidgets.mLibraryList, mItems, key);
}

void cLibraryPopupHelper::ResetEnabledStatus()
{
    const bool usable = CanUseLibraries();
    const sLibraryKey selected = SelectedKey();
    const bool hasSelection = selected.IsValid();
    mWidgets.mStoreNewButton->setEnabled(usable);
    mWidgets.mRecallButton->setEnabled(usable && hasSelection);
    const bool changeable = usable && hasSelection && selected.mLocation != LIBRARY_LOCATION_FACTORY;
    mWidgets.mOverwriteButton->setEnabled(changeable);
    mWidgets.mDeleteButton->setEnabled(changeable);
    if (mHooks.mResetOtherButtons)
        mHooks.mResetOtherButtons(usable);
}

void cLibraryPopupHelper::EmitSwitchDisabled()
{
    if (mHooks.mEmitLibrarySwitchDisabled)
        mHooks.mEmitLibrarySwitchDisabled(mControlData.GetTouchScreenType(), mLibrarySwitchDisabled, ShownState());
}

void cLibraryPopupHelper::DisableLibrarySwitchAction(bool disabled)
{
    mLibrarySwitchDisabled = disabled;
    EmitSwitchDisabled();
}

QList<QString> cLibraryPopupHelper::GetAllLibraryObjectTargetNamesForStore() const
{
    QList<QString> names;
    for (eLibraryObject object : sLibraryKey::GetLibraryObjects(mType))
        names.append(TargetNames(object, true));
    return names;
}

void cLibraryPopupHelper::ShowPopup(cPopupMessage* popup)
{
    mDisplayedPopup = popup;
    popup->Display(UI_LAYER_13);
}

cPopupMessage* cLibraryPopupHelper::DisplayedPopup() const
{
    return mDisplayedPopup != nullptr && mDisplayedPopup->IsDisplaying() ? mDisplayedPopup.data() : nullptr;
}

void cLibraryPopupHelper::RecallButtonClicked()
{
    PerformRecall();
}

void cLibraryPopupHelper::PerformRecall()
{
    if (!mWidgets.mRecallButton->isEnabled())
        return;
    const sLibraryKey key = SelectedKey();
    if (!key.IsValid()) {
        ShowPopup(mRecallError);
        return;
    }
    cLibraryManagerClient* client = Client();
    for (eLibraryObject object : key.GetLibraryObjects())
        for (const QString& name : TargetNames(object, false))
            if (!name.isEmpty() && client != nullptr)
                client->RecallObjectFromLibrary(key, object, name);
    mPopup.Close();
}

void cLibraryPopupHelper::StoreNewButtonClicked()
{
    if (mKeyboard == nullptr) {
        mKeyboard = LibraryListing::MakeNameKeyboard(&mPopup);
        if (mConnectKeyboard)
            mConnectKeyboard(mKeyboard);
    } else {
        mKeyboard->SetText(QString());
    }
    if (mOwner == nullptr || mKeyboard->IsOpen())
        return;
    mKeyboard->Open(cQRVScreenScaling::GetScaledGeometry(28, 155, 734, 327), mOwner, false);
}

void cLibraryPopupHelper::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    if (Source != mKeyboard)
        return;
    if (Result == POPUP_RESULT_NO_ACTION)
        KeyboardCancelButtonPressed();
    else if (Result == POPUP_RESULT_POSITIVE)
        KeyboardApplyButtonPressed(mKeyboard->GetText());
}

void cLibraryPopupHelper::KeyboardApplyButtonPressed(const QString& text)
{
    KeyboardCancelButtonPressed();
    PerformAdd(text);
}

void cLibraryPopupHelper::KeyboardCancelButtonPressed()
{
    TakeKeyboardBack();
}

void cLibraryPopupHelper::TakeKeyboardBack()
{
    if (mKeyboard != nullptr && mKeyboard->IsOpen() && mOwner != nullptr)
        mKeyboard->Close();
    if (mKeyboard != nullptr && mKeyboard->parentWidget() != &mPopup) {
        mKeyboard->hide();
        mKeyboard->setParent(&mPopup);
    }
}

void cLibraryPopupHelper::PerformAdd(const QString& name)
{
    // The channel may have changed to one the type does not apply to while the keyboard was open.
    if (!mWidgets.mStoreNewButton->isEnabled())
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
        CreateConfirmOverwriteMessage(key);
        AskToConfirm(mConfirmOverwrite);
        return;
    }
    ActionAdd(name, storeNames);
}

void cLibraryPopupHelper::ActionAdd(const QString& name, const QList<QString>& storeNames)
{
    const sLibraryKey key(name, LIBRARY_LOCATION_USER, mType);
    if (cLibraryManagerClient* client = Client())
        client->CreateLibrary(key, storeNames);
    RefreshLibraryLists();
    SelectLibraryByNameAndLocation(key);
}

void cLibraryPopupHelper::CreateConfirmOverwriteMessage(const sLibraryKey& key)
{
    delete mConfirmOverwrite.data();
    mConfirmOverwrite = LibraryListing::MakeOverwriteConfirmation(mOwner, key.mName, &mPopup);
}

void cLibraryPopupHelper::CreateConfirmDeleteMessage(const sLibraryKey& key)
{
    delete mConfirmDelete.data();
    mConfirmDelete = CreateConfirmation(
        PopupText("Delete Library?"),
        PopupText("%1 will be deleted.\nContinue?", "Library popups - %1:Library name").arg(key.mName));
}

void cLibraryPopupHelper::AskToConfirm(cPopupMessage* confirmation)
{
    mWidgets.mLibraryList->PublicRequestDisconnection();
    ShowPopup(confirmation);
}

bool cLibraryPopupHelper::IsChangeableSelection(cPopupMessage* error)
{
    const sLibraryKey key = SelectedKey();
    if (!key.IsValid()) {
        ShowPopup(error);
        return false;
    }
    return key.mLocation != LIBRARY_LOCATION_FACTORY;
}

void cLibraryPopupHelper::OverwriteButtonClicked()
{
    if (!IsChangeableSelection(mOverwriteError))
        return;
    CreateConfirmOverwriteMessage(SelectedKey());
    AskToConfirm(mConfirmOverwrite);
}

void cLibraryPopupHelper::DeleteButtonClicked()
{
    if (!IsChangeableSelection(mDeleteError))
        return;
    CreateConfirmDeleteMessage(SelectedKey());
    AskToConfirm(mConfirmDelete);
}

void cLibraryPopupHelper::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    if (Result != POPUP_RESULT_POSITIVE || Source == nullptr)
        return;
    if (Source == mConfirmOverwrite)
        PerformOverwrite();
    else if (Source == mConfirmDelete)
        PerformDelete();
}

void cLibraryPopupHelper::PerformOverwrite()
{
    // Stores nothing once the channel no longer suits the type.
    if (!mWidgets.mRecallButton->isEnabled())
        return;
    const QList<QString> storeNames = GetAllLibraryObjectTargetNamesForStore();
    if (storeNames.isEmpty())
        return;
    if (!IsChangeableSelection(mOverwriteError))
        return;
    if (cLibraryManagerClient* client = Client())
        client->UpdateLibrary(SelectedKey(), storeNames);
}

void cLibraryPopupHelper::PerformDelete()
{
    if (!IsChangeableSelection(mDeleteError))
        return;
    if (cLibraryManagerClient* client = Client())
        client->DeleteLibrary(SelectedKey());
}

void cLibraryPopupHelper::LibrariesChanged()
{
    RefreshLibraryLists();
}

void cLibraryPopupHelper::SelectedLibraryChanged()
{
    if (!mRefreshingList)
        ResetEnabledStatus();
}

void cLibraryPopupHelper::UserChanged()
{
    mPopup.Close();
}

void cLibraryPopupHelper::LibrarySwitchStatusChanged(bool LibrarySwitchPressed)
{
    if (mLibrarySwitchDisabled || (mHooks.mLibraryKeyMayAct && !mHooks.mLibraryKeyMayAct()))
        return;
    if (LibrarySwitchPressed)
        mPopup.Open();
    else
        mPopup.Close();
}

void cLibraryPopupHelper::AboutToShowForm()
{
    mOwnerShown = true;
    mLibrarySwitchDisabled = !CanUseLibraries();
    EmitSwitchDisabled();
}

void cLibraryPopupHelper::AboutToHideForm()
{
    mOwnerShown = false;
    mLibrarySwitchDisabled = true;
    EmitSwitchDisabled();
}

void cLibraryPopupHelper::AddToLayer()
{
    if (mOwner == nullptr)
        return;
    mHolderOffset = mOwner->GetFormHolderOffset();
    mOwner->AddToLocalLayer(&mPopup, mPopup.geometry().translated(mHolderOffset), UI_LAYER_3, mPopup.IsShaded());
    mPopup.show();
    mPopup.raise();
}

void cLibraryPopupHelper::RemoveFromLayer()
{
    if (mOwner == nullptr)
        return;
    mOwner->RemoveFromLocalLayer(&mPopup);
    mPopup.hide();
    // The layer leaves the popup with the holder; it belongs to its owner.
    if (mPopup.parentWidget() != mOwner)
        mPopup.setParent(mOwner);
    mPopup.move(mPopup.pos() - mHolderOffset);
    mHolderOffset = QPoint();
}
