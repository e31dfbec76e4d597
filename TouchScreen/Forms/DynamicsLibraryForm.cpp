#include "TouchScreen/Forms/DynamicsLibraryForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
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
#include "TouchScreen/Forms/LibraryRules.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {

// The alias of the type, in the panel's and the driver's names and in the error titles.
const char* const kAlias = "Tessa";
// Driver names are kept in 64 bytes with their terminator.
constexpr int kDriverNameSize = 64;

QString ButtonLabel(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

QString PopupText(const char* text, const char* comment = "Library popups")
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

cLibraryManagerClient* LibraryClient()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetLibraryManagerClient() : nullptr;
}

cLibraryFormIntermediate* LibraryKeyIntermediate(eTouchScreenType screen)
{
    if (screen != TOUCH_SCREEN_PROCESSING && screen != TOUCH_SCREEN_UNIFIED)
        return nullptr;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? qobject_cast<cLibraryFormIntermediate*>(holder->GetLibraryFormIntermediate()) : nullptr;
}

const sButtonDetail* KeyboardButtons()
{
    static const sButtonDetail buttons[cKeyboardForm::kMaximumActionButtons] = {BUTTON_APPLY, BUTTON_CANCEL_RED,
                                                                                 BUTTON_END_MARKER};
    return buttons;
}

QString RackPrefix()
{
    const cDiscovery* discovery = cDiscovery::Instance();
    const cStageBoxDiscoveryObject* rack = discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    return rack != nullptr ? QString::fromLatin1(rack->GetUnitPrefix()) : QString();
}

} // namespace

cDynamicsLibraryForm::cDynamicsLibraryForm(const cControlData& controlData, cFormBase* owner, const char* name)
    : cPopupMenuBase(controlData, owner, PULLOUT_BOTTOM)
    , mOwner(owner)
{
    const QString nameText = QString::fromLatin1(name != nullptr ? name : "");
    mHelpTag = QStringLiteral("DynamnicsLibrary");
    setObjectName(QStringLiteral("DynamicsLibraryForm - ") + nameText);
    mShaded = true;
    resize(cQRVScreenScaling::GetScaledGeometry(0, 0, 340, 300).size());
    CreateUI(name != nullptr ? name : "");
    CreateMessagePopups();
    ConnectSignals();
    // While open the popup sits on the owner's holder's layer: it goes with the owner whatever
    // its state.
    if (owner != nullptr)
        connect(owner, &QObject::destroyed, this, [this]() { delete this; });
    new cPermissionBlockingWidget(this, mOwner, LibraryRules::kLibrariesPermission, true);
    RefreshLibraryLists();
    hide();
}

cDynamicsLibraryForm::~cDynamicsLibraryForm()
{
    KeyboardCancelButtonPressed();
    delete mKeyboard;
    if (mList != nullptr)
        mList->RemoveAllItems();
    qDeleteAll(mItems);
}

cSwitchWidget* cDynamicsLibraryForm::GetButton(int index) const
{
    const cSwitchWidget* const buttons[] = {mRecallButton, mStoreNewButton, mOverwriteButton, mDeleteButton};
    return index >= 0 && index < 4 ? const_cast<cSwitchWidget*>(buttons[index]) : nullptr;
}

void cDynamicsLibraryForm::CreateUI(const char* name)
{
    mPanel = new cStyledPanel(this);
    mPanel->setFixedSize(cQRVScreenScaling::GetScaledGeometry(0, 0, 340, 300).size());
    mPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->SetFont(cTouchScreenFontManager::Instance()->TitleText(), false);
    const int titleHeight = cQRVScreenScaling::GetScaledGeometry(0, 0, 32, 32).height();
    mPanel->SetTitle(tr("Tessa Libraries"), UBYTE(std::min(titleHeight, 255)), Qt::Horizontal, Qt::AlignHCenter);
    mPanel->setObjectName(QStringLiteral("mLibraryPanel") + QLatin1String(kAlias));

    auto* panelLayout = new QHBoxLayout(mPanel);
    panelLayout->setObjectName(QStringLiteral("mLibraryPanelHorizontalLayout"));
    panelLayout->setSpacing(5);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    mFrame = new QFrame(mPanel);
    mFrame->setObjectName(QStringLiteral("mLibraryFrame"));
    panelLayout->addWidget(mFrame);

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

    mList = new cQRVListboxWidget(GetControlFlags(), mFrame);
    mList->setObjectName(QStringLiteral("mLibraryList"));
    mList->setGeometry(cQRVScreenScaling::GetScaledGeometry(5, 35, 200, 260));
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mList);

    // Recall has no permission of its own here; the block is kept switched off.
    mRecallBlock = new cPermissionBlockingWidget(mRecallButton, mOwner, LibraryRules::kLibrariesPermission, true);
    mRecallBlock->SetEnabled(false);

    // Without the screen's prefix: the unit's popup is the same on every screen.
    char driverName[kDriverNameSize];
    const int length = std::snprintf(driverName, sizeof(driverName), "%s Library List Box %s", kAlias, name);
    if (length < 0 || length >= kDriverNameSize)
        DebugErrTrace(TRACE_HERE, "Library list driver name too long for \"%s\"", name);
    else
        mListDriver = new cListboxControlDriverWrapper(mList, driverName, GetExternalControllerManager(),
                                                       cListboxControlDriverWrapper::DELTA_BACKED);
    SetMenuContainer(mPanel);
}

cSwitchWidget* cDynamicsLibraryForm::CreateButton(const char* name, const QString& style, const QString& label,
                                                  QWidget* parent)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    SetSwitchStyleAndFonts(button, style);
    button->SetLabelText(label);
    button->setMinimumHeight(cQRVScreenScaling::GetScaledGeometry(0, 0, 30, 30).height());
    return button;
}

void cDynamicsLibraryForm::CreateMessagePopups()
{
    const char* typeComment = "Library popups - %1:Library type";
    const QString alias = QLatin1String(kAlias);
    const QString select = PopupText("Select a library");
    auto make = [this](const QString& title, const QString& text) {
        return new cPopupMessage(mOwner, title, text, POPUP_BUTTONS_OK, POPUP_ICON_WARNING, true, true, this);
    };
    mRecallError = make(PopupText("Recall %1 Error", typeComment).arg(alias), select);
    mOverwriteError = make(PopupText("Overwrite %1 Library Error", typeComment).arg(alias), select);
    mDeleteError = make(PopupText("Delete %1 Library Error", typeComment).arg(alias), select);
    mEmptyName = make(QCoreApplication::translate("Common Popup Messages", "Empty Name"),
                      QCoreApplication::translate("Common Popup Messages", "Please enter a name"));
    mOutOfMemory = make(PopupText("Memory Error"), PopupText("Out of library memory"));
}

cPopupMessage* cDynamicsLibraryForm::CreateConfirmOverwriteMessage(const sLibraryKey& key)
{
    return new cPopupMessage(
        mOwner, PopupText("Overwrite Library?"),
        PopupText("%1 will lose old settings.\nContinue?", "Library popups - %1:Library name").arg(key.mName),
        POPUP_BUTTONS_YES_NO, POPUP_ICON_QUESTION, true, true, this);
}

cPopupMessage* cDynamicsLibraryForm::CreateConfirmDeleteMessage(const sLibraryKey& key)
{
    return new cPopupMessage(mOwner, PopupText("Delete Library?"),
                             PopupText("%1 will be deleted.\nContinue?", "Library popups - %1:Library name")
                                 .arg(key.mName),
                             POPUP_BUTTONS_YES_NO, POPUP_ICON_QUESTION, true, true, this);
}

void cDynamicsLibraryForm::ConnectSignals()
{
    connect(mRecallButton, &cSwitchWidget::Released, this, &cDynamicsLibraryForm::RecallButtonClicked);
    connect(mStoreNewButton, &cSwitchWidget::Released, this, &cDynamicsLibraryForm::StoreNewButtonClicked);
    connect(mOverwriteButton, &cSwitchWidget::Released, this, &cDynamicsLibraryForm::OverwriteButtonClicked);
    connect(mDeleteButton, &cSwitchWidget::Released, this, &cDynamicsLibraryForm::DeleteButtonClicked);
    if (cLibraryManagerClient* client = LibraryClient())
        connect(client, &cLibraryManagerClient::LibraryChangedSignal, this, &cDynamicsLibraryForm::LibrariesChanged,
                Qt::QueuedConnection);
    connect(mList, &cListboxWidget::SelectedItemChanged, this, &cDynamicsLibraryForm::SelectedLibraryChanged);
    if (cLibraryFormIntermediate* key = LibraryKeyIntermediate(GetTouchScreenType())) {
        connect(key, &cLibraryFormIntermediate::LibrarySwitchStatusChanged, this,
                &cDynamicsLibraryForm::LibrarySwitchStatusChanged);
        connect(this, &cPopupMenuBase::IsClosedHasChanged, key, &cLibraryFormIntermediate::SetLibrarySwitchOff);
        connect(this, &cDynamicsLibraryForm::LibrarySwitchDisabled, key,
                &cLibraryFormIntermediate::SetLibrarySwitchDisabled);
    }
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (cUIUserProfileManager* profiles = holder != nullptr ? holder->GetUserProfileManager() : nullptr)
        connect(profiles, &cUIUserProfileManager::CurrentUserChanged, this, &cDynamicsLibraryForm::UserChanged);
    if (mOwner != nullptr) {
        connect(mOwner, &cFormBase::AboutToShowFormSignal, this, &cDynamicsLibraryForm::AboutToShowForm);
        connect(mOwner, &cFormBase::AboutToHideFormSignal, this, &cDynamicsLibraryForm::AboutToHideForm);
    }
}

void cDynamicsLibraryForm::SetDynamicsUnit(int unit)
{
    if (unit == mUnit)
        return;
    mUnit = unit;
    if (unit == kNoUnit) {
        mUnitObjectName.clear();
        if (!IsClosed())
            ForceClose();
        if (!mLibrarySwitchDisabled && mOwnerShown) {
            mLibrarySwitchDisabled = true;
            EmitSwitchDisabled();
        }
    } else {
        mUnitObjectName = RackPrefix() + QString::asprintf("Dynamics Unit %02d", unit + 1);
        if (mLibrarySwitchDisabled && mOwnerShown) {
            mLibrarySwitchDisabled = false;
            EmitSwitchDisabled();
        }
    }
    ResetEnabledStatus();
}

void cDynamicsLibraryForm::RefreshLibraryLists()
{
    disconnect(mList, &cListboxWidget::SelectedItemChanged, this, &cDynamicsLibraryForm::SelectedLibraryChanged);
    const sLibraryKey selected = SelectedKey();
    QList<sLibraryKey> keys;
    if (cLibraryManagerClient* client = LibraryClient())
        for (eLibraryLocation location : {LIBRARY_LOCATION_FACTORY, LIBRARY_LOCATION_USER, LIBRARY_LOCATION_USB})
            client->GetLibraries(keys, location, mType);
    mList->RemoveAllItems();
    qDeleteAll(mItems);
    mItems.clear();
    for (const sLibraryKey& key : keys)
        mItems.append(new cLibraryListWidgetPainter(key, false));
    std::stable_sort(mItems.begin(), mItems.end(), &cLibraryListWidgetPainter::CaseInsensitiveLibraryCompare);
    for (cLibraryListWidgetPainter* item : mItems)
        mList->AddItemLater(item);
    mList->UpdateList();
    SelectLibraryByNameAndLocation(selected);
    connect(mList, &cListboxWidget::SelectedItemChanged, this, &cDynamicsLibraryForm::SelectedLibraryChanged);
    ResetEnabledStatus();
}

sLibraryKey cDynamicsLibraryForm::SelectedKey() const
{
    auto* item = qobject_cast<cLibraryListWidgetPainter*>(mList != nullptr ? mList->GetSelectedItem() : nullptr);
    return item != nullptr ? item->Key() : sLibraryKey();
}

void cDynamicsLibraryForm::SelectLibraryByNameAndLocation(const sLibraryKey& key)
{
    if (key.IsValid())
        for (cLibraryListWidgetPainter* item : mItems)
            if (item->Key().mLocation == key.mLocation && item->Key().mName == key.mName) {
                mList->SetSelectedItem(item);
                return;
            }
    mList->SetSelectedIndex(0);
}

void cDynamicsLibraryForm::ResetEnabledStatus()
{
    const bool unit = mUnit != kNoUnit;
    const sLibraryKey selected = SelectedKey();
    const bool changeable = unit && selected.IsValid() && selected.mLocation != LIBRARY_LOCATION_FACTORY;
    mStoreNewButton->setEnabled(unit);
    mRecallButton->setEnabled(unit && selected.IsValid());
    mOverwriteButton->setEnabled(changeable);
    mDeleteButton->setEnabled(changeable);
}

void cDynamicsLibraryForm::EmitSwitchDisabled()
{
    Q_EMIT LibrarySwitchDisabled(GetTouchScreenType(), mLibrarySwitchDisabled, ShownState());
}

void cDynamicsLibraryForm::DisableLibrarySwitchAction(bool disabled)
{
    mLibrarySwitchDisabled = disabled;
    EmitSwitchDisabled();
}

QList<QString> cDynamicsLibraryForm::GetLibraryObjectTargetNames(eLibraryObject object, bool store) const
{
    QList<QString> names;
    if (object == LIBRARY_OBJECT_TESSA)
        names.append(mUnitObjectName);
    else
        DebugErrTrace(TRACE_HERE, "Unhandeled eLibraryObject");
    if (store && names.size() > 1)
        DebugErrTrace(TRACE_HERE, "Multiple net object names for library object");
    if (names.isEmpty())
        DebugErrTrace(TRACE_HERE, "No net object name for library object");
    return names;
}

QList<QString> cDynamicsLibraryForm::GetAllLibraryObjectTargetNamesForStore() const
{
    QList<QString> names;
    for (eLibraryObject object : sLibraryKey::GetLibraryObjects(mType))
        names.append(GetLibraryObjectTargetNames(object, true));
    return names;
}

void cDynamicsLibraryForm::ShowPopup(cPopupMessage* popup)
{
    mDisplayedPopup = popup;
    popup->Display(UI_LAYER_13);
}

cPopupMessage* cDynamicsLibraryForm::DisplayedPopup() const
{
    return mDisplayedPopup != nullptr && mDisplayedPopup->IsDisplaying() ? mDisplayedPopup.data() : nullptr;
}

void cDynamicsLibraryForm::RecallButtonClicked()
{
    PerformRecall();
}

void cDynamicsLibraryForm::PerformRecall()
{
    if (!mRecallButton->isEnabled())
        return;
    const sLibraryKey key = SelectedKey();
    if (!key.IsValid()) {
        ShowPopup(mRecallError);
        return;
    }
    cLibraryManagerClient* client = LibraryClient();
    for (eLibraryObject object : key.GetLibraryObjects())
        for (const QString& name : GetLibraryObjectTargetNames(object, false))
            if (!name.isEmpty() && client != nullptr)
                client->RecallObjectFromLibrary(key, object, name);
    Close();
}

void cDynamicsLibraryForm::StoreNewButtonClicked()
{
    if (mKeyboard == nullptr) {
        mKeyboard = new cKeyboardForm(QString(), KeyboardButtons(), CHAR_SET_ALPHANUMERIC, kMaximumNameLength, this);
        mKeyboard->setObjectName(QStringLiteral("Library Name Keyboard"));
        connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cDynamicsLibraryForm::KeyboardResult);
        cQRVScreenScaling::ScaleWidget(mKeyboard);
        cQRVScreenScaling::ScaleWidgetUIChildren(mKeyboard);
    } else {
        mKeyboard->SetText(QString());
    }
    if (mOwner == nullptr || mKeyboard->IsOpen())
        return;
    mKeyboard->Open(cQRVScreenScaling::GetScaledGeometry(28, 155, 734, 327), mOwner, false);
}

void cDynamicsLibraryForm::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    if (Source != mKeyboard)
        return;
    if (Result == POPUP_RESULT_NO_ACTION)
        KeyboardCancelButtonPressed();
    else if (Result == POPUP_RESULT_POSITIVE)
        KeyboardApplyButtonPressed(mKeyboard->GetText());
}

void cDynamicsLibraryForm::KeyboardApplyButtonPressed(const QString& text)
{
    KeyboardCancelButtonPressed();
    PerformAdd(text);
}

void cDynamicsLibraryForm::KeyboardCancelButtonPressed()
{
    // The keyboard lives on the owner's layer while open; it comes back among this popup's children.
    if (mKeyboard != nullptr && mKeyboard->IsOpen() && mOwner != nullptr)
        mKeyboard->Close();
    if (mKeyboard != nullptr && mKeyboard->parentWidget() != this) {
        mKeyboard->hide();
        mKeyboard->setParent(this);
    }
}

void cDynamicsLibraryForm::PerformAdd(const QString& name)
{
    // The unit may have gone while the keyboard was open.
    if (!mStoreNewButton->isEnabled())
        return;
    const QList<QString> storeNames = GetAllLibraryObjectTargetNamesForStore();
    if (storeNames.isEmpty())
        return;
    if (name.isEmpty()) {
        ShowPopup(mEmptyName);
        return;
    }
    cLibraryManagerClient* client = LibraryClient();
    if (client == nullptr)
        return;
    if (!client->GetLocalLibraryMemoryFree()) {
        ShowPopup(mOutOfMemory);
        return;
    }
    const sLibraryKey key(name, LIBRARY_LOCATION_USER, mType);
    if (!client->CheckLibraryIsUnique(key)) {
        SelectLibraryByNameAndLocation(key);
        delete mConfirmOverwrite.data();
        mConfirmOverwrite = CreateConfirmOverwriteMessage(key);
        mList->PublicRequestDisconnection();
        ShowPopup(mConfirmOverwrite);
        return;
    }
    ActionAdd(name, storeNames);
}

void cDynamicsLibraryForm::ActionAdd(const QString& name, const QList<QString>& storeNames)
{
    const sLibraryKey key(name, LIBRARY_LOCATION_USER, mType);
    if (cLibraryManagerClient* client = LibraryClient())
        client->CreateLibrary(key, storeNames);
    RefreshLibraryLists();
    SelectLibraryByNameAndLocation(key);
}

void cDynamicsLibraryForm::OverwriteButtonClicked()
{
    const sLibraryKey key = SelectedKey();
    if (!key.IsValid()) {
        ShowPopup(mOverwriteError);
        return;
    }
    if (key.mLocation == LIBRARY_LOCATION_FACTORY)
        return;
    delete mConfirmOverwrite.data();
    mConfirmOverwrite = CreateConfirmOverwriteMessage(key);
    mList->PublicRequestDisconnection();
    ShowPopup(mConfirmOverwrite);
}

void cDynamicsLibraryForm::DeleteButtonClicked()
{
    const sLibraryKey key = SelectedKey();
    if (!key.IsValid()) {
        ShowPopup(mDeleteError);
        return;
    }
    if (key.mLocation == LIBRARY_LOCATION_FACTORY)
        return;
    delete mConfirmDelete.data();
    mConfirmDelete = CreateConfirmDeleteMessage(key);
    mList->PublicRequestDisconnection();
    ShowPopup(mConfirmDelete);
}

void cDynamicsLibraryForm::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    if (Result != POPUP_RESULT_POSITIVE || Source == nullptr)
        return;
    if (Source == mConfirmOverwrite)
        PerformOverwrite();
    else if (Source == mConfirmDelete)
        PerformDelete();
}

void cDynamicsLibraryForm::PerformOverwrite()
{
    if (!mRecallButton->isEnabled())
        return;
    const QList<QString> storeNames = GetAllLibraryObjectTargetNamesForStore();
    if (storeNames.isEmpty())
        return;
    const sLibraryKey key = SelectedKey();
    if (!key.IsValid()) {
        ShowPopup(mOverwriteError);
        return;
    }
    if (key.mLocation == LIBRARY_LOCATION_FACTORY)
        return;
    if (cLibraryManagerClient* client = LibraryClient())
        client->UpdateLibrary(key, storeNames);
}

void cDynamicsLibraryForm::PerformDelete()
{
    const sLibraryKey key = SelectedKey();
    if (!key.IsValid()) {
        ShowPopup(mDeleteError);
        return;
    }
    if (key.mLocation == LIBRARY_LOCATION_FACTORY)
        return;
    if (cLibraryManagerClient* client = LibraryClient())
        client->DeleteLibrary(key);
}

void cDynamicsLibraryForm::LibrariesChanged()
{
    RefreshLibraryLists();
}

void cDynamicsLibraryForm::SelectedLibraryChanged()
{
    ResetEnabledStatus();
}

void cDynamicsLibraryForm::UserChanged()
{
    Close();
}

void cDynamicsLibraryForm::LibrarySwitchStatusChanged(bool LibrarySwitchPressed)
{
    if (mLibrarySwitchDisabled || mOwner == nullptr || mOwner->GetFormHolder() == nullptr)
        return;
    if (LibrarySwitchPressed)
        Open();
    else
        Close();
}

void cDynamicsLibraryForm::AboutToShowForm()
{
    mOwnerShown = true;
    mLibrarySwitchDisabled = mUnit == kNoUnit;
    EmitSwitchDisabled();
}

void cDynamicsLibraryForm::AboutToHideForm()
{
    mOwnerShown = false;
    mLibrarySwitchDisabled = true;
    EmitSwitchDisabled();
}

void cDynamicsLibraryForm::AddToLayer()
{
    if (mOwner == nullptr)
        return;
    mHolderOffset = mOwner->GetFormHolderOffset();
    mOwner->AddToLocalLayer(this, geometry().translated(mHolderOffset), UI_LAYER_3, mShaded);
    show();
    raise();
}

void cDynamicsLibraryForm::RemoveFromLayer()
{
    if (mOwner == nullptr)
        return;
    mOwner->RemoveFromLocalLayer(this);
    hide();
    if (parentWidget() != mOwner)
        setParent(mOwner);
    move(pos() - mHolderOffset);
    mHolderOffset = QPoint();
}

#include "moc_DynamicsLibraryForm.cpp"
